#pragma once
// Tweens: a value of a scene object (position, rotation, scale, alpha …) moved from
// where it is now to a target over a duration along an easing curve. A tween starts
// where it is created, advances once a frame after the tasks (on game time, or on real
// time with SetUnscaled so that it also runs while game time stands still) and calls its
// completion when it reaches the end. Killing it stops it where it is and never calls
// the completion unless asked to; a tween whose object is destroyed just stops.
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace detail {
struct TweenState;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Running: neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const { return IsActive(); }
    // Stops the tween; with complete, it first jumps to the end and calls the completion.
    void Kill(bool complete = false);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetUnscaled(bool unscaled = true);
    SceneObject* Target() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<detail::TweenState> state_;
};

enum class PathType { Linear, CatmullRom };

namespace tween {

Tween Move(SceneObject* target, Vec3 worldEnd, float duration);
Tween MoveLocal(SceneObject* target, Vec3 localEnd, float duration);
Tween MoveLocalX(SceneObject* target, float x, float duration);
Tween MoveAnchoredX(RectTransform* target, float x, float duration);
// Along the points in world space, starting from where the object is; CatmullRom passes
// smoothly through them. `resolution` is the samples per segment of a curved path.
Tween MovePath(SceneObject* target, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
               int resolution = 10);
Tween RotateLocal(SceneObject* target, Vec3 localEulerEnd, float duration);
// Turns by the given angles on top of the current rotation.
Tween RotateBy(SceneObject* target, Vec3 eulerDelta, float duration);
Tween Scale(SceneObject* target, Vec3 end, float duration);
Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
// Shakes the scale around its current value and returns to it: `vibrato` shakes per
// second, `randomness` in degrees of how far each shake's direction may turn.
Tween ShakeScale(SceneObject* target, float duration, float strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
// Any value: the setter receives the eased value from `from` to `to`; the tween belongs
// to `owner` and stops with it.
Tween Value(SceneObject* owner, float from, float to, float duration, std::function<void(float)> setter);

// Stops every tween of an object.
void Kill(SceneObject* target, bool complete = false);
bool IsTweening(const SceneObject* target);

}  // namespace tween

class TweenRunner {
public:
    // Advances every tween: game-time ones by `scaled`, real-time ones by `unscaled`.
    void Tick(float scaled, float unscaled);
    void KillAll();
    std::size_t ActiveCount() const;

    // Used by the tween builders.
    Tween Add(std::shared_ptr<detail::TweenState> state);
    void Kill(SceneObject* target, bool complete);
    bool IsTweening(const SceneObject* target) const;

private:
    friend TweenRunner& Tweens();
    TweenRunner();
    std::vector<std::shared_ptr<detail::TweenState>> active_;
    // The tick's copy of the list, kept so that a frame allocates nothing.
    std::vector<std::shared_ptr<detail::TweenState>> tickSnapshot_;
};

TweenRunner& Tweens();

}  // namespace engine
