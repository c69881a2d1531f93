/*
 * Connects the game to the page around it, with two builds of the same static methods. Under
 * Emscripten each call that has something to do there goes through a small JavaScript function to
 * a hook on Module or to a browser API. Elsewhere the methods are empty or give fixed answers,
 * apart from the keyboard flag, which can be set.
 */
#include "engine/web/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page script (page.js) defines these on Module; a page without them (a test page)
// simply has nothing to do.
EM_JS(void, browser_request_sync, (), { if (Module.persist) Module.persist(); });
EM_JS(void, browser_flush_now, (), { if (Module.flushNow) Module.flushNow(); });
// JSON that does not parse is reported on the console and leaves the earlier window.gameState in
// place.
EM_JS(void, browser_publish, (const char* json), {
    try { window.gameState = JSON.parse(UTF8ToString(json)); } catch (e) { console.error('gameState: ' + e); }
    if (Module.onGameState && window.gameState) Module.onGameState(window.gameState);
});
EM_JS(void, browser_show_stopped, (const char* message), {
    if (Module.showStopped) Module.showStopped(UTF8ToString(message));
});

EM_JS(void, browser_leave_on_next_back, (double seconds), {
    if (Module.leaveOnNextBack) Module.leaveOnNextBack(seconds);
});
// Answers 1 once a key was seen, or when the main pointer is not coarse; a browser without
// matchMedia counts as having a keyboard.
EM_JS(int, browser_has_keyboard, (), {
    return Module.keyboardSeen || !(window.matchMedia && matchMedia('(pointer: coarse)').matches) ? 1 : 0;
});
// An exception from the browser is dropped, since a missing buzz must not stop the game.
EM_JS(void, browser_vibrate, (int milliseconds), {
    try { if (navigator.vibrate) navigator.vibrate(milliseconds); } catch (e) {}
});
// Writes at most size bytes with the terminating zero; returns the length it needs.
EM_JS(int, browser_query, (char* out, int size), {
    var q = location.search;
    if (q.charAt(0) === '?') q = q.substring(1);
    if (size > 0) stringToUTF8(q, out, size);
    return lengthBytesUTF8(q);
});

EM_JS(void, browser_fetch_late_sounds, (), { if (Module.fetchLateSounds) Module.fetchLateSounds(); });

namespace engine {
void BrowserPage::FetchLateSounds() { browser_fetch_late_sounds(); }
void BrowserPage::LeaveOnNextBack(double seconds) { browser_leave_on_next_back(seconds); }
bool BrowserPage::HasKeyboard() { return browser_has_keyboard() != 0; }
void BrowserPage::AssumeKeyboard(bool) {}
void BrowserPage::Vibrate(int milliseconds) { browser_vibrate(milliseconds); }
std::string BrowserPage::Query() {
    // The first call, with size 0, writes nothing and only measures. For "a=1" it returns 3, and
    // the second call passes 4 so that the terminating zero fits; it lands on the string's own
    // terminator.
    std::string q(static_cast<std::size_t>(browser_query(nullptr, 0)), '\0');
    browser_query(q.data(), static_cast<int>(q.size()) + 1);
    return q;
}
void BrowserPage::RequestSync() { browser_request_sync(); }
void BrowserPage::FlushNow() { browser_flush_now(); }
void BrowserPage::Publish(const char* json) { browser_publish(json); }
void BrowserPage::ShowStopped(const char* message) { browser_show_stopped(message); }
}  // namespace engine

#else

namespace engine {
void BrowserPage::FetchLateSounds() {}
void BrowserPage::LeaveOnNextBack(double) {}
namespace {
// Shared by the whole process, so a test that sets it to false has to set it back for the ones
// after it.
bool g_keyboard = true;
}
bool BrowserPage::HasKeyboard() { return g_keyboard; }
void BrowserPage::AssumeKeyboard(bool keyboard) { g_keyboard = keyboard; }
void BrowserPage::Vibrate(int) {}
std::string BrowserPage::Query() { return {}; }
void BrowserPage::RequestSync() {}
void BrowserPage::FlushNow() {}
void BrowserPage::Publish(const char*) {}
void BrowserPage::ShowStopped(const char*) {}
}  // namespace engine

#endif
