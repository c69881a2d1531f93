/*
 * Loads SVG sprites and rewrites their opening tag so that they rasterise at a wanted size. Load
 * locates the file, consults a shared cache, and on a miss reads the text and measures it with
 * SvgSize; text without a usable size gives no sprite. SvgRegion starts from that same size and
 * swaps the tag's sizing attributes for new ones, leaving the drawing itself untouched. The tag is
 * handled by plain text search, not by an XML parser.
 */
#include "engine/resources/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Keyed by the located file, so an overlay's copy and the root's copy of one sprite are separate
// entries.
std::map<std::filesystem::path, std::shared_ptr<Sprite>>& Cache() {
    static std::map<std::filesystem::path, std::shared_ptr<Sprite>> cache;
    return cache;
}

// Where attribute `name` stands in the tag text: the whole `name="..."` and the value
// between its quotes (single or double).
struct AttributeSpan {
    std::size_t begin, end, valueBegin, valueEnd;
};
std::optional<AttributeSpan> FindAttribute(std::string_view tag, std::string_view name) {
    auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // A match must begin a word: searching "width" in stroke-width="2" width="40" passes over
        // the first, which follows a hyphen, and finds the second.
        bool startsWord = pos == 0 || space(tag[pos - 1]);
        std::size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (startsWord && eq < tag.size() && tag[eq] == '=') {
            std::size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ') ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                // Only the same kind of quote closes the value, so a double-quoted value may
                // contain single quotes.
                std::size_t end = tag.find(tag[q], q + 1);
                if (end != std::string_view::npos) return AttributeSpan{pos, end + 1, q + 1, end};
            }
        }
        // Steps past the rejected match so that the search moves on; this needs a name that is not
        // empty.
        pos += name.size();
    }
    return std::nullopt;
}

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
    auto at = FindAttribute(tag, name);
    if (!at) return std::nullopt;
    return std::string(tag.substr(at->valueBegin, at->valueEnd - at->valueBegin));
}

// A size art can be rasterised at: "nan", "inf" and absurd sizes are no size at all.
bool UsableSize(float v) { return std::isfinite(v) && v > 0 && v <= 100000.f; }

// A length such as "120", "120px" or "120.5"; percentages and other units do not count.
std::optional<float> Length(const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || !UsableSize(v)) return std::nullopt;
    // Whatever follows the number must be nothing or exactly "px": "50%" and "120 px" are both
    // refused.
    std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

// Removes every `name="..."` attribute from the tag text.
void EraseAttribute(std::string& tag, std::string_view name) {
    while (auto at = FindAttribute(tag, name)) tag.erase(at->begin, at->end - at->begin);
}

}  // namespace

std::optional<std::string> Sprites::SvgAtSize(std::string_view svg, int width, int height) {
    return SvgRegion(svg, width, height, 0, 0, width, height);
}

std::optional<std::string> Sprites::SvgRegion(std::string_view svg, int fullWidth, int fullHeight, int x, int y, int width,
                                              int height) {
    if (width <= 0 || height <= 0 || fullWidth <= 0 || fullHeight <= 0) return std::nullopt;
    std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // Required even when a viewBox is present, so a document that SvgSize cannot measure is
    // refused here too.
    auto natural = SvgSize(svg);
    if (!natural) return std::nullopt;
    // The 4 is the length of "<svg"; the search for '>' began at that text, which holds none, so
    // the length cannot go below zero.
    std::string tag(svg.substr(open + 4, close - open - 4));
    // The drawing's own coordinates stay what they were: its viewBox, else its size.
    float box[4] = {0, 0, natural->x, natural->y};
    if (auto given = Attribute(tag, "viewBox")) {
        const char* p = given->c_str();
        for (float& v : box) {
            char* end = nullptr;
            v = std::strtof(p, &end);
            // Fewer than four numbers: the whole request fails rather than falling back to the
            // natural size.
            if (end == p) return std::nullopt;
            p = end;
            while (*p == ' ' || *p == ',') ++p;
        }
    }
    // The part, in the drawing's own coordinates.
    const float kx = box[2] / static_cast<float>(fullWidth), ky = box[3] / static_cast<float>(fullHeight);
    std::string region = fmt::format("{} {} {} {}", box[0] + static_cast<float>(x) * kx, box[1] + static_cast<float>(y) * ky,
                                     static_cast<float>(width) * kx, static_cast<float>(height) * ky);
    // The old values must go first, since XML does not allow an attribute twice in one tag.
    for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) EraseAttribute(tag, name);
    bool selfClosing = !tag.empty() && tag.back() == '/';
    // The slash of a self-closing tag has to stay last, so it is taken off here and put back after
    // the new attributes.
    if (selfClosing) tag.pop_back();
    std::string out;
    out.reserve(svg.size() + 96);
    out.append(svg.substr(0, open + 4));
    out.append(tag);
    // "none" lets the two axes scale separately; otherwise a part of another shape would be fitted
    // with margins instead of filling the image.
    out.append(fmt::format(" width=\"{}\" height=\"{}\" viewBox=\"{}\" preserveAspectRatio=\"none\"", width, height, region));
    if (selfClosing) out.push_back('/');
    // Resumes at the '>' itself, which closes the rewritten tag.
    out.append(svg.substr(close));
    return out;
}

std::optional<Vec2> Sprites::SvgSize(std::string_view svg) {
    std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = svg.substr(open + 4, close - open - 4);
    auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
    // Both must be usable, or the viewBox decides: width="100%" height="100%" viewBox="0 0 24 24"
    // measures 24 x 24.
    if (w && h) {
        auto lw = Length(*w), lh = Length(*h);
        if (lw && lh) return Vec2{*lw, *lh};
    }
    if (auto box = Attribute(tag, "viewBox")) {
        float v[4] = {0, 0, 0, 0};
        const char* p = box->c_str();
        for (float& x : v) {
            char* end = nullptr;
            x = std::strtof(p, &end);
            if (end == p) return std::nullopt;
            p = end;
            while (*p == ' ' || *p == ',') ++p;
        }
        if (UsableSize(v[2]) && UsableSize(v[3])) return Vec2{v[2], v[3]};
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> Sprites::Load(std::string_view pack, std::string_view name) {
    std::string path = fmt::format("Atlas/{}/{}", pack, name);
    // Sprite files always carry their extension: one file check per sprite, not two (a
    // phone browser's start locates some four hundred of them).
    auto file = Resources::Locate(path + ".svg", {});
    if (!file) return nullptr;
    auto& cache = Cache();
    // The file is located on every call, even for a cached sprite, because the located path is the
    // key. Failures are not stored, so a missing sprite is looked for again next time.
    if (auto it = cache.find(*file); it != cache.end()) return it->second;
    auto text = Resources::ReadFile(*file);
    if (!text) return nullptr;
    auto size = SvgSize(*text);
    if (!size) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->pack = std::string(pack);
    sprite->name = std::string(name);
    sprite->resourcePath = path;
    sprite->svg = std::move(*text);
    sprite->size = *size;
    // Every later caller gets this same object, so a change made through one pointer shows in all
    // of them.
    cache[*file] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprites::LoadRef(std::string_view ref) {
    // Splits at the first slash, so the name may hold more: "UI/icons/coin" is pack "UI", name
    // "icons/coin".
    std::size_t slash = ref.find('/');
    if (slash == std::string_view::npos) return nullptr;
    return Load(ref.substr(0, slash), ref.substr(slash + 1));
}

std::string Sprites::MissingMessage(std::string_view pack, std::string_view name) {
    std::string msg = "Load_UISprite: sprite = Atlas/";
    msg.append(pack).append("/").append(name).append(", failed!");
    return msg;
}

// Sprites still held elsewhere live on; the next Load reads the file afresh into a new object.
void Sprites::ClearCache() { Cache().clear(); }

std::optional<std::filesystem::path> Fonts::Locate(std::string_view name) {
    std::string path = "fonts/";
    path.append(name);
    return Resources::Locate(path, {".ttf", ".otf"});
}

std::string Fonts::MissingMessage(std::string_view name) {
    std::string msg = "Load_Font: font = fonts/";
    msg.append(name).append(", failed!");
    return msg;
}

}  // namespace engine
