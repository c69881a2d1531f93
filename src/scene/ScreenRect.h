#pragma once
// Where an interface object lands on the screen: the bounds, in pixels (y up, from the
// view's lower left), of its rectangle as drawn - through the interface's projection for
// a screen-space canvas, through the main camera for a label on the building. Used to
// keep things the player reads apart and to tell whether a panel is in view.
#include <optional>

#include "engine/base/Math.h"

namespace engine {
class SceneObject;
}

// Nothing for an object without a rectangle, or behind the camera.
std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject* object);

// Whether the rectangle lies wholly inside the view.
bool WhollyOnScreen(const engine::Rect& rect);
