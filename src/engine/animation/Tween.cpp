/*
 * Animates scene object values by pairing a start value, captured when the tween is built, with a
 * closure that writes the value for a given progress. Each builder puts that closure into a shared
 * state and registers it with the single runner, while the returned handle points at the same
 * state. The runner's tick advances the elapsed time, eases it, calls the closure and then the
 * completion. The `done` flag links the parts: handles, kills and object destruction set it, and
 * the next tick drops the flagged entries from the list.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace detail {

// Shared by the runner's list and the handles, so a handle can still ask about a tween the runner
// has dropped. `done` goes from false to true once and is never reset.
struct TweenState {
    SceneObject* target = nullptr;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::Default;
    bool unscaled = false;
    bool done = false;
    std::function<void(float)> apply;  // eased progress 0..1
    std::function<void()> onComplete;
};

}  // namespace detail

using detail::TweenState;

bool Tween::IsActive() const { return state_ && !state_->done; }

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Set before the calls below, so that a Kill from inside them returns at once and the tween
    // already counts as inactive there.
    state_->done = true;
    if (complete) {
        // The end value is passed directly, without going through the easing curve.
        if (state_->apply) state_->apply(1);
        if (auto cb = std::move(state_->onComplete)) cb();
    }
    // Without `complete` the callback is dropped uncalled, which also releases whatever it
    // captured.
    state_->onComplete = nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    // On an empty handle the setters do nothing, so chaining onto a builder that was given a null
    // target still works.
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // There is one slot: a second call replaces the first callback. On a tween that is already
    // done the callback is stored but never runs.
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

SceneObject* Tween::Target() const { return state_ ? state_->target : nullptr; }

TweenRunner& Tweens() {
    static auto* runner = new TweenRunner();  // lives as long as any object it may refer to
    return *runner;
}

TweenRunner::TweenRunner() {
    // The observer captures `this` for good, which holds because the runner is never deleted.
    // Clearing the closures matters as they carry raw pointers to the object or its components.
    // Entries are only flagged, not erased, since an object may be destroyed while a tick is
    // running.
    SceneObject::AddDestroyObserver([this](SceneObject* gone) {
        for (auto& s : active_)
            if (s->target == gone) {
                s->done = true;
                s->apply = nullptr;
                s->onComplete = nullptr;
            }
    });
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> state) {
    active_.push_back(state);
    return Tween(std::move(state));
}

void TweenRunner::Tick(float scaled, float unscaled) {
    // Tweens started by a completion begin advancing in the next frame. (Taken out of
    // the member while it runs: a tick from inside a tween gets a list of its own.)
    auto snapshot = std::move(tickSnapshot_);
    // Copying the shared pointers keeps each state alive through the loop, even if a callback
    // empties or grows `active_`.
    snapshot.assign(active_.begin(), active_.end());
    for (auto& s : snapshot) {
        if (s->done) continue;
        s->elapsed += s->unscaled ? unscaled : scaled;
        // 0.3 s into a 0.5 s tween gives 0.6. A zero duration gives 1 at once, avoiding the
        // division, so such a tween finishes on its first tick rather than when it is created.
        float t = s->duration > 0 ? std::min(1.f, s->elapsed / s->duration) : 1.f;
        if (s->apply) s->apply(Evaluate(s->ease, t));
        if (s->done) continue;  // killed by its own update
        if (t >= 1) {
            // Flagged before the callback runs, so a completion that asks whether its object is
            // still tweening does not see this tween.
            s->done = true;
            if (auto cb = std::move(s->onComplete)) cb();
        }
    }
    // Erases from the live list, not the copy, so tweens added during the loop are kept.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](auto& s) { return s->done; }), active_.end());
    snapshot.clear();
    tickSnapshot_ = std::move(snapshot);
}

void TweenRunner::KillAll() {
    for (auto& s : active_) {
        // The flag is needed besides the clearing: handles and a tick in progress still hold these
        // states.
        s->done = true;
        s->onComplete = nullptr;
    }
    active_.clear();
}

std::size_t TweenRunner::ActiveCount() const {
    // Killed tweens stay listed until the next tick, so the list's size would count too many.
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [](auto& s) { return !s->done; }));
}

void TweenRunner::Kill(SceneObject* target, bool complete) {
    // Works on a copy because a completion may start new tweens and so reallocate `active_`. Those
    // new tweens are not killed by this call, even on the same target.
    auto snapshot = active_;
    for (auto& s : snapshot)
        if (!s->done && s->target == target) Tween(s).Kill(complete);
}

bool TweenRunner::IsTweening(const SceneObject* target) const {
    return std::any_of(active_.begin(), active_.end(), [target](auto& s) { return !s->done && s->target == target; });
}

namespace tween {
namespace {

Tween Make(SceneObject* target, float duration, std::function<void(float)> apply) {
    if (!target) return {};
    auto s = std::make_shared<TweenState>();
    s->target = target;
    // A negative duration becomes 0. Nothing is applied here; the first write comes with the next
    // tick.
    s->duration = std::max(0.f, duration);
    s->apply = std::move(apply);
    return Tweens().Add(std::move(s));
}

// A small generator of its own, so that shakes do not disturb the game's random draws.
float Noise() {
    // Must not be zero, since the shifts and xors would then yield zero forever. The fixed start
    // gives the same sequence in each run.
    static std::uint32_t state = 0x9E3779B9u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Points along a path with their accumulated length, so that progress follows distance.
struct Polyline {
    std::vector<Vec3> points;
    std::vector<float> lengths;  // from the start to each point
    Vec3 At(float t) const {
        if (points.size() < 2) return points.empty() ? Vec3{} : points[0];
        float d = t * lengths.back();
        auto it = std::lower_bound(lengths.begin(), lengths.end(), d);
        // At d = 0 the search returns index 0; raising it to 1 keeps `i - 1` valid. With lengths
        // 0, 3, 10 and t = 0.5, d is 5, i is 2 and f is 2/7.
        std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths.begin()));
        // Curves that overshoot 1 ask for more than the total length and stay at the last point.
        if (i >= points.size()) return points.back();
        float seg = lengths[i] - lengths[i - 1];
        // Repeated points make a segment of zero length, which must not be divided by.
        float f = seg > 0 ? (d - lengths[i - 1]) / seg : 1;
        return Vec3::Lerp(points[i - 1], points[i], f);
    }
};

// Yields p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend, so neighbouring segments meet
// at their shared point.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

}  // namespace

Tween Move(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Vec3 start = target->WorldPosition();
    return Make(target, duration, [target, start, end](float t) { target->SetWorldPosition(Vec3::Lerp(start, end, t)); });
}

Tween MoveLocal(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Vec3 start = target->localPosition;
    return Make(target, duration, [target, start, end](float t) { target->localPosition = Vec3::Lerp(start, end, t); });
}

Tween MoveLocalX(SceneObject* target, float x, float duration) {
    if (!target) return {};
    float start = target->localPosition.x;
    return Make(target, duration, [target, start, x](float t) { target->localPosition.x = start + (x - start) * t; });
}

Tween MoveAnchoredX(RectTransform* rect, float x, float duration) {
    if (!rect || !rect->gameObject()) return {};
    float start = rect->AnchoredPosition().x;
    return Make(rect->gameObject(), duration, [rect, start, x](float t) {
        // Reads y afresh on each step, so another tween or script can change it meanwhile.
        Vec2 p = rect->AnchoredPosition();
        rect->SetAnchoredPosition({start + (x - start) * t, p.y});
    });
}

Tween MovePath(SceneObject* target, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    if (!target) return {};
    auto path = std::make_shared<Polyline>();
    std::vector<Vec3> way;
    way.push_back(target->WorldPosition());
    way.insert(way.end(), points.begin(), points.end());
    // With a single given point there is nothing to bend around, so the straight branch serves
    // both types.
    if (type == PathType::CatmullRom && way.size() > 2) {
        int steps = std::max(1, resolution);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            // The ends have no outer neighbour, so the end point itself stands in for it.
            Vec3 p0 = i == 0 ? way[0] : way[i - 1];
            Vec3 p3 = i + 2 < way.size() ? way[i + 2] : way[i + 1];
            // k stops short of the segment's end because the next segment starts there; the last
            // point is added after the loop. Three way points at 10 steps give 21 points.
            for (int k = 0; k < steps; ++k)
                path->points.push_back(CatmullRom(p0, way[i], way[i + 1], p3, static_cast<float>(k) / static_cast<float>(steps)));
        }
        path->points.push_back(way.back());
    } else {
        path->points = way;
    }
    float total = 0;
    for (std::size_t i = 0; i < path->points.size(); ++i) {
        if (i > 0) total += Vec3::Distance(path->points[i - 1], path->points[i]);
        path->lengths.push_back(total);
    }
    return Make(target, duration, [target, path](float t) { target->SetWorldPosition(path->At(t)); });
}

Tween RotateLocal(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Vec3 start = target->localEulerAngles;
    // Angles are interpolated as plain numbers, not along the shorter turn: from 350 to 10 it
    // passes 180.
    return Make(target, duration, [target, start, end](float t) { target->localEulerAngles = Vec3::Lerp(start, end, t); });
}

Tween RotateBy(SceneObject* target, Vec3 delta, float duration) {
    if (!target) return {};
    Vec3 start = target->localEulerAngles;
    // The sum is not wrapped, so a delta of 360 makes a full turn.
    return Make(target, duration, [target, start, delta](float t) { target->localEulerAngles = start + delta * t; });
}

Tween Scale(SceneObject* target, Vec3 end, float duration) {
    if (!target) return {};
    Vec3 start = target->localScale;
    return Make(target, duration, [target, start, end](float t) { target->localScale = Vec3::Lerp(start, end, t); });
}

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    // The tween is registered under the owning object, so a component without one gets an empty
    // handle.
    if (!group || !group->gameObject()) return {};
    float start = group->alpha;
    return Make(group->gameObject(), duration, [group, start, alpha](float t) { group->alpha = start + (alpha - start) * t; });
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
    if (!graphic || !graphic->gameObject()) return {};
    float start = graphic->color.a;
    return Make(graphic->gameObject(), duration,
                [graphic, start, alpha](float t) { graphic->color.a = start + (alpha - start) * t; });
}

Tween ShakeScale(SceneObject* target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    if (!target) return {};
    Vec3 base = target->localScale;
    // A vibrato of 10 over 0.5 s gives 5 shakes; with fade-out their powers are 1, 0.8, 0.6, 0.4
    // and 0.2 times the strength.
    int shakes = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    auto offsets = std::make_shared<std::vector<Vec3>>();
    float angle = Noise() * 360.f;
    for (int i = 0; i < shakes; ++i) {
        float power = fadeOut ? strength * (1 - static_cast<float>(i) / static_cast<float>(shakes)) : strength;
        // Half a turn plus a random deviation throws each shake roughly opposite to the one
        // before.
        angle += 180.f + (Noise() * 2 - 1) * randomness;
        float rad = angle * 0.017453292f;
        offsets->push_back({std::cos(rad) * power, std::sin(rad) * power, 0});
    }
    offsets->push_back({});  // it ends where it began
    return Make(target, duration, [target, base, offsets](float t) {
        float pos = t * static_cast<float>(offsets->size());
        // At t = 1 `pos` equals the size; capping the index selects the closing zero offset with a
        // fraction of 1, so the scale lands on `base`.
        std::size_t i = std::min(offsets->size() - 1, static_cast<std::size_t>(pos));
        Vec3 from = i == 0 ? Vec3{} : (*offsets)[i - 1];
        Vec3 off = Vec3::Lerp(from, (*offsets)[i], pos - static_cast<float>(i));
        target->localScale = base + off;
    }).SetEase(Ease::Linear);
}

Tween Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> setter) {
    // A null owner yields an empty handle, and the setter is then never called.
    return Make(owner, duration, [from, to, setter = std::move(setter)](float t) {
        if (setter) setter(from + (to - from) * t);
    });
}

void Kill(SceneObject* target, bool complete) { Tweens().Kill(target, complete); }
bool IsTweening(const SceneObject* target) { return Tweens().IsTweening(target); }

}  // namespace tween
}  // namespace engine
