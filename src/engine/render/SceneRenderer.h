#pragma once
// Draws a frame of the scene through a drawing backend: first what the cameras see of
// the 3D scene (sprites and world-space canvases, farther first), then the screen-space
// canvases in their order, then the immediate-mode labels. The game's view keeps its
// portrait shape inside the output (Viewport::Letterbox). Art and text become textures
// at the size they are drawn at; these are cached, and an element whose size changes
// from frame to frame (a scale animation) is served from a few stepped sizes instead of
// being rasterised anew every frame.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiWalk.h"

namespace engine {

class SceneRenderer {
public:
    explicit SceneRenderer(RenderDevice& device);

    void Render(Scene& scene);
    RenderDevice& Device() { return device_; }

    // Art that fills the output around a view of another shape than the portrait one
    // (drawn to cover the whole output, keeping its shape); none leaves plain bars.
    static void SetBackdrop(std::shared_ptr<const Sprite> sprite) { backdrop_ = std::move(sprite); }

    struct Stats {
        int items = 0;        // drawn in the last frame
        int culled = 0;       // left out of the last frame: wholly outside the view
        int rasterised = 0;   // textures made in the last frame
        std::size_t cachedBytes = 0;
        std::size_t textBytes = 0;  // of them, the labels' textures
    };
    const Stats& LastStats() const { return stats_; }
    // Upper bound of the texture caches; the least recently drawn go first. A full frame
    // of the late game draws about 25 MiB of textures at 1080 x 1920.
    static constexpr std::size_t CACHE_BUDGET = 40u << 20;
    // A label's texture not drawn for this many frames goes whatever the budget: a counter
    // leaves a texture behind for every value it showed, and none of them comes back.
    static constexpr std::uint64_t TEXT_KEPT_FRAMES = 300;

    // The font size in output pixels a label was drawn at in the last frame, after any
    // shrinking to fit its box; 0 when it was not drawn. What a reader actually gets.
    int TextSizeDrawn(const void* owner) const;

private:
    struct Cached {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastFrame = 0;
        bool shared = false;  // another size's texture, drawn scaled down (its bytes counted there)
        PixelRect part;       // of a tile made only where it showed (no width: the whole tile)
    };
    // The raster size art asks for, and whether it is its exact drawn size.
    struct Ask {
        int width = 0, height = 0;
        bool exact = false;
    };
    Ask RasterAsk(const DrawItem& item, std::optional<std::pair<int, int>> drawn, bool animating) const;
    void DrawBackdrop(const Viewport& view);
    void DrawScene(Scene& scene, const std::vector<CanvasEntry>& canvases, const Viewport& view);
    void DrawInterface(const std::vector<CanvasEntry>& canvases, const Viewport& view);
    void DrawGui(Scene& scene, const Viewport& view);
    void Draw(const DrawItem& item, const Viewport& view);
    void DrawTextItem(const DrawItem& item, const Viewport& view, const PixelRect* clip);
    void DrawMissing(const Vec2 q[4], Color color, const Viewport& view);
    void DrawQuad(const Texture* texture, const Vec2 q[4], const Rect& uv, Color color, const Viewport& view);
    // The whole pixels an item is drawn at when that is one exact size.
    static std::optional<std::pair<int, int>> DrawnSize(const DrawItem& item, const Viewport& view);
    const Texture* ArtTexture(const DrawItem& item, std::optional<std::pair<int, int>> drawn);
    const Texture* Rasterised(const DrawItem& item, const Ask& ask);
    // Whether the owner's drawn size is still changing (and notes this frame's size).
    bool Animating(const void* owner, std::pair<int, int> size);
    bool WouldAnimate(const void* owner, std::pair<int, int> size) const;
    // Before a pass draws: art asked for at several sizes not made yet is rasterised once,
    // at the largest, and the sizes not much smaller are served from it scaled down.
    void PlanRasters(const DrawList& items, const Viewport& view);
    static constexpr float SHARED_SCALE = 2.f / 3;  // the smallest share of a raster's size it serves
    void DrawTiled(const DrawItem& item, std::pair<int, int> size, const Viewport& view);
    static constexpr int TILE = 512;
    static constexpr int TILED_AREA = 1 << 20;  // pixels drawn, above which art is tiled
    const Texture* TextTexture(const DrawItem& item, int pixelSize, int wrapWidth, int align);
    // The text at the largest size up to pixelSize that fits w x h (rendered pixels).
    const Texture* FittedText(const DrawItem& item, const Texture* t, int pixelSize, float w, float h, int wrap,
                              int* fittedSize = nullptr);
    void Trim();

    RenderDevice& device_;
    std::uint64_t frame_ = 0;
    Stats stats_;
    // Orders cache keys whose strings are held (std::string) or looked up (string_view)
    // alike, so a lookup copies nothing. Comparing the two tuple types directly is not
    // accepted by every compiler and library pair, so both are turned into views first.
    struct ViewLess {
        using is_transparent = void;
        static std::string_view View(const std::string& s) { return s; }
        static std::string_view View(std::string_view s) { return s; }
        template <class T>
        static const T& View(const T& v) {
            return v;
        }
        template <class Tuple>
        static auto Viewed(const Tuple& t) {
            return std::apply([](const auto&... x) { return std::make_tuple(View(x)...); }, t);
        }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Viewed(a) < Viewed(b);
        }
    };
    std::map<std::tuple<std::string, int, int>, Cached, ViewLess> art_;
    std::map<std::tuple<std::string, std::string, int, int, int>, Cached, ViewLess> text_;
    // What each drawing element was last drawn at: an element whose size keeps changing
    // is animating, and one that has just stopped may start again (a figure switching
    // poses), so art is rasterised at its exact size only once it has held it a while.
    struct LastSize {
        std::pair<int, int> size{0, 0};
        std::uint64_t seen = 0;   // the frame it was last drawn in
        std::uint64_t since = 0;  // the frame it took this size (0: settled from the start)
    };
    static constexpr std::uint64_t SETTLE_FRAMES = 30;
    std::map<const void*, LastSize> lastSize_;
    std::size_t bytes_ = 0;
    std::size_t textBytes_ = 0;
    std::map<const void*, std::pair<float, std::uint64_t>> textDrawn_;  // size, frame
    static inline std::shared_ptr<const Sprite> backdrop_;
    // Kept from frame to frame so that a frame reuses their room instead of allocating it.
    DrawList items_;
    std::vector<Camera*> cameras_;
    std::vector<std::pair<SceneObject*, Mat4>> stack_;
    std::vector<std::size_t> order_;
    std::vector<DeviceVertex> vertices_;
    std::string tileKey_;
    struct Planned {
        const Sprite* sprite;
        Ask ask;
    };
    std::vector<Planned> planned_;
    // This pass's sizes served from a larger raster, sorted by sprite and size asked (a
    // vector: planning a frame allocates nothing once it has the room).
    struct Served {
        std::tuple<const Sprite*, int, int> asked;
        Ask by;
        bool operator<(const Served& o) const { return asked < o.asked; }
    };
    std::vector<Served> servedBy_;
    const Ask* ServedBy(const Sprite* sprite, int w, int h) const;
};

}  // namespace engine
