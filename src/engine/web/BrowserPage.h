#pragma once
// The web page the game runs in, when it runs in a browser (elsewhere every call does
// nothing). The page keeps the save folder in memory and copies it to the browser's
// IndexedDB: at least once a second on its own timer, and at once when asked here.
namespace engine {

class BrowserPage {
public:
    // Copies the save folder to IndexedDB soon, without waiting (after what a player did).
    static void RequestSync();
    // Queues the copy of the save folder's files in one IndexedDB transaction before
    // returning: for a page that is being hidden or unloaded and gets no further turns.
    static void FlushNow();
    // Makes a JSON object the page's published game state (window.gameState), which the
    // page's own scripts and browser tests read.
    static void Publish(const char* json);
    // The game stopped and cannot go on in this page: shows why over the canvas.
    static void ShowStopped(const char* message);
};

}  // namespace engine
