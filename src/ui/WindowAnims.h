#pragma once
// What each kind of window does when it opens and closes: which of its position, scale
// and alpha the animation of a kind moves, and which sounds a layer's windows make.
// Every moving part of one animation lasts the window's animTime, on real time.
#include "ui/WindowEnums.h"

struct WindowAnim {
    // Opening slides from defaultPos to openPos; closing from openPos back to defaultPos.
    bool move = false;
    // Opening grows from nothing to full size; closing shrinks to nothing.
    bool scale = false;
    // Opening fades in from transparent; closing fades out.
    bool fade = false;
    // A kind the game has no animation for: the window opens or closes at once, logged.
    bool missing = false;
};

// The animation of a kind; a value outside the kinds animates nothing.
const WindowAnim& AnimOf(OpenAnimType type);

struct WindowSounds {
    const char* open = nullptr;  // nothing: the window comes and goes silently
    const char* close = nullptr;
};

// Pop-up (modal) windows whoosh open and closed. The main screen, the top bar, the message
// tip (which has its own sound) and the loading screen do not.
const WindowSounds& SoundsOf(WindowType type);
