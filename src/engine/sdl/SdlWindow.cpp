// The desktop window: an SDL window with an accelerated renderer (the software one when
// there is no GPU), its mouse (buttons, motion, wheel), touch, keyboard and window events.
// In a browser the same window is the page's canvas, sized by the page, drawn through
// WebGL and paced by the browser's display frames.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/controls/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Frontend.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/SdlBackend.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kInPage = true;
#else
constexpr bool kInPage = false;
#endif

class SdlWindow : public Frontend {
public:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : window_(window), device_(MakeSdlRenderDevice(renderer, true)), vsync_(vsync) {
        UpdateScreen();
        // A page's clipboard is the browser's, which the page puts in place itself.
        if (!kInPage) Clipboard::Use(MakeSdlClipboard());
    }
    ~SdlWindow() override {
        if (!kInPage) Clipboard::Use(nullptr);
        device_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    RenderDevice& Device() override { return *device_; }

    void Pace() override {
        // In a page the browser calls each frame when the display wants one.
        if (kInPage || vsync_) return;
        Uint64 now = SDL_GetTicks64();
        if (last_ && now - last_ < 16) SDL_Delay(static_cast<Uint32>(16 - (now - last_)));
        last_ = SDL_GetTicks64();
    }

    void PollEvents(const FrontendEvents& events) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    if (events.quit) events.quit();
                    break;
                case SDL_WINDOWEVENT:
                    // In a page the canvas loses focus to a click on the address bar; the game
                    // pauses when the page is hidden instead, which the page tells the host.
                    if (!kInPage && (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                     e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
                        bool focus = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                        // The game starts focused; only changes are news.
                        if (focus != focused_ && events.focus) events.focus(focus);
                        focused_ = focus;
                    } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                        Input::PointerLeave();
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        Input::PointerDown(FromWindow(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                        Input::PointerUp(FromWindow(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(FromWindow(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEWHEEL:
                    if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                        float notches = static_cast<float>(e.wheel.y);
                        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                        int mx = 0, my = 0;
                        SDL_GetMouseState(&mx, &my);
                        Input::Wheel(FromWindow(mx, my), notches);
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: Finger(e.tfinger); break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::Back();
                    if (e.key.keysym.sym == SDLK_m && e.key.repeat == 0) Input::Mute();
                    break;
                default: break;
            }
        }
        UpdateScreen();
    }

private:
    // Only the first finger is the pointer; others are ignored until it lifts.
    void Finger(const SDL_TouchFingerEvent& f) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        int x = static_cast<int>(f.x * static_cast<float>(ww)), y = static_cast<int>(f.y * static_cast<float>(wh));
        if (f.type == SDL_FINGERDOWN && !finger_) {
            finger_ = f.fingerId + 1;
            Input::PointerDown(FromWindow(x, y));
        } else if (finger_ == f.fingerId + 1) {
            if (f.type == SDL_FINGERMOTION) {
                Input::PointerMove(FromWindow(x, y));
            } else {
                Input::PointerUp(FromWindow(x, y));
                finger_ = 0;
                Input::PointerLeave();
            }
        }
    }

    // Window points to the view's pixels, y up.
    Vec2 FromWindow(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = ww > 0 ? static_cast<float>(device_->Width()) / static_cast<float>(ww) : 1.f;
        float sy = wh > 0 ? static_cast<float>(device_->Height()) / static_cast<float>(wh) : 1.f;
        Viewport v = Viewport::Letterbox(device_->Width(), device_->Height());
        float px = static_cast<float>(x) * sx - static_cast<float>(v.x);
        float py = static_cast<float>(y) * sy - static_cast<float>(v.y);
        return {px, static_cast<float>(v.height) - py};
    }

    void UpdateScreen() {
        Viewport v = Viewport::Letterbox(device_->Width(), device_->Height());
        Screen::SetSize(v.width, v.height);
    }

    SDL_Window* window_;
    std::unique_ptr<RenderDevice> device_;
    bool vsync_;
    bool focused_ = true;
    SDL_FingerID finger_ = 0;
    Uint64 last_ = 0;
};

}  // namespace

std::unique_ptr<Frontend> MakeSdlWindow(const WindowSettings& settings, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    int w = settings.width, h = settings.height;
#ifdef __EMSCRIPTEN__
    // The page's style sizes the canvas (the whole screen of a phone); the window takes
    // that size and follows it when the page is resized.
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS && cssW >= 1 && cssH >= 1) {
        w = static_cast<int>(cssW);
        h = static_cast<int>(cssH);
    }
    // The game draws flat, in order: a depth buffer would only be one more surface the
    // browser clears every frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    SDL_Rect usable;
    if (!kInPage && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        // Keep the portrait shape on a display too short for the window.
        h = usable.h * 9 / 10;
        w = h * settings.width / settings.height;
    }
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A page's canvas is the phone's own screen, whatever its size; a desktop window is
    // kept large enough to read.
    if (!kInPage) SDL_SetWindowMinimumSize(window, WindowSettings::MIN_WIDTH, WindowSettings::MIN_HEIGHT);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    bool vsync = settings.vsync;
    if (!renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        vsync = false;
    }
    if (!renderer) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_PRESENTVSYNC)) vsync = false;
    SDL_DisableScreenSaver();
    return std::make_unique<SdlWindow>(window, renderer, vsync);
}

}  // namespace engine
