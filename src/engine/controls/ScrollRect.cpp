/*
 * Moves a content object inside a viewport by drag, wheel, inertia and spring. Measure brings both
 * rectangles into the viewport's space, and Offset derives from them the correction that puts the
 * content back within its edges; dragging, the wheel and Update all rely on it. Dragging sets the
 * position directly while Update estimates a velocity from it, and after release Update carries
 * that velocity on. Position changes go through MoveContent, which tells the listener.
 */
#include "engine/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Gives the share of an overpull that stays visible. It grows ever more slowly and stays below the
// view's size: 100 past the edge of a 500 view shows 500 * (1 - 1 / 1.11), about 49.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped approach to a target, as cameras and springs use.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from either side; the value is then pinned
    // there at rest instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

// Copies the settings only. The velocity, the listener and any drag in progress stay with the
// source, so a copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Copyable<ScrollRect>(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity) {}

SceneObject* ScrollRect::Content() const { return gameObject() ? gameObject()->Find(content) : nullptr; }

SceneObject* ScrollRect::Viewport() const {
    if (!gameObject()) return nullptr;
    return viewport.empty() ? gameObject() : gameObject()->Find(viewport);
}

bool ScrollRect::Measure(Bounds& b) const {
    SceneObject* view = Viewport();
    SceneObject* body = Content();
    RectTransform* vr = RectTransform::Of(view);
    RectTransform* cr = RectTransform::Of(body);
    // Content that is the viewport itself cannot move relative to it, so there is nothing to
    // measure.
    if (!vr || !cr || body == view) return false;
    Rect v = vr->LocalRect();
    b.viewMin = {v.x, v.y};
    b.viewMax = {v.XMax(), v.YMax()};
    // The content's rectangle in the viewport's space.
    Mat4 toView = view->WorldMatrix().InverseAffine() * body->WorldMatrix();
    Rect c = cr->LocalRect();
    Vec3 a = toView.TransformPoint({c.x, c.y, 0}), z = toView.TransformPoint({c.XMax(), c.YMax(), 0});
    // Sorting the two corners keeps min below max even when a scale mirrors the content.
    b.contentMin = {std::min(a.x, z.x), std::min(a.y, z.y)};
    b.contentMax = {std::max(a.x, z.x), std::max(a.y, z.y)};
    return true;
}

// Returns the correction to add, not the overshoot: with the view's top at 500 and the content's
// top at 450 after the move, y is +50. Content larger than the view is corrected only where a gap
// opens at an edge. Unrestricted movement is left uncorrected.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Bounds b;
    if (!Measure(b)) return {};
    Vec2 offset{};
    if (movementType == Movement::Unrestricted) return offset;
    Vec2 cmin = b.contentMin + delta, cmax = b.contentMax + delta;
    if (horizontal) {
        if (cmax.x - cmin.x <= b.viewMax.x - b.viewMin.x) offset.x = b.viewMin.x - cmin.x;  // short: keep it left
        else if (cmin.x > b.viewMin.x) offset.x = b.viewMin.x - cmin.x;
        else if (cmax.x < b.viewMax.x) offset.x = b.viewMax.x - cmax.x;
    }
    if (vertical) {
        if (cmax.y - cmin.y <= b.viewMax.y - b.viewMin.y) offset.y = b.viewMax.y - cmax.y;  // short: keep it at the top
        else if (cmax.y < b.viewMax.y) offset.y = b.viewMax.y - cmax.y;
        else if (cmin.y > b.viewMin.y) offset.y = b.viewMin.y - cmin.y;
    }
    return offset;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Bounds b;
    if (!Measure(b)) return {0, 1};
    auto axis = [](float cmin, float cmax, float vmin, float vmax) {
        // The room is how much longer the content is than the view. Content from -400 to 500 in a
        // view from 0 to 500 has room 400 and gives 400 / 400 = 1, the top. Content that fits has
        // no room and reports 0.
        float room = (cmax - cmin) - (vmax - vmin);
        if (room <= 0) return 0.f;
        return (vmin - cmin) / room;
    };
    return {axis(b.contentMin.x, b.contentMax.x, b.viewMin.x, b.viewMax.x),
            axis(b.contentMin.y, b.contentMax.y, b.viewMin.y, b.viewMax.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Bounds b;
    SceneObject* body = Content();
    if (!Measure(b) || !body) return;
    auto shift = [](float cmin, float cmax, float vmin, float vmax, float n) {
        float room = (cmax - cmin) - (vmax - vmin);
        if (room <= 0) room = 0;
        // The inverse of NormalizedPosition: with room 400, n = 0.25 puts the content's lower edge
        // 100 below the view's.
        float wantedMin = vmin - n * room;
        return wantedMin - cmin;
    };
    Vec2 d{horizontal ? shift(b.contentMin.x, b.contentMax.x, b.viewMin.x, b.viewMax.x, p.x) : 0,
           shift(b.contentMin.y, b.contentMax.y, b.viewMin.y, b.viewMax.y, p.y)};
    if (!vertical) d.y = 0;
    MoveContent({body->localPosition.x + d.x, body->localPosition.y + d.y});
    // Leftover inertia would otherwise carry the content away from the position just set.
    velocity = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    Vec2 n = NormalizedPosition();
    bool wasVertical = vertical;
    // Switched on for the call so that the jump also works on a view whose vertical scrolling is
    // off; x is passed back as it was read.
    vertical = true;
    SetNormalizedPosition({n.x, y});
    vertical = wasVertical;
}

void ScrollRect::MoveContent(Vec2 local) {
    SceneObject* body = Content();
    if (!body) return;
    // A move to the same place is dropped, so the listener hears of real changes only.
    if (body->localPosition.x == local.x && body->localPosition.y == local.y) return;
    body->localPosition.x = local.x;
    body->localPosition.y = local.y;
    if (onValueChanged) onValueChanged();
}

// Converts at the viewport's depth and into its space, not the content's, because the content
// moves during a drag and would shift the very coordinates the drag is measured in.
Vec2 ScrollRect::LocalCursor(Vec2 screen) const {
    SceneObject* view = Viewport();
    if (!view) return screen;
    ScreenProjection ui = ScreenProjection::Interface(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Mat4 world = view->WorldMatrix();
    Vec3 w = ui.Unproject(screen, world.Translation().z);
    Vec3 local = world.InverseAffine().TransformPoint(w);
    return {local.x, local.y};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    SceneObject* body = Content();
    if (!body) return;
    dragging_ = true;
    velocity = {};
    pointerStart_ = LocalCursor(data.position);
    contentStart_ = {body->localPosition.x, body->localPosition.y};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    SceneObject* body = Content();
    if (!dragging_ || !body) return;
    Vec2 delta = LocalCursor(data.position) - pointerStart_;
    // Counted from the drag's start rather than the last position, so the elastic reduction is not
    // applied again on top of itself with each event.
    Vec2 pos = contentStart_ + delta;
    if (!horizontal) pos.x = body->localPosition.x;
    if (!vertical) pos.y = body->localPosition.y;
    Vec2 offset = Offset(pos - Vec2{body->localPosition.x, body->localPosition.y});
    // First brought fully back to the edge. Elastic movement then gives part of the overpull back,
    // so a pull 100 too far in a 500 view ends about 49.5 past the edge, while clamped movement
    // stays on it.
    pos = pos + offset;
    if (movementType == Movement::Elastic) {
        Bounds b;
        if (Measure(b)) {
            if (offset.x != 0) pos.x -= RubberDelta(offset.x, b.viewMax.x - b.viewMin.x);
            if (offset.y != 0) pos.y -= RubberDelta(offset.y, b.viewMax.y - b.viewMin.y);
        }
    }
    MoveContent(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    SceneObject* body = Content();
    if (dragging_ || !body) return;
    // A notch away from the user shows what lies above: the content moves down.
    Vec2 step{0, -data.scrollDelta * scrollSensitivity};
    if (!vertical) step = horizontal ? Vec2{data.scrollDelta * scrollSensitivity, 0} : Vec2{};
    Vec2 pos = Vec2{body->localPosition.x, body->localPosition.y} + step;
    // The wheel stops at the edges even in elastic mode, without the rubber effect.
    pos = pos + Offset(pos - Vec2{body->localPosition.x, body->localPosition.y});
    velocity = {};
    MoveContent(pos);
}

void ScrollRect::OnDisable() {
    // Left set, the flag would hold back inertia and spring once the view is enabled again.
    dragging_ = false;
    velocity = {};
}

void ScrollRect::Update() {
    SceneObject* body = Content();
    if (!body) return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 pos{body->localPosition.x, body->localPosition.y};
    // A frame without time cannot yield a speed: the velocity estimate below divides by dt.
    if (dt <= 0) return;
    Vec2 offset = Offset({});
    if (!dragging_ && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        float* v[2] = {&velocity.x, &velocity.y};
        float* p[2] = {&pos.x, &pos.y};
        float off[2] = {offset.x, offset.y};
        bool enabled[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!enabled[axis]) {
                *v[axis] = 0;
                continue;
            }
            // Elastic content outside its edges springs back. Otherwise inertia coasts, with
            // decelerationRate as the share of speed left after one second: at 0.135, a speed of
            // 1000 falls to about 135 whatever the frame rate.
            if (movementType == Movement::Elastic && off[axis] != 0) {
                float speed = *v[axis];
                *p[axis] = SmoothDamp(*p[axis], *p[axis] + off[axis], speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                *v[axis] = speed;
            } else if (inertia) {
                *v[axis] *= std::pow(decelerationRate, dt);
                // Decay alone would never reach zero, so speeds under 1 count as rest.
                if (std::fabs(*v[axis]) < 1) *v[axis] = 0;
                *p[axis] += *v[axis] * dt;
            } else {
                *v[axis] = 0;
            }
        }
        if (movementType == Movement::Clamped) {
            // Checked against the new position before it is applied, so that coasting never shows
            // a gap.
            Vec2 fix = Offset(pos - Vec2{body->localPosition.x, body->localPosition.y});
            pos = pos + fix;
        }
        MoveContent(pos);
    }
    if (dragging_ && inertia) {
        Vec2 now{body->localPosition.x, body->localPosition.y};
        Vec2 fresh = (now - previous_) * (1 / dt);
        // Blends the speed over several frames to even out jerky pointer events: a 1/60 s frame
        // takes a sixth of the new reading, one of 0.1 s or longer all of it.
        float k = std::min(1.f, dt * 10);
        velocity = velocity + (fresh - velocity) * k;
    }
    // Recorded outside drags too, so a drag's first estimate does not start from a stale position.
    previous_ = {body->localPosition.x, body->localPosition.y};
}

}  // namespace engine
