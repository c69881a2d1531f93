/*
 * Maps a curve choice and a linear progress to an eased progress through tweeny's easing
 * functions, and maps a curve's text name to that choice. Neither function keeps changing state,
 * so a parsed choice can be evaluated as often as needed.
 */
#include "engine/animation/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <utility>

namespace engine {

float Evaluate(Ease ease, float t) {
    using E = tweeny::easing;
    // Progress past either end is held there: 1.2 evaluates as 1. Only the input is limited; the
    // back and elastic curves can still return values outside 0..1.
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return E::linearEasing::run(t, 0.f, 1.f);
        case Ease::InQuad: return E::quadraticInEasing::run(t, 0.f, 1.f);
        // Shares the case below, so at t = 0.5 the result is already 0.75.
        case Ease::Default:
        case Ease::OutQuad: return E::quadraticOutEasing::run(t, 0.f, 1.f);
        case Ease::InOutQuad: return E::quadraticInOutEasing::run(t, 0.f, 1.f);
        case Ease::InCubic: return E::cubicInEasing::run(t, 0.f, 1.f);
        case Ease::OutCubic: return E::cubicOutEasing::run(t, 0.f, 1.f);
        case Ease::InOutCubic: return E::cubicInOutEasing::run(t, 0.f, 1.f);
        case Ease::InSine: return E::sinusoidalInEasing::run(t, 0.f, 1.f);
        case Ease::OutSine: return E::sinusoidalOutEasing::run(t, 0.f, 1.f);
        case Ease::InOutSine: return E::sinusoidalInOutEasing::run(t, 0.f, 1.f);
        case Ease::InBack: return E::backInEasing::run(t, 0.f, 1.f);
        case Ease::OutBack: return E::backOutEasing::run(t, 0.f, 1.f);
        case Ease::InOutBack: return E::backInOutEasing::run(t, 0.f, 1.f);
        case Ease::OutBounce: return E::bounceOutEasing::run(t, 0.f, 1.f);
        case Ease::OutElastic: return E::elasticOutEasing::run(t, 0.f, 1.f);
    }
    // Reached only by a value that is no enumerator, such as a cast integer; progress then stays
    // linear.
    return t;
}

bool ParseEase(std::string_view name, Ease& out) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"default", Ease::Default},     {"linear", Ease::Linear},       {"inQuad", Ease::InQuad},
        {"outQuad", Ease::OutQuad},     {"inOutQuad", Ease::InOutQuad}, {"inCubic", Ease::InCubic},
        {"outCubic", Ease::OutCubic},   {"inOutCubic", Ease::InOutCubic}, {"inSine", Ease::InSine},
        {"outSine", Ease::OutSine},     {"inOutSine", Ease::InOutSine}, {"inBack", Ease::InBack},
        {"outBack", Ease::OutBack},     {"inOutBack", Ease::InOutBack}, {"outBounce", Ease::OutBounce},
        {"outElastic", Ease::OutElastic},
    };
    for (auto& [n, e] : kNames)
        if (n == name) {
            out = e;
            return true;
        }
    // `out` is left untouched here, so a caller can preset a fallback.
    return false;
}

}  // namespace engine
