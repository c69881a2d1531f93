#pragma once
// The windows' own helpers for the controls they found (through scene/ControlLookup.h and
// the tables of scene/Controls.h): the usable look of a button, a column's rows.
#include <string_view>

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "scene/ControlLookup.h"

namespace engine {
class RectTransform;
class GridLayoutGroup;
}  // namespace engine

namespace panel {

// A button that does nothing useful at the moment shows its "Off" cover (a dimmed copy
// of its face); it still takes taps, so a tap is never lost.
void ShowUsable(engine::Button* button, bool usable);

// The height of a column laid out by a grid: `rows` cells with their spacing.
void SetColumnRows(engine::RectTransform* column, const engine::GridLayoutGroup* grid, int rows);

}  // namespace panel
