#pragma once
// Sprites are vector art: SVG files at assets/Atlas/{pack}/{name}.svg. A sprite keeps the
// file's text and its natural size; the renderer rasterises it at the size it is drawn
// at. Fonts are TrueType files at assets/fonts/{name}.ttf.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

struct Sprite {
    std::string pack;          // "UI"
    std::string name;          // "coin_02"
    std::string resourcePath;  // "Atlas/UI/coin_02"
    std::string svg;           // the file's text
    Vec2 size;                 // natural size in pixels (the SVG's width and height)
};

class Sprites {
public:
    // "Atlas/" + pack + "/" + name, or nothing when there is no such readable SVG file.
    static std::shared_ptr<Sprite> Load(std::string_view pack, std::string_view name);
    // "pack/name" as templates write it.
    static std::shared_ptr<Sprite> LoadRef(std::string_view packSlashName);
    // The loader's report of a missing sprite: "Load_UISprite: sprite = " + path + ", failed!".
    static std::string MissingMessage(std::string_view pack, std::string_view name);
    // The width and height of an SVG document (its width/height attributes, else its
    // viewBox); nothing when it declares neither, or only sizes that are not finite
    // positive lengths ("nan", "inf", 0).
    static std::optional<Vec2> SvgSize(std::string_view svg);
    // The same document declared at exactly width x height pixels, its drawing stretched
    // to fill them (so that rasterising it gives an image of that size, nothing to scale
    // when drawn). Nothing when the document has no size to start from.
    static std::optional<std::string> SvgAtSize(std::string_view svg, int width, int height);
    // The part x, y, width x height (pixels from the top left) of the document stretched
    // to fullWidth x fullHeight, as a document of that part's size.
    static std::optional<std::string> SvgRegion(std::string_view svg, int fullWidth, int fullHeight, int x, int y,
                                                int width, int height);
    static void ClearCache();
};

class Fonts {
public:
    static constexpr const char* DEFAULT_FONT = "DejaVuSans";
    // The file of a font by name ("DejaVuSans-Bold"), or nothing when it is missing.
    static std::optional<std::filesystem::path> Locate(std::string_view name);
    static std::string MissingMessage(std::string_view name);
};

}  // namespace engine
