#include "scene/ReadableLabel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

float MinTextPixels(float viewHeight) { return MIN_TEXT_PIXELS * viewHeight / REFERENCE_VIEW_HEIGHT; }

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

void KeepReadable(engine::SceneObject* panel, engine::Vec3 templateScale, const engine::Text* smallest) {
    if (!panel || !smallest || templateScale.x <= 0) return;
    const float shown = ScreenTextHeight(*smallest);
    if (shown <= 0) return;
    // What the label would measure at its template size: the growth is worked out afresh
    // each time rather than piled onto the last one.
    const float growth = panel->localScale.x / templateScale.x;
    const float atTemplate = shown / growth;
    const float wanted = MinTextPixels(static_cast<float>(engine::Screen::Height()));
    const float next = std::clamp(wanted / atTemplate, 1.f, MAX_GROWTH);
    if (std::fabs(next - growth) > 1e-3f) panel->localScale = templateScale * next;
}

namespace {

void Read(ReadableWatch& w, engine::Vec3 templateScale, const engine::Text& text) {
    w.now.clear();
    w.nowChain.clear();
    auto put = [&w](engine::Vec3 v) { w.now.insert(w.now.end(), {v.x, v.y, v.z}); };
    auto chain = [&](const engine::SceneObject* o) {
        for (; o; o = o->Parent()) {
            w.nowChain.push_back(o);
            put(o->localPosition);
            put(o->localEulerAngles);
            put(o->localScale);
        }
        w.nowChain.push_back(nullptr);
    };
    put(templateScale);
    w.now.insert(w.now.end(), {text.fontSize, static_cast<float>(engine::Screen::Width()),
                               static_cast<float>(engine::Screen::Height())});
    if (const auto* rt = engine::RectTransform::Of(text.gameObject())) {
        const engine::Vec2 centre = rt->LocalRect().Center();
        w.now.insert(w.now.end(), {centre.x, centre.y});
    }
    chain(text.gameObject());
    const engine::Camera* cam = engine::Camera::Main();
    w.nowChain.push_back(cam);
    if (cam) {
        w.now.insert(w.now.end(), {cam->orthographic ? 1.f : 0.f, cam->orthographicSize, cam->fieldOfView,
                                   cam->nearClipPlane, cam->farClipPlane});
        chain(cam->gameObject());
    }
}

// Whether Read would find what it found last time, walked the same way but compared in
// place: most frames nothing moved, and then nothing is written.
class SameAsSeen {
public:
    explicit SameAsSeen(const ReadableWatch& w)
        : value_(w.seen.data()), valuesEnd_(value_ + w.seen.size()), link_(w.seenChain.data()),
          linksEnd_(link_ + w.seenChain.size()) {}

    bool Check(engine::Vec3 templateScale, const engine::Text& text) {
        if (!Put(templateScale) || !Put(text.fontSize) || !Put(static_cast<float>(engine::Screen::Width())) ||
            !Put(static_cast<float>(engine::Screen::Height())))
            return false;
        if (const auto* rt = engine::RectTransform::Of(text.gameObject())) {
            const engine::Vec2 centre = rt->LocalRect().Center();
            if (!Put(centre.x) || !Put(centre.y)) return false;
        }
        if (!Chain(text.gameObject())) return false;
        const engine::Camera* cam = engine::Camera::Main();
        if (!Link(cam)) return false;
        if (cam && (!Put(cam->orthographic ? 1.f : 0.f) || !Put(cam->orthographicSize) || !Put(cam->fieldOfView) ||
                    !Put(cam->nearClipPlane) || !Put(cam->farClipPlane) || !Chain(cam->gameObject())))
            return false;
        return value_ == valuesEnd_ && link_ == linksEnd_;
    }

private:
    bool Put(float v) {
        if (value_ == valuesEnd_ || !(*value_ == v)) return false;
        ++value_;
        return true;
    }
    bool Put(engine::Vec3 v) { return Put(v.x) && Put(v.y) && Put(v.z); }
    bool Link(const void* p) {
        if (link_ == linksEnd_ || *link_ != p) return false;
        ++link_;
        return true;
    }
    bool Chain(const engine::SceneObject* o) {
        for (; o; o = o->Parent()) {
            if (valuesEnd_ - value_ < 9 || !Link(o)) return false;
            const float* v = value_;
            const engine::Vec3 &p = o->localPosition, &e = o->localEulerAngles, &k = o->localScale;
            // Most levels hold the very bits they held; the values are compared as numbers
            // only when the bits differ (a zero that changed its sign is the same number).
            // Equal bits of a value that is no number count as the same: worked out again,
            // such a label would stay as it is anyway.
            const bool sameBits = std::memcmp(v, &p, sizeof p) == 0 && std::memcmp(v + 3, &e, sizeof e) == 0 &&
                                  std::memcmp(v + 6, &k, sizeof k) == 0;
            if (!sameBits && !((v[0] == p.x) & (v[1] == p.y) & (v[2] == p.z) & (v[3] == e.x) & (v[4] == e.y) &
                               (v[5] == e.z) & (v[6] == k.x) & (v[7] == k.y) & (v[8] == k.z)))
                return false;
            value_ += 9;
        }
        return Link(nullptr);
    }

    const float* value_;
    const float* valuesEnd_;
    const void* const* link_;
    const void* const* linksEnd_;
};

}  // namespace

void KeepReadable(engine::SceneObject* panel, engine::Vec3 templateScale, const engine::Text* smallest,
                  ReadableWatch& watch) {
    if (!panel || !smallest) return;
    if (!watch.seen.empty() && SameAsSeen(watch).Check(templateScale, *smallest)) return;
    Read(watch, templateScale, *smallest);
    if (watch.now == watch.seen && watch.nowChain == watch.seenChain) return;
    const engine::Vec3 before = panel->localScale;
    KeepReadable(panel, templateScale, smallest);
    // A panel that grew is looked at again next frame, from its new size.
    if (panel->localScale == before) {
        watch.seen.swap(watch.now);
        watch.seenChain.swap(watch.nowChain);
    } else {
        watch.seen.clear();
    }
}

}  // namespace readable
