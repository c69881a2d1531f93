#pragma once
// The scene templates mark the variants of a part by name: the direct children of a
// holder whose names contain a word ("money1", "toilet3", "lv2", "poop1"), in child order.
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

inline std::vector<engine::SceneObject*> ChildrenNamed(const engine::SceneObject* holder, std::string_view part) {
    std::vector<engine::SceneObject*> out;
    if (!holder) return out;
    for (auto& c : holder->Children())
        if (c->Name().find(part) != std::string::npos) out.push_back(c.get());
    return out;
}

// The component of kind T on each of those children that carries one.
template <class T>
std::vector<T*> ComponentsNamed(const engine::SceneObject* holder, std::string_view part) {
    std::vector<T*> out;
    for (engine::SceneObject* c : ChildrenNamed(holder, part))
        if (T* t = c->GetComponent<T>()) out.push_back(t);
    return out;
}
