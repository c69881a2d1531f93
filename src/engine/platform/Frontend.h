#pragma once
// A window on the display: where frames are drawn and where the player's input comes
// from. The host asks it for the platform's events once a frame (pointer and back key
// go to Input; focus changes and a request to close go to the host) and draws every
// frame through its device. The SDL window is the desktop backend; a browser backend
// would implement the same on a canvas element.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace engine {

struct FrontendEvents {
    std::function<void(bool focus)> focus;
    std::function<void()> quit;
};

struct WindowSettings {
    // The smallest window the game is played in: a small phone's portrait screen. Below it
    // the interface, scaled down with the window, has text too small to read; a landscape
    // window must still be this tall.
    static constexpr int MIN_WIDTH = 360, MIN_HEIGHT = 640;
    std::string title = "Idle Factory";
    int width = 540, height = 960;  // logical size; shrunk to fit a smaller display
    bool vsync = true;
};

class Frontend {
public:
    virtual ~Frontend() = default;
    virtual void PollEvents(const FrontendEvents& events) = 0;
    virtual RenderDevice& Device() = 0;
    // Waits, when the display does not pace frames itself, so frames come at most about
    // 60 times a second.
    virtual void Pace() = 0;
};

// Opens the game's window, or explains in error why there is none (no display).
std::unique_ptr<Frontend> MakeSdlWindow(const WindowSettings& settings, std::string& error);

}  // namespace engine
