#pragma once
// Finding controls by child path: the one way every window, panel and view finds its
// controls (mostly through the tables of ui/Controls.h). An owner keeps working when its
// template lacks a control: the gap is logged once, when the owner is built, and the owner
// skips that control from then on. An optional part (an empty panel name or kind) is
// looked for without a word when it is missing.
#include <string_view>

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class RectTransform;
class GridLayoutGroup;
}  // namespace engine

namespace panel {

// The child at the path below root, or nothing (logged, naming the panel, unless the
// panel name is empty).
engine::SceneObject* Child(engine::SceneObject* root, std::string_view path, std::string_view panelName);
void ReportMissingControl(engine::SceneObject* at, std::string_view kind, std::string_view panelName);

template <class T>
T* Control(engine::SceneObject* root, std::string_view path, std::string_view panelName, std::string_view kind) {
    engine::SceneObject* o = Child(root, path, kind.empty() ? std::string_view{} : panelName);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c && !kind.empty()) ReportMissingControl(o, kind, panelName);
    return c;
}

// A button that does nothing useful at the moment shows its "Off" cover (a dimmed copy
// of its face); it still takes taps, so a tap is never lost.
void ShowUsable(engine::Button* button, bool usable);

// The height of a column laid out by a grid: `rows` cells with their spacing.
void SetColumnRows(engine::RectTransform* column, const engine::GridLayoutGroup* grid, int rows);

}  // namespace panel
