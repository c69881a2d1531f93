#pragma once
// Easing curves for tweens and animations. The curves themselves come from the tweeny
// library; `Default` is what a tween uses unless told otherwise (out-quadratic: quick to
// start, soft to land, which suits interface motion).
#include <string_view>

namespace engine {

enum class Ease {
    Default,
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    OutBounce, OutElastic,
};

// The eased progress for a linear progress t in 0..1.
float Evaluate(Ease ease, float t);
// "linear", "inOutQuad", "outBack" … as templates write it; false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
