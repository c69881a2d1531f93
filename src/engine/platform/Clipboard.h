#pragma once
// The clipboard, for text a player copies out of the game or pastes into it. A desktop
// window uses its display's clipboard and a page the browser's, whose reading is
// asynchronous (the browser may ask the player first). Until a window puts its own in
// place, the clipboard is kept in memory, which is what headless runs, their scripts and
// the tests fill and read.
#include <functional>
#include <memory>
#include <string>

namespace engine {

// What came of a copy or a paste: for a paste the text; on failure why (denied, empty,
// no clipboard).
struct ClipboardResult {
    bool ok = false;
    std::string text;
    std::string why;
};
using ClipboardDone = std::function<void(const ClipboardResult&)>;

// Each call ends by calling done exactly once, at once or on a later turn of the main
// thread (a browser answers when its promise settles).
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual void Write(const std::string& text, ClipboardDone done) = 0;
    virtual void Read(ClipboardDone done) = 0;
};

class Clipboard {
public:
    // done learns whether the text is on the clipboard (a player is told "Copied" only
    // then); with a browser it is called after this returns, so whatever it touches must
    // still be there.
    static void SetText(const std::string& text, ClipboardDone done);
    // done gets the clipboard's text, or why there is none.
    static void RequestText(ClipboardDone done);

    // The platform's clipboard; nullptr goes back to the one in memory.
    static void Use(std::unique_ptr<ClipboardBackend> backend);
};

}  // namespace engine
