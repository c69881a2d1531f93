#include "engine/web/BrowserRasters.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/resources/RasterCache.h"

namespace {

// The page's module is named after its content by the site's build, so its name tells one
// build's rasteriser and art from another's. Writes at most size bytes with the zero.
EM_JS(int, browser_module_name, (char* out, int size), {
    var link = document.querySelector("link[href$='.wasm']");
    var name = (link && link.getAttribute("href")) || "";
    if (size > 0) stringToUTF8(name, out, size);
    return lengthBytesUTF8(name);
});
// What the page read of the last visit's art before the game started (page.js), handed
// over once; and what this visit leaves for the next.
EM_JS(int, browser_kept_rasters_size, (), { return Module.keptRasters ? Module.keptRasters.length : 0; });
EM_JS(void, browser_take_kept_rasters, (char* out), {
    if (Module.keptRasters) HEAPU8.set(Module.keptRasters, out);
    Module.keptRasters = null;
});
EM_JS(void, browser_keep_rasters, (const char* data, int size), {
    if (Module.keepRasters) Module.keepRasters(HEAPU8.slice(data, data + size));
});

// A phone screen's first frames need a few tens of megabytes of pixels at most; a bound
// keeps an odd screen (a huge window) from storing more.
constexpr std::size_t kMaxBytes = 48u << 20;

std::unique_ptr<engine::RasterCache> g_cache;

std::string ModuleName() {
    std::string name(static_cast<std::size_t>(browser_module_name(nullptr, 0)), '\0');
    browser_module_name(name.data(), static_cast<int>(name.size()) + 1);
    return name;
}

}  // namespace

namespace engine {

void BrowserRasters::Open() {
    std::string build = ModuleName();
    // An unnamed module (a page of another kind) gives no way to tell builds apart.
    if (build.empty()) return;
    g_cache = std::make_unique<RasterCache>(build, kMaxBytes);
    std::string kept(static_cast<std::size_t>(browser_kept_rasters_size()), '\0');
    browser_take_kept_rasters(kept.data());
    std::string why;
    if (kept.empty())
        Log::Info("Raster cache: none kept yet");
    else if (g_cache->Read(std::move(kept), why))
        Log::Info(fmt::format("Raster cache: {} pieces of art kept from the last visit ({} left out)", g_cache->Entries(),
                              g_cache->Skipped()));
    else
        Log::Info("Raster cache not used: " + why);
    RasterCache::Use(g_cache.get());
}

void BrowserRasters::Keep() {
    if (!g_cache) return;
    RasterCache::Use(nullptr);
    if (g_cache->Changed()) {
        std::string bytes = g_cache->Write();
        browser_keep_rasters(bytes.data(), static_cast<int>(bytes.size()));
    }
    g_cache.reset();
}

}  // namespace engine

#else

namespace engine {
void BrowserRasters::Open() {}
void BrowserRasters::Keep() {}
}  // namespace engine

#endif
