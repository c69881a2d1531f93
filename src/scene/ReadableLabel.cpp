/*
 * Measures a text line by projecting its two ends to the screen, then scales the panel so that the
 * line reaches the wanted pixel height. The plain KeepReadable measures on every call. The
 * overload with a ReadableWatch first compares a snapshot of the inputs and measures only when
 * they differ or the last call changed the scale.
 */
#include "scene/ReadableLabel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace readable {

namespace {

// Panels never grow past this: beyond it a label would cover the floor it names.
constexpr float MAX_GROWTH = 3.f;

}  // namespace

// Grows in step with the view: 11 pixels at a height of 960, 22 at 1920.
float MinTextPixels(float viewHeight) { return MIN_TEXT_PIXELS * viewHeight / REFERENCE_VIEW_HEIGHT; }

// Takes one line to be fontSize tall in local units, centred on the label's rectangle. The
// distance between the projected ends is used, not just the difference in y, so a tilted label
// measures its full height.
float ScreenTextHeight(const engine::Text& text) {
    const engine::SceneObject* o = text.gameObject();
    const engine::Camera* cam = engine::Camera::Main();
    if (!o || !cam) return 0;
    engine::Vec2 centre{};
    if (const auto* rt = engine::RectTransform::Of(o)) centre = rt->LocalRect().Center();
    const engine::Mat4 world = o->WorldMatrix();
    const auto view = engine::ScreenProjection::ForCamera(*cam, static_cast<float>(engine::Screen::Width()),
                                                          static_cast<float>(engine::Screen::Height()));
    const engine::Vec3 low = view.Project(world.TransformPoint({centre.x, centre.y - text.fontSize * 0.5f, 0}));
    const engine::Vec3 high = view.Project(world.TransformPoint({centre.x, centre.y + text.fontSize * 0.5f, 0}));
    if (low.z <= 0 || high.z <= 0) return 0;
    return std::hypot(high.x - low.x, high.y - low.y);
}

// Expects smallest to scale along with panel; otherwise dividing by the growth would be wrong.
// Only the x scale is compared, and the result is applied to all axes of templateScale.
void KeepReadable(engine::SceneObject* panel, engine::Vec3 templateScale, const engine::Text* smallest) {
    if (!panel || !smallest || templateScale.x <= 0) return;
    const float shown = ScreenTextHeight(*smallest);
    if (shown <= 0) return;
    // What the label would measure at its template size: the growth is worked out afresh
    // each time rather than piled onto the last one.
    const float growth = panel->localScale.x / templateScale.x;
    // A line showing 12 pixels at growth 1.5 is 8 at template size; with 11 wanted, next becomes
    // 1.375. The clamp keeps it between the template size and MAX_GROWTH.
    const float atTemplate = shown / growth;
    const float wanted = MinTextPixels(static_cast<float>(engine::Screen::Height()));
    const float next = std::clamp(wanted / atTemplate, 1.f, MAX_GROWTH);
    if (std::fabs(next - growth) > 1e-3f) panel->localScale = templateScale * next;
}

namespace {

// Anything ScreenTextHeight or KeepReadable comes to depend on has to be added here too, or a
// watched panel will keep a stale scale. Without a camera its entries are zero, so a camera
// appearing later counts as a change.
ReadableWatch::Look LookNow(engine::Vec3 templateScale, const engine::Text& text) {
    ReadableWatch::Look look;
    if (text.gameObject()) look.text = text.gameObject()->WorldStamp();
    engine::Vec2 centre{};
    if (const auto* rt = engine::RectTransform::Of(text.gameObject())) centre = rt->LocalRect().Center();
    const engine::Camera* cam = engine::Camera::Main();
    look.camera = cam;
    if (cam && cam->gameObject()) look.cameraPlace = cam->gameObject()->WorldStamp();
    const float values[13] = {cam && cam->orthographic ? 1.f : 0.f,
                              cam ? cam->orthographicSize : 0.f,
                              cam ? cam->fieldOfView : 0.f,
                              cam ? cam->nearClipPlane : 0.f,
                              cam ? cam->farClipPlane : 0.f,
                              text.fontSize,
                              static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height()),
                              centre.x,
                              centre.y,
                              templateScale.x,
                              templateScale.y,
                              templateScale.z};
    std::copy(std::begin(values), std::end(values), look.values);
    return look;
}

}  // namespace

void KeepReadable(engine::SceneObject* panel, engine::Vec3 templateScale, const engine::Text* smallest,
                  ReadableWatch& watch) {
    if (!panel || !smallest) return;
    const ReadableWatch::Look now = LookNow(templateScale, *smallest);
    if (watch.looked && now == watch.seen) return;
    const engine::Vec3 before = panel->localScale;
    KeepReadable(panel, templateScale, smallest);
    // A panel that grew is looked at again next frame, from its new size.
    watch.looked = panel->localScale == before;
    // This snapshot predates any scaling above, which is why looked stays false after a change.
    watch.seen = now;
}

}  // namespace readable
