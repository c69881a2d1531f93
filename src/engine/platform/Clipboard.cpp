/*
 * Passes copy and paste requests to one replaceable backend, at first an in-memory one that
 * answers before the call returns.
 */
#include "engine/platform/Clipboard.h"

namespace engine {
namespace {

class MemoryClipboard : public ClipboardBackend {
public:
    void Write(const std::string& text, ClipboardDone done) override {
        text_ = text;
        done({true, "", ""});
    }
    void Read(ClipboardDone done) override {
        // Empty text reads as a failure, even after a successful write of it.
        if (text_.empty())
            done({false, "", "The clipboard is empty"});
        else
            done({true, text_, ""});
    }

private:
    std::string text_;
};

std::unique_ptr<ClipboardBackend>& Current() {
    // Built on first use, so no start-up order matters.
    static std::unique_ptr<ClipboardBackend> backend = std::make_unique<MemoryClipboard>();
    return backend;
}

}  // namespace

void Clipboard::SetText(const std::string& text, ClipboardDone done) { Current()->Write(text, std::move(done)); }

void Clipboard::RequestText(ClipboardDone done) { Current()->Read(std::move(done)); }

void Clipboard::Use(std::unique_ptr<ClipboardBackend> backend) {
    // Replacing a backend destroys the previous one along with its state.
    Current() = backend ? std::move(backend) : std::make_unique<MemoryClipboard>();
}

}  // namespace engine
