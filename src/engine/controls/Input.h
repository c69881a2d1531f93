#pragma once
// The pointer (the mouse's left button, or the first finger) and the back key, as the
// game sees them in one frame. Positions are screen pixels of the view with y growing
// upwards from its lower-left corner. Backends and scripts feed events; the frame's
// events are kept in order so that the interface can replay a press and a release that
// arrive in the same frame. The mouse wheel arrives as an event of its own, at the
// pointer's position, in notches (positive: away from the user, towards the list's top).
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up, Wheel };
    Phase phase;
    Vec2 position;
    float wheel = 0;  // notches, for Wheel
};

class Input {
public:
    static bool GetPointerDown() { return downThisFrame_; }  // pressed during this frame
    static bool GetPointer() { return held_ || downThisFrame_; }
    static bool GetPointerUp() { return upThisFrame_; }
    static Vec2 PointerPosition() { return position_; }
    // A mouse over the view, or a finger on it.
    static bool PointerPresent() { return present_; }
    static bool GetBackDown() { return backThisFrame_; }
    // This frame's back came from where going back leaves the game (a browser's history),
    // so the game should hold the player on its main screen rather than do nothing.
    static bool BackMayLeave() { return backMayLeave_; }
    // The mute key (M on a keyboard) pressed during this frame.
    static bool GetMuteDown() { return muteThisFrame_; }
    static const std::vector<PointerEvent>& Events() { return events_; }

    // Feeding, by the window backend or a script.
    static void BeginFrame();
    static void PointerDown(Vec2 position);
    static void PointerMove(Vec2 position);
    static void PointerUp(Vec2 position);
    static void PointerLeave();
    static void Wheel(Vec2 position, float notches);
    static void Back() { backThisFrame_ = true; }
    // A back that arrives between frames (a browser's history pop): it counts in the next
    // frame, as the key events a window backend reads at the frame's start do.
    static void QueueBack(bool mayLeave) {
        backQueued_ = true;
        backQueuedMayLeave_ = backQueuedMayLeave_ || mayLeave;
    }
    static void Mute() { muteThisFrame_ = true; }
    static void Reset();

private:
    static inline bool downThisFrame_ = false, upThisFrame_ = false, held_ = false, present_ = false;
    static inline bool backThisFrame_ = false;
    static inline bool backMayLeave_ = false, backQueued_ = false, backQueuedMayLeave_ = false;
    static inline bool muteThisFrame_ = false;
    static inline Vec2 position_{};
    static inline std::vector<PointerEvent> events_;
};

}  // namespace engine
