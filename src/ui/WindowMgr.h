#pragma once
// Opens and closes the interface windows by name and keeps the list of open ones in the
// order they were opened. Each window belongs to a group; opening a window of a group
// other than 0 closes the other open windows of that group.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

class WindowMgr : public Singleton<WindowMgr> {
public:
    void Init() {}
    void OpenWindow(const std::string& name);
    void CloseWindow(const std::string& name);
    void CloseGroupWindow(int group);
    bool IsOpen(const std::string& name) const;
    const std::vector<std::string>& OpenList() const { return openList; }

    // The group a window belongs to (0 unless its settings say otherwise).
    void SetGroup(const std::string& name, int group) { groups_[name] = group; }
    int GroupOf(const std::string& name) const;

private:
    friend class Singleton<WindowMgr>;
    WindowMgr() = default;
    std::vector<std::string> openList;
    std::map<std::string, int> groups_;
};
