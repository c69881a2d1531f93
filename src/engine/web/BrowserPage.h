#pragma once
// The web page the game runs in, when it runs in a browser (elsewhere every call does
// nothing, and the questions answer as a desktop would). The page keeps the save folder in memory and copies it to the browser's
// IndexedDB: at least once a second on its own timer, and at once when asked here.
#include <string>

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

    // The page's own back (a phone's back key pops the page's history) leaves the game if
    // it comes again within this many seconds; a later one is the game's again.
    static void LeaveOnNextBack(double seconds);
    // Whether the player has a keyboard: the page has a fine pointer (a mouse), or has seen
    // a key pressed. A phone's touch screen alone has none.
    static bool HasKeyboard();
    // Outside a browser the player is taken to have a keyboard; a test of what a phone
    // shows says otherwise here (the browser asks the page, and ignores this).
    static void AssumeKeyboard(bool keyboard);
    // A buzz of the phone, where the browser can (navigator.vibrate).
    static void Vibrate(int milliseconds);
    // The query of the page's address without its "?" (empty when there is none).
    static std::string Query();
    // Asks the page for the package it holds back until the game draws (the sounds): it
    // puts the files under /assets and then calls idlefactory_sounds_arrived. Asking again
    // while it comes, or once it has, does nothing.
    static void FetchLateSounds();
};

}  // namespace engine
