/*
 * Projects the four corners of an object's rectangle and takes the box around them. The canvas
 * decides the projection, and without a screen-space canvas or a main camera there is no result.
 */
#include "scene/ScreenRect.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

std::optional<engine::Rect> ScreenRectOf(const engine::SceneObject* object) {
    const auto* rt = object ? engine::RectTransform::Of(object) : nullptr;
    if (!rt) return std::nullopt;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    engine::ScreenProjection view;
    const engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->IsScreenSpace()) {
        view = engine::ScreenProjection::Interface(w, h);
    } else if (const engine::Camera* cam = engine::Camera::Main()) {
        view = engine::ScreenProjection::ForCamera(*cam, w, h);
    } else {
        return std::nullopt;
    }
    const engine::Rect local = rt->LocalRect();
    const engine::Mat4 world = object->WorldMatrix();
    // The bounds start inside out, so the first corner replaces all four values.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are needed, because perspective or rotation can make any of them the
    // outermost.
    for (engine::Vec2 corner : {engine::Vec2{local.x, local.y}, engine::Vec2{local.XMax(), local.y},
                                engine::Vec2{local.x, local.YMax()}, engine::Vec2{local.XMax(), local.YMax()}}) {
        const engine::Vec3 p = view.Project(world.TransformPoint({corner.x, corner.y, 0}));
        // A perspective projection gives no usable position for a point behind the camera, so one
        // such corner rules out the whole rectangle.
        if (!view.orthographic && p.z <= 0) return std::nullopt;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// Touching an edge still counts as inside: a rectangle exactly the size of the view passes.
bool WhollyOnScreen(const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.XMax() <= static_cast<float>(engine::Screen::Width()) &&
           r.YMax() <= static_cast<float>(engine::Screen::Height());
}
