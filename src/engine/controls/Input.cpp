/*
 * Turns the feeding calls into flags and an ordered event list that BeginFrame clears, plus a held
 * state, a presence and a position that outlast the frame.
 */
#include "engine/controls/Input.h"

namespace engine {

void Input::BeginFrame() {
    downThisFrame_ = upThisFrame_ = backThisFrame_ = muteThisFrame_ = false;
    events_.clear();
    // The queued back is moved over before its queue is emptied, so it counts for one frame.
    backThisFrame_ = backQueued_;
    backMayLeave_ = backQueuedMayLeave_;
    backQueued_ = backQueuedMayLeave_ = false;
}

void Input::PointerDown(Vec2 position) {
    position_ = position;
    present_ = true;
    downThisFrame_ = true;
    held_ = true;
    events_.push_back({PointerEvent::Phase::Down, position});
}

void Input::PointerMove(Vec2 position) {
    position_ = position;
    present_ = true;
    events_.push_back({PointerEvent::Phase::Move, position});
}

void Input::PointerUp(Vec2 position) {
    position_ = position;
    upThisFrame_ = true;
    held_ = false;
    events_.push_back({PointerEvent::Phase::Up, position});
}

void Input::Wheel(Vec2 position, float notches) {
    if (notches == 0) return;
    events_.push_back({PointerEvent::Phase::Wheel, position, notches});
}

// While held, the pointer stays present outside the view.
void Input::PointerLeave() { present_ = held_; }

void Input::Reset() {
    // Emptied first, or BeginFrame would turn a waiting back into a current one.
    backQueued_ = backQueuedMayLeave_ = false;
    BeginFrame();
    held_ = present_ = false;
    position_ = {};
}

}  // namespace engine
