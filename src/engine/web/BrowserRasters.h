#pragma once
// The raster cache of the browser build: the art a visit rasterised, kept for the next one
// in the page's IndexedDB, in a folder of its own beside the save folder (page.js fills it
// before the game starts and copies it back). A phone's returning visit then copies its
// first frame's art instead of rasterising it again. Elsewhere both calls do nothing.
namespace engine {

class BrowserRasters {
public:
    // Before the first frame: reads what an earlier visit of this build left, and lets the
    // drawing backend use it (and keep what it rasterises anew).
    static void Open();
    // Once the start is drawn: writes the file again if the start rasterised art it did not
    // have, asks the page to store it, and frees the cache's memory.
    static void Keep();
};

}  // namespace engine
