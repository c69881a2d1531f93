/*
 * Moves both clocks forward once a frame; the scale set when BeginFrame runs applies to that whole
 * frame.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDelta_ = unscaledSeconds;
    delta_ = unscaledSeconds * timeScale_;
    realTime_ += unscaledSeconds;
    gameTime_ += delta_;
    ++frames_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    gameTime_ = realTime_ = 0;
    timeScale_ = 1;
    frames_ = 0;
}

}  // namespace engine
