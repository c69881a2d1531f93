// The desktop's clipboard through SDL, which needs the video subsystem the window started.
#include <SDL.h>

#include "engine/platform/Clipboard.h"
#include "engine/sdl/SdlBackend.h"

namespace engine {
namespace {

// Both calls finish before they return: done runs exactly once, inside the call.
class SdlClipboard : public ClipboardBackend {
public:
    void Write(const std::string& text, ClipboardDone done) override {
        if (SDL_SetClipboardText(text.c_str()) == 0)
            done({true, "", ""});
        else
            done({false, "", SDL_GetError()});
    }
    void Read(ClipboardDone done) override {
        char* raw = SDL_GetClipboardText();
        std::string text = raw ? raw : "";
        // SDL hands over ownership of the text, so it is freed here, after the copy.
        SDL_free(raw);
        // A failed read also ends up as empty text and gets the same message.
        if (text.empty())
            done({false, "", "The clipboard is empty"});
        else
            done({true, std::move(text), ""});
    }
};

}  // namespace

std::unique_ptr<ClipboardBackend> MakeSdlClipboard() { return std::make_unique<SdlClipboard>(); }

}  // namespace engine
