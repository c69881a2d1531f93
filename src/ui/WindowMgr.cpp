#include "ui/WindowMgr.h"

#include <algorithm>

int WindowMgr::GroupOf(const std::string& name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? 0 : it->second;
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

void WindowMgr::OpenWindow(const std::string& name) {
    int group = GroupOf(name);
    if (group != 0) {
        auto copy = openList;
        for (const auto& other : copy)
            if (other != name && GroupOf(other) == group) CloseWindow(other);
    }
    if (!IsOpen(name)) openList.push_back(name);
}

void WindowMgr::CloseWindow(const std::string& name) {
    auto it = std::find(openList.begin(), openList.end(), name);
    if (it != openList.end()) openList.erase(it);
}

void WindowMgr::CloseGroupWindow(int group) {
    auto copy = openList;
    for (const auto& name : copy)
        if (GroupOf(name) == group) CloseWindow(name);
}
