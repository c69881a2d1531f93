#pragma once
// A visible interface element drawn in its layout rectangle: the base of images and
// text labels. A graphic that is a raycast target receives taps (and blocks them from
// what lies below), whatever its colour or alpha; one that yields to controls lets a
// control below it have them.
#include <optional>

#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Drawable {
public:
    Graphic() = default;
    Graphic(const Graphic& other)
        : Drawable(other), color(other.color), raycastTarget(other.raycastTarget), yieldsToControls(other.yieldsToControls) {}

    Color color = Color::White();
    bool raycastTarget = true;
    // A reach around something small that moves (the flying bonus): it takes a press only
    // where no control lies below it, so that it never steals a tap meant for a button
    // it passes over.
    bool yieldsToControls = false;
    // Set by controls while pressed or switched off; multiplies the colour.
    Color tint = Color::White();

    RectTransform* Rect() const { return RectTransform::Of(gameObject()); }

    // The corners of the rectangle on screen (lower-left, lower-right, upper-right,
    // upper-left); false when there is no rectangle or it is behind the camera.
    bool ScreenQuad(const ScreenProjection& projection, const Mat4& world, Vec2 out[4], float* depth = nullptr) const;
    Color DrawColor(float alpha) const;
};

// Whether p lies inside the convex quad q (corners in order, either winding).
bool PointInQuad(Vec2 p, const Vec2 q[4]);
// The quad of a local rectangle seen through a projection.
bool ProjectRect(const engine::Rect& local, const ScreenProjection& projection, const Mat4& world, Vec2 out[4],
                 float* depth = nullptr);

}  // namespace engine
