// The page's side of the clipboard, the download and the text field (page.js defines the
// Module functions). The browser answers asynchronously: each request waits under a
// number until the page calls back with it.
#include "engine/platform/TextExchange.h"
#include "engine/web/BrowserClipboard.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <map>

namespace {

// Requests still waiting for the page's answer, by number; an entry leaves the map when its answer
// arrives.
std::map<int, engine::ClipboardDone>& PendingClipboard() {
    static std::map<int, engine::ClipboardDone> pending;
    return pending;
}
std::map<int, std::function<void(std::optional<std::string>)>>& PendingEntries() {
    static std::map<int, std::function<void(std::optional<std::string>)>> pending;
    return pending;
}
// Numbers start at 1 and are shared by both maps, so a clipboard request and a text entry do not
// get the same one.
int NextRequest() {
    static int next = 0;
    return ++next;
}

}  // namespace

// This one probe, for clipboardWrite, decides for reading, downloading and text entry as well, so
// a page script has to define all four Module functions together.
EM_JS(int, browser_has_transfer, (), { return Module.clipboardWrite ? 1 : 0; });
// UTF8ToString makes a JavaScript string during the call, so the page can go on using the text
// after the C++ buffer is gone.
EM_JS(void, browser_clipboard_write, (int id, const char* text), { Module.clipboardWrite(id, UTF8ToString(text)); });
EM_JS(void, browser_clipboard_read, (int id), { Module.clipboardRead(id); });
EM_JS(int, browser_download, (const char* name, const char* text),
      { return Module.downloadText(UTF8ToString(name), UTF8ToString(text)) ? 1 : 0; });
EM_JS(void, browser_enter_text, (int id, const char* prompt), { Module.enterText(id, UTF8ToString(prompt)); });

extern "C" {

// The page calls this by name, hence the C linkage and the keep-alive mark. An unknown or already
// answered number is ignored.
EMSCRIPTEN_KEEPALIVE void idlefactory_clipboard_done(int id, int ok, const char* text) {
    auto it = PendingClipboard().find(id);
    if (it == PendingClipboard().end()) return;
    engine::ClipboardDone done = std::move(it->second);
    // Erased before the callback runs, so that the callback can start another request and a
    // repeated answer finds nothing to call.
    PendingClipboard().erase(it);
    engine::ClipboardResult r;
    r.ok = ok != 0;
    (r.ok ? r.text : r.why) = text ? text : "";
    if (done) done(r);
}

EMSCRIPTEN_KEEPALIVE void idlefactory_text_entered(int id, int entered, const char* text) {
    auto it = PendingEntries().find(id);
    if (it == PendingEntries().end()) return;
    auto done = std::move(it->second);
    PendingEntries().erase(it);
    // No value means nothing was entered, while an empty string is an entry that was left empty; a
    // null text with entered set counts as the latter.
    if (done) done(entered ? std::optional<std::string>(text ? text : "") : std::nullopt);
}

}  // extern "C"

namespace engine {
namespace {

class BrowserClipboard : public ClipboardBackend {
public:
    void Write(const std::string& text, ClipboardDone done) override {
        int id = NextRequest();
        // Stored before the page is asked: if the page answered within the call, the callback
        // would otherwise not be found.
        PendingClipboard()[id] = std::move(done);
        browser_clipboard_write(id, text.c_str());
    }
    void Read(ClipboardDone done) override {
        int id = NextRequest();
        PendingClipboard()[id] = std::move(done);
        browser_clipboard_read(id);
    }
};

}  // namespace

std::unique_ptr<ClipboardBackend> MakeBrowserClipboard() {
    // Callers have to expect null here, as they do outside a browser.
    if (!browser_has_transfer()) return nullptr;
    return std::make_unique<BrowserClipboard>();
}

bool TextExchange::CanDownload() { return browser_has_transfer() != 0; }

bool TextExchange::Download(const std::string& fileName, const std::string& text, std::string& why) {
    // On success, why is left as it was.
    if (browser_has_transfer() && browser_download(fileName.c_str(), text.c_str())) return true;
    why = "The browser did not take the file";
    return false;
}

bool TextExchange::CanEnterText() { return browser_has_transfer() != 0; }

void TextExchange::EnterText(const std::string& prompt, std::function<void(std::optional<std::string>)> done) {
    if (!browser_has_transfer()) {
        // Here the callback runs before EnterText returns; with a page it waits for
        // idlefactory_text_entered.
        if (done) done(std::nullopt);
        return;
    }
    int id = NextRequest();
    PendingEntries()[id] = std::move(done);
    browser_enter_text(id, prompt.c_str());
}

}  // namespace engine

#else

namespace engine {

std::unique_ptr<ClipboardBackend> MakeBrowserClipboard() { return nullptr; }

bool TextExchange::CanDownload() { return false; }

bool TextExchange::Download(const std::string&, const std::string&, std::string& why) {
    why = "Files are offered only in a browser";
    return false;
}

bool TextExchange::CanEnterText() { return false; }

// The callback is still called, at once and with no value, so a caller waiting for it is not left
// hanging.
void TextExchange::EnterText(const std::string&, std::function<void(std::optional<std::string>)> done) {
    if (done) done(std::nullopt);
}

}  // namespace engine

#endif
