#pragma once
// Shared by the SDL backend files only (the window and the offscreen renderer); nothing
// outside them includes SDL.
#include <memory>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;

namespace engine {

class ClipboardBackend;

// Draws through an SDL renderer; with `owned`, the renderer is destroyed with the device.
std::unique_ptr<RenderDevice> MakeSdlRenderDevice(SDL_Renderer* renderer, bool owned);
// The display's clipboard, valid while the window's video subsystem runs.
std::unique_ptr<ClipboardBackend> MakeSdlClipboard();

}  // namespace engine
