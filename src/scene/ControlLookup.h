#pragma once
// Finding controls by child path: the one way every window, panel, view and scene object
// finds its controls (mostly through the tables of scene/Controls.h). An owner keeps
// working when its template lacks a control: the gap is logged once, when the owner is
// built, and the owner skips that control from then on. An optional part (an empty panel
// name or kind) is looked for without a word when it is missing.
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace panel {

// The child at the path below root, or nothing (logged, naming the panel, unless the
// panel name is empty).
engine::SceneObject* Child(const engine::SceneObject* root, std::string_view path, std::string_view panelName);
void ReportMissingControl(engine::SceneObject* at, std::string_view kind, std::string_view panelName);

template <class T>
T* Control(const engine::SceneObject* root, std::string_view path, std::string_view panelName, std::string_view kind) {
    engine::SceneObject* o = Child(root, path, kind.empty() ? std::string_view{} : panelName);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c && !kind.empty()) ReportMissingControl(o, kind, panelName);
    return c;
}

}  // namespace panel
