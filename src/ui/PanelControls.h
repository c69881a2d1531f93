#pragma once
// Finding the controls of the main screen's panels by child path. A panel keeps working
// when its template lacks a control: the gap is logged once, when the panel is built,
// and the panel skips that control from then on.
#include <string_view>

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class RectTransform;
class GridLayoutGroup;
}  // namespace engine

namespace panel {

// The child at the path below root, or nothing (logged, naming the panel).
engine::SceneObject* Child(engine::SceneObject* root, std::string_view path, std::string_view panelName);
void ReportMissingControl(engine::SceneObject* at, std::string_view kind, std::string_view panelName);

template <class T>
T* Control(engine::SceneObject* root, std::string_view path, std::string_view panelName, std::string_view kind) {
    engine::SceneObject* o = Child(root, path, panelName);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c) ReportMissingControl(o, kind, panelName);
    return c;
}

// A button that does nothing useful at the moment shows its "Off" cover (a dimmed copy
// of its face); it still takes taps, so a tap is never lost.
void ShowUsable(engine::Button* button, bool usable);

// The height of a column laid out by a grid: `rows` cells with their spacing.
void SetColumnRows(engine::RectTransform* column, const engine::GridLayoutGroup* grid, int rows);

}  // namespace panel
