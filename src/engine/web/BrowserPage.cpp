#include "engine/web/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page script (page.js) defines these on Module; a page without them (a test page)
// simply has nothing to do.
EM_JS(void, browser_request_sync, (), { if (Module.persist) Module.persist(); });
EM_JS(void, browser_flush_now, (), { if (Module.flushNow) Module.flushNow(); });
EM_JS(void, browser_publish, (const char* json), {
    try { window.gameState = JSON.parse(UTF8ToString(json)); } catch (e) { console.error('gameState: ' + e); }
    if (Module.onGameState && window.gameState) Module.onGameState(window.gameState);
});
EM_JS(void, browser_show_stopped, (const char* message), {
    if (Module.showStopped) Module.showStopped(UTF8ToString(message));
});

namespace engine {
void BrowserPage::RequestSync() { browser_request_sync(); }
void BrowserPage::FlushNow() { browser_flush_now(); }
void BrowserPage::Publish(const char* json) { browser_publish(json); }
void BrowserPage::ShowStopped(const char* message) { browser_show_stopped(message); }
}  // namespace engine

#else

namespace engine {
void BrowserPage::RequestSync() {}
void BrowserPage::FlushNow() {}
void BrowserPage::Publish(const char*) {}
void BrowserPage::ShowStopped(const char*) {}
}  // namespace engine

#endif
