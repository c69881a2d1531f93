#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <fmt/format.h>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

constexpr Color kBars{0.02f, 0.02f, 0.03f, 1};
constexpr Color kNoCamera{0.f, 0.f, 0.f, 1};

Vec2 ToDevice(Vec2 p, const Viewport& v) {
    return {static_cast<float>(v.x) + p.x, static_cast<float>(v.y) + static_cast<float>(v.height) - p.y};
}

// Within a pixel of a rectangle (art in a perspective that hardly tilts it): drawn as the
// rectangle halfway between its edges, so no edge moves by more than half a pixel, and
// the rectangle copy is many times cheaper than textured triangles in software.
bool AxisAligned(const Vec2 q[4]) {
    constexpr float kSlack = 1.f;
    return std::fabs(q[0].y - q[1].y) <= kSlack && std::fabs(q[0].x - q[3].x) <= kSlack &&
           std::fabs(q[2].x - q[1].x) <= kSlack && std::fabs(q[2].y - q[3].y) <= kSlack && q[1].x > q[0].x &&
           q[3].y > q[0].y;
}

// The output rectangle of an axis-aligned quad (x, y: its top-left corner).
Rect DeviceRect(const Vec2 q[4], const Viewport& view) {
    Vec2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = ToDevice(q[i], view);
    float left = (d[0].x + d[3].x) / 2, right = (d[1].x + d[2].x) / 2;
    float top = (d[2].y + d[3].y) / 2, bottom = (d[0].y + d[1].y) / 2;
    return {left, top, right - left, bottom - top};
}

int Align(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

// The raster size for art whose size keeps changing: steps of a quarter octave.
int Stepped(int pixels, int perOctave = 4) {
    if (pixels <= 8) return 8;
    double step = std::ceil(std::log2(static_cast<double>(pixels)) * perOctave - 1e-9) / perOctave;
    return static_cast<int>(std::ceil(std::pow(2.0, step) - 1e-6));
}

// Text sizes a scale animation passes through share a few renders: an eighth of an
// octave apart (at most 9 % larger than drawn, then scaled down).
int SteppedTextSize(int pixels) { return pixels <= 12 ? pixels : Stepped(pixels, 8); }

}  // namespace

SceneRenderer::SceneRenderer(RenderDevice& device) : device_(device) {}

void SceneRenderer::Render(Scene& scene) {
    ++frame_;
    stats_ = {};
    Layout::Run(scene);
    Viewport view = Viewport::Letterbox(device_.Width(), device_.Height());
    device_.BeginFrame(kBars);
    DrawBackdrop(view);
    // Drawing changes nothing in the scene, so one walk finds the canvases for both passes.
    const std::vector<CanvasEntry> canvases = CollectCanvases(scene);
    DrawScene(scene, canvases, view);
    DrawInterface(canvases, view);
    DrawGui(scene, view);
    device_.SetClip(nullptr);
    device_.EndFrame();
    Trim();
    stats_.cachedBytes = bytes_;
    stats_.textBytes = textBytes_;
}

void SceneRenderer::DrawBackdrop(const Viewport& view) {
    if (!backdrop_ || backdrop_->size.x <= 0 || backdrop_->size.y <= 0) return;
    const float ow = static_cast<float>(device_.Width()), oh = static_cast<float>(device_.Height());
    if (view.width >= device_.Width() && view.height >= device_.Height()) return;  // no bars to fill
    const float k = std::max(ow / backdrop_->size.x, oh / backdrop_->size.y);
    DrawItem item;
    item.kind = DrawItem::Kind::Art;
    item.sprite = backdrop_.get();
    item.rasterWidth = static_cast<int>(std::lround(backdrop_->size.x * k));
    item.rasterHeight = static_cast<int>(std::lround(backdrop_->size.y * k));
    const Texture* t = ArtTexture(item, std::make_pair(item.rasterWidth, item.rasterHeight));
    if (!t) return;
    const float w = backdrop_->size.x * k, h = backdrop_->size.y * k;
    device_.DrawRect(t, {(ow - w) / 2, (oh - h) / 2, w, h}, {0, 0, 1, 1}, Color::White());
    // A dark rim frames the view, as the outlines frame the game's own art.
    const float rim = std::max(3.f, static_cast<float>(std::min(view.width, view.height)) / 180);
    const float x = static_cast<float>(view.x), y = static_cast<float>(view.y);
    const float vw = static_cast<float>(view.width), vh = static_cast<float>(view.height);
    const Color edge{0.29f, 0.17f, 0.16f, 1};
    device_.DrawRect(nullptr, {x - rim, y - rim, vw + 2 * rim, rim}, {0, 0, 1, 1}, edge);
    device_.DrawRect(nullptr, {x - rim, y + vh, vw + 2 * rim, rim}, {0, 0, 1, 1}, edge);
    device_.DrawRect(nullptr, {x - rim, y, rim, vh}, {0, 0, 1, 1}, edge);
    device_.DrawRect(nullptr, {x + vw, y, rim, vh}, {0, 0, 1, 1}, edge);
}

void SceneRenderer::DrawScene(Scene& scene, const std::vector<CanvasEntry>& canvases, const Viewport& view) {
    std::vector<Camera*>& cameras = cameras_;
    cameras.clear();
    for (Camera* c : Camera::All())
        if (c->enabled && c->gameObject() && c->gameObject()->ActiveInHierarchy()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Rect whole{static_cast<float>(view.x), static_cast<float>(view.y), static_cast<float>(view.width),
               static_cast<float>(view.height)};
    if (cameras.empty()) device_.DrawRect(nullptr, whole, {0, 0, 1, 1}, kNoCamera);

    const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
    for (Camera* cam : cameras) {
        if (cam->clearColor) device_.DrawRect(nullptr, whole, {0, 0, 1, 1}, cam->backgroundColor);
        ScreenProjection proj = ScreenProjection::ForCamera(*cam, w, h);
        DrawList& items = items_;
        items.clear();
        auto seen = [cam](const SceneObject& o) { return (cam->cullingMask >> (o.layer & 31)) & 1u; };
        // Sprites and particles outside canvases.
        auto& stack = stack_;
        stack.clear();
        for (auto it = scene.Roots().rbegin(); it != scene.Roots().rend(); ++it)
            stack.emplace_back(it->get(), (*it)->LocalMatrix());
        while (!stack.empty()) {
            auto [o, world] = stack.back();
            stack.pop_back();
            if (!o->ActiveSelf() || o->GetComponent<Canvas>()) continue;
            if (seen(*o)) {
                for (auto& c : o->Components())
                    if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && !dynamic_cast<const Graphic*>(d)) {
                        DrawContext ctx;
                        ctx.projection = &proj;
                        ctx.world = world;
                        ctx.out = &items;
                        d->Populate(ctx);
                    }
            }
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
                stack.emplace_back(it->get(), world * (*it)->LocalMatrix());
        }
        // World-space canvases sort as a whole, at the depth of their centre.
        for (const CanvasEntry& e : canvases) {
            if (e.screenSpace || !seen(*e.canvas->gameObject())) continue;
            float depth = proj.view.TransformPoint(e.start.world.Translation()).z;
            if (!proj.orthographic && depth <= proj.nearClip) continue;
            std::size_t first = items.size();
            WalkCanvas(e, proj, [&](const UiNode& n) {
                for (auto& c : n.object->Components())
                    if (auto* d = dynamic_cast<const Drawable*>(c.get())) {
                        DrawContext ctx;
                        ctx.projection = &proj;
                        ctx.world = n.world;
                        ctx.alpha = n.alpha;
                        ctx.out = &items;
                        d->Populate(ctx);
                    }
            });
            for (std::size_t i = first; i < items.size(); ++i) {
                items[i].depth = depth;
                items[i].sortingOrder = e.canvas->sortingOrder;
            }
        }
        std::vector<std::size_t>& order = order_;
        order.resize(items.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Ties keep the order of drawing, as a stable sort would, without its buffer.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (items[a].depth != items[b].depth) return items[a].depth > items[b].depth;
            if (items[a].sortingOrder != items[b].sortingOrder) return items[a].sortingOrder < items[b].sortingOrder;
            return a < b;
        });
        PlanRasters(items, view);
        for (std::size_t i : order) Draw(items[i], view);
    }
}

void SceneRenderer::DrawInterface(const std::vector<CanvasEntry>& canvases, const Viewport& view) {
    ScreenProjection proj = ScreenProjection::Interface(static_cast<float>(view.width), static_cast<float>(view.height));
    DrawList& items = items_;
    items.clear();
    for (const CanvasEntry& e : canvases) {
        if (!e.screenSpace) continue;
        WalkCanvas(e, proj, [&](const UiNode& n) {
            const Mask* mask = n.object->GetComponent<Mask>();
            for (auto& c : n.object->Components()) {
                auto* d = dynamic_cast<const Drawable*>(c.get());
                if (!d) continue;
                if (mask && !mask->showMaskGraphic && dynamic_cast<const Graphic*>(d)) continue;
                DrawContext ctx;
                ctx.projection = &proj;
                ctx.world = n.world;
                ctx.alpha = n.alpha;
                ctx.clip = n.clip;
                ctx.out = &items;
                d->Populate(ctx);
            }
        });
    }
    PlanRasters(items, view);
    for (const DrawItem& item : items) Draw(item, view);
}

void SceneRenderer::DrawGui(Scene& scene, const Viewport& view) {
    Gui::Take();
    scene.Gui();
    // Labels are placed in the game's screen pixels; a screenshot of another size scales them.
    float k = static_cast<float>(view.height) / static_cast<float>(std::max(1, Screen::Height()));
    device_.SetClip(nullptr);
    for (const GuiLabel& l : Gui::Take()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = l.text;
        item.font = Fonts::DEFAULT_FONT;
        item.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(l.fontSize) * k)));
        item.alignment = TextAnchor::UpperLeft;
        item.wrap = false;
        item.color = l.color;
        float x0 = l.rect.x * k, x1 = (l.rect.x + l.rect.width) * k;
        float top = static_cast<float>(view.height) - l.rect.y * k, bottom = top - l.rect.height * k;
        item.quad[0] = {x0, bottom};
        item.quad[1] = {x1, bottom};
        item.quad[2] = {x1, top};
        item.quad[3] = {x0, top};
        Draw(item, view);
    }
}

void SceneRenderer::DrawQuad(const Texture* texture, const Vec2 q[4], const Rect& uv, Color color, const Viewport& view) {
    if (AxisAligned(q)) {
        device_.DrawRect(texture, DeviceRect(q, view), uv, color);
        return;
    }
    Vec2 d[4];
    for (int i = 0; i < 4; ++i) d[i] = ToDevice(q[i], view);
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    DeviceVertex v[6] = {{d[0].x, d[0].y, u0, v1}, {d[1].x, d[1].y, u1, v1}, {d[2].x, d[2].y, u1, v0},
                         {d[0].x, d[0].y, u0, v1}, {d[2].x, d[2].y, u1, v0}, {d[3].x, d[3].y, u0, v0}};
    device_.DrawTriangles(texture, v, 6, color);
}

void SceneRenderer::DrawMissing(const Vec2 q[4], Color color, const Viewport& view) {
    // A soft magenta card with a darker frame: plainly missing art, without shouting.
    Color fill{0.93f, 0.45f, 0.75f, 0.55f * color.a};
    Color edge{0.6f, 0.1f, 0.45f, 0.9f * color.a};
    DrawQuad(nullptr, q, {0, 0, 1, 1}, fill, view);
    float w = (q[1] - q[0]).Length(), h = (q[3] - q[0]).Length();
    if (w <= 0 || h <= 0) return;
    float t = std::max(2.f, std::min(w, h) * 0.05f);
    Vec2 ex = (q[1] - q[0]) * (1 / w), ey = (q[3] - q[0]) * (1 / h);
    auto band = [&](Vec2 origin, Vec2 a, Vec2 b) {
        Vec2 c[4] = {origin, origin + a, origin + a + b, origin + b};
        DrawQuad(nullptr, c, {0, 0, 1, 1}, edge, view);
    };
    band(q[0], ex * w, ey * t);
    band(q[3] - ey * t, ex * w, ey * t);
    band(q[0], ex * t, ey * h);
    band(q[1] - ex * t, ex * t, ey * h);
}

namespace {

// Whether anything of the item can land inside the view (w x h pixels): what lies wholly
// outside is neither rasterised nor drawn.
bool MayShow(const DrawItem& item, float w, float h) {
    if (item.kind == DrawItem::Kind::Text) return true;  // a line may run past its box
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto add = [&](Vec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    };
    if (item.isQuad)
        for (const Vec2& p : item.quad) add(p);
    else
        for (const auto& t : item.triangles) add(t.position);
    if (x0 > x1) return false;
    return x1 >= 0 && y1 >= 0 && x0 <= w && y0 <= h;
}

}  // namespace

void SceneRenderer::Draw(const DrawItem& item, const Viewport& view) {
    if (item.coverOutput && item.kind == DrawItem::Kind::Solid && !item.clip) {
        ++stats_.items;
        device_.SetClip(nullptr);
        device_.DrawRect(nullptr, {0, 0, static_cast<float>(device_.Width()), static_cast<float>(device_.Height())},
                         {0, 0, 1, 1}, item.color);
        return;
    }
    if (!MayShow(item, static_cast<float>(view.width), static_cast<float>(view.height))) {
        ++stats_.culled;
        return;
    }
    ++stats_.items;
    PixelRect clip;
    const PixelRect* clipPtr = nullptr;
    if (item.clip) {
        const Rect& c = *item.clip;
        clip = {view.x + static_cast<int>(std::floor(c.x)), view.y + view.height - static_cast<int>(std::ceil(c.YMax())),
                static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
        if (clip.width <= 0 || clip.height <= 0) return;
        clipPtr = &clip;
    }
    // Beside a view of another shape the backdrop shows: nothing of the view runs into it.
    PixelRect whole{view.x, view.y, view.width, view.height};
    if (!clipPtr && (view.width < device_.Width() || view.height < device_.Height())) clipPtr = &whole;
    device_.SetClip(clipPtr);
    switch (item.kind) {
        case DrawItem::Kind::Solid:
            if (item.isQuad) {
                DrawQuad(nullptr, item.quad, item.uv, item.color, view);
            } else {
                std::vector<DeviceVertex>& v = vertices_;
                v.clear();
                for (const auto& t : item.triangles) {
                    Vec2 d = ToDevice(t.position, view);
                    v.push_back({d.x, d.y, t.uv.x, t.uv.y});
                }
                device_.DrawTriangles(nullptr, v.data(), static_cast<int>(v.size()), item.color);
            }
            break;
        case DrawItem::Kind::Missing:
            if (item.isQuad) DrawMissing(item.quad, item.color, view);
            break;
        case DrawItem::Kind::Art: {
            auto drawn = DrawnSize(item, view);
            if (drawn && item.sprite && item.owner && drawn->first * drawn->second > TILED_AREA &&
                !Animating(item.owner, *drawn)) {
                DrawTiled(item, *drawn, view);
                break;
            }
            const Texture* t = ArtTexture(item, drawn);
            if (!t) {
                if (item.isQuad) DrawMissing(item.quad, item.color, view);
                break;
            }
            if (item.isQuad) {
                DrawQuad(t, item.quad, item.uv, item.color, view);
            } else {
                std::vector<DeviceVertex>& v = vertices_;
                v.clear();
                for (const auto& tr : item.triangles) {
                    Vec2 d = ToDevice(tr.position, view);
                    v.push_back({d.x, d.y, tr.uv.x, tr.uv.y});
                }
                // Triangles carry no tint in every backend, so the colour goes on the vertices.
                device_.DrawTriangles(t, v.data(), static_cast<int>(v.size()), item.color);
            }
            break;
        }
        case DrawItem::Kind::Text: DrawTextItem(item, view, clipPtr); break;
    }
}

void SceneRenderer::DrawTextItem(const DrawItem& item, const Viewport& view, const PixelRect*) {
    const Vec2* q = item.quad;
    float w = (q[1] - q[0]).Length(), h = (q[3] - q[0]).Length();
    // A label whose size changed since the last frame is animating: it is rendered at a
    // stepped size and drawn scaled, so a scale animation reuses a few renders.
    int pixelSize = item.pixelSize;
    if (item.owner) {
        LastSize& last = lastSize_[item.owner];
        bool animating = last.seen + 1 >= frame_ && last.seen != 0 && last.size.first != item.pixelSize;
        if (last.size.first != item.pixelSize) last.since = frame_;
        last.size = {item.pixelSize, 0};
        last.seen = frame_;
        if (animating) pixelSize = SteppedTextSize(item.pixelSize);
    }
    const float k = static_cast<float>(item.pixelSize) / static_cast<float>(pixelSize);  // drawn / rendered
    int wrap = item.wrap && w >= 1 ? static_cast<int>(std::lround(w / k)) : 0;
    const Texture* t = TextTexture(item, pixelSize, wrap, Align(item.alignment));
    if (!t) return;
    int fitted = pixelSize;
    if (item.shrinkToFit) t = FittedText(item, t, pixelSize, w / k, h / k, wrap, &fitted);
    if (item.owner) textDrawn_[item.owner] = {static_cast<float>(fitted) * k, frame_};
    float tw = static_cast<float>(t->width) * k, th = static_cast<float>(t->height) * k;
    Vec2 ex = w > 0 ? (q[1] - q[0]) * (1 / w) : Vec2{1, 0};
    Vec2 ey = h > 0 ? (q[3] - q[0]) * (1 / h) : Vec2{0, 1};
    float ox = (w - tw) * static_cast<float>(Align(item.alignment)) / 2;
    float topGap = (h - th) * static_cast<float>(Row(item.alignment)) / 2;
    float y0 = h - topGap - th;
    auto place = [&](Vec2 shift) {
        Vec2 base = q[0] + ex * ox + ey * y0 + shift;
        Vec2 c[4] = {base, base + ex * tw, base + ex * tw + ey * th, base + ey * th};
        return std::to_array(c);
    };
    if (item.shadow) {
        auto s = place(item.shadowOffset);
        DrawQuad(t, s.data(), {0, 0, 1, 1}, item.shadowColor, view);
    }
    auto c = place({0, 0});
    DrawQuad(t, c.data(), {0, 0, 1, 1}, item.color, view);
}

std::optional<std::pair<int, int>> SceneRenderer::DrawnSize(const DrawItem& item, const Viewport& view) {
    // Only a quad drawn as a rectangle showing the whole texture has one exact size: the
    // whole pixels the backend fills (it truncates, as the software renderer does).
    if (!item.isQuad || !AxisAligned(item.quad)) return std::nullopt;
    if (std::fabs(std::fabs(item.uv.width) - 1) > 1e-4f || std::fabs(item.uv.height - 1) > 1e-4f) return std::nullopt;
    Rect r = DeviceRect(item.quad, view);
    int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0) return std::nullopt;
    return std::make_pair(w, h);
}

bool SceneRenderer::Animating(const void* owner, std::pair<int, int> size) {
    LastSize& last = lastSize_[owner];
    // Something new, or back after a while, is taken as settled.
    const bool recent = last.seen != 0 && last.seen + 1 >= frame_;
    const bool changed = last.size != size;
    bool animating = recent && (changed || (last.since != 0 && last.since + SETTLE_FRAMES > frame_));
    if (!recent) last.since = 0;
    else if (changed) last.since = frame_;
    last.size = size;
    last.seen = frame_;
    return animating;
}

void SceneRenderer::DrawTiled(const DrawItem& item, std::pair<int, int> size, const Viewport& view) {
    // Big art (a landscape far wider than the screen) in tiles rasterised on demand: only
    // the tiles that show are made and kept, each the same pixels as that part of the whole.
    const auto [w, h] = size;
    Rect r = DeviceRect(item.quad, view);
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    const bool mirror = item.uv.width < 0;
    for (int ty = 0; ty * TILE < h; ++ty)
        for (int tx = 0; tx * TILE < w; ++tx) {
            const int tw = std::min(TILE, w - tx * TILE), th = std::min(TILE, h - ty * TILE);
            const int left = mirror ? x0 + w - tx * TILE - tw : x0 + tx * TILE, top = y0 + ty * TILE;
            if (left + tw <= view.x || top + th <= view.y || left >= view.x + view.width || top >= view.y + view.height)
                continue;
            // The renderer's first frame is what start-up waits for: a tile that mostly lies
            // outside the view is made then only where it shows, and made whole once more of
            // it shows.
            const int vx0 = std::max(left, view.x), vy0 = std::max(top, view.y);
            const int vx1 = std::min(left + tw, view.x + view.width), vy1 = std::min(top + th, view.y + view.height);
            const PixelRect shows{vx0 - left, vy0 - top, vx1 - vx0, vy1 - vy0};
            std::string& key = tileKey_;
            key.clear();
            fmt::format_to(std::back_inserter(key), "{}@{}x{}/{},{}", item.sprite->resourcePath, w, h, tx, ty);
            auto it = art_.find(std::make_tuple(std::string_view(key), tw, th));
            if (it != art_.end() && it->second.part.width > 0) {
                const PixelRect& p = it->second.part;
                if (shows.x < p.x || shows.y < p.y || shows.x + shows.width > p.x + p.width ||
                    shows.y + shows.height > p.y + p.height) {
                    if (it->second.texture) bytes_ -= it->second.texture->Bytes();
                    art_.erase(it);
                    it = art_.end();
                }
            }
            if (it == art_.end()) {
                const bool partly = frame_ == 1 && !mirror && shows.width * shows.height * 10 < tw * th * 6;
                const PixelRect part = partly ? shows : PixelRect{0, 0, tw, th};
                std::string error;
                std::shared_ptr<Texture> tex;
                if (auto svg = Sprites::SvgRegion(item.sprite->svg, w, h, tx * TILE + part.x, ty * TILE + part.y, part.width,
                                                  part.height))
                    tex = device_.RasteriseSvg(*svg, part.width, part.height, error);
                if (!tex) Log::Warning(fmt::format("Sprite {} cannot be drawn: {}", item.sprite->resourcePath, error));
                ++stats_.rasterised;
                if (tex) bytes_ += tex->Bytes();
                it = art_.emplace(std::make_tuple(key, tw, th), Cached{std::move(tex), frame_, false, partly ? part : PixelRect{}})
                         .first;
            }
            it->second.lastFrame = frame_;
            const PixelRect p = it->second.part.width > 0 ? it->second.part : PixelRect{0, 0, tw, th};
            if (const Texture* t = it->second.texture.get())
                device_.DrawRect(t, {static_cast<float>(left + p.x), static_cast<float>(top + p.y), static_cast<float>(p.width), static_cast<float>(p.height)},
                                 mirror ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1}, item.color);
        }
}

const Texture* SceneRenderer::ArtTexture(const DrawItem& item, std::optional<std::pair<int, int>> drawn) {
    if (!item.sprite) return nullptr;
    std::pair<int, int> size{item.rasterWidth, item.rasterHeight};
    if (drawn) size = *drawn;
    const Ask ask = RasterAsk(item, drawn, item.owner && Animating(item.owner, size));
    const int w = ask.width, h = ask.height;
    auto it = art_.find(std::make_tuple(std::string_view(item.sprite->resourcePath), w, h));
    if (it == art_.end()) {
        if (const Ask* served = ServedBy(item.sprite, w, h)) {
            const Ask& big = *served;
            const Texture* t = Rasterised(item, big);
            auto from = art_.find(std::make_tuple(std::string_view(item.sprite->resourcePath), big.width, big.height));
            if (t && from != art_.end()) {
                it = art_.emplace(std::make_tuple(item.sprite->resourcePath, w, h), Cached{from->second.texture, frame_, true, {}})
                         .first;
            }
        }
    }
    if (it == art_.end()) return Rasterised(item, ask);
    it->second.lastFrame = frame_;
    return it->second.texture.get();
}

const Texture* SceneRenderer::Rasterised(const DrawItem& item, const Ask& ask) {
    const int w = ask.width, h = ask.height;
    auto it = art_.find(std::make_tuple(std::string_view(item.sprite->resourcePath), w, h));
    if (it == art_.end()) {
        std::string error;
        // At the exact drawn size the drawing is stretched to fill it, so the backend copies
        // the texture pixel for pixel instead of scaling it every frame.
        std::optional<std::string> exact;
        if (ask.exact) exact = Sprites::SvgAtSize(item.sprite->svg, w, h);
        auto tex = device_.RasteriseSvg(exact ? *exact : item.sprite->svg, w, h, error);
        if (!tex) {
            Log::Warning(fmt::format("Sprite {} cannot be drawn: {}", item.sprite->resourcePath, error));
            // Remember the failure so that it is reported once.
        }
        ++stats_.rasterised;
        if (tex) bytes_ += tex->Bytes();
        it = art_.emplace(std::make_tuple(item.sprite->resourcePath, w, h), Cached{std::move(tex), frame_, false, {}}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture.get();
}

bool SceneRenderer::WouldAnimate(const void* owner, std::pair<int, int> size) const {
    auto it = lastSize_.find(owner);
    if (it == lastSize_.end()) return false;
    const LastSize& last = it->second;
    const bool recent = last.seen != 0 && last.seen + 1 >= frame_;
    return recent && (last.size != size || (last.since != 0 && last.since + SETTLE_FRAMES > frame_));
}

void SceneRenderer::PlanRasters(const DrawList& items, const Viewport& view) {
    servedBy_.clear();
    planned_.clear();
    for (const DrawItem& item : items) {
        if (item.kind != DrawItem::Kind::Art || !item.sprite) continue;
        auto drawn = DrawnSize(item, view);
        std::pair<int, int> size{item.rasterWidth, item.rasterHeight};
        if (drawn) size = *drawn;
        const bool animating = item.owner && WouldAnimate(item.owner, size);
        if (drawn && item.owner && drawn->first * drawn->second > TILED_AREA && !animating) continue;  // tiled
        const Ask ask = RasterAsk(item, drawn, animating);
        if (art_.count(std::make_tuple(std::string_view(item.sprite->resourcePath), ask.width, ask.height))) continue;
        planned_.push_back({item.sprite, ask});
    }
    if (planned_.size() < 2) return;
    // Largest first: each size is served by the first larger one it is close enough to.
    std::sort(planned_.begin(), planned_.end(), [](const Planned& a, const Planned& b) {
        if (a.sprite != b.sprite) return std::less<const Sprite*>()(a.sprite, b.sprite);
        return a.ask.width * a.ask.height > b.ask.width * b.ask.height;
    });
    for (std::size_t i = 0; i < planned_.size(); ++i) {
        const Planned& small = planned_[i];
        for (std::size_t j = i; j-- > 0 && planned_[j].sprite == small.sprite;) {
            const Ask& big = planned_[j].ask;
            if (ServedBy(small.sprite, big.width, big.height)) continue;  // served itself
            const float kx = static_cast<float>(small.ask.width) / static_cast<float>(big.width);
            const float ky = static_cast<float>(small.ask.height) / static_cast<float>(big.height);
            if (kx > 1 || ky > 1 || kx < SHARED_SCALE || ky < SHARED_SCALE || std::fabs(kx - ky) > 0.03f) continue;
            if (kx == 1 && ky == 1) break;  // the same size asked again
            // Found later in this loop by the larger sizes of the same sprite, so kept sorted.
            Served entry{std::make_tuple(small.sprite, small.ask.width, small.ask.height), big};
            servedBy_.insert(std::upper_bound(servedBy_.begin(), servedBy_.end(), entry), entry);
            break;
        }
    }
}

const SceneRenderer::Ask* SceneRenderer::ServedBy(const Sprite* sprite, int w, int h) const {
    Served key{std::make_tuple(sprite, w, h), {}};
    auto it = std::lower_bound(servedBy_.begin(), servedBy_.end(), key);
    return it != servedBy_.end() && it->asked == key.asked ? &it->by : nullptr;
}

SceneRenderer::Ask SceneRenderer::RasterAsk(const DrawItem& item, std::optional<std::pair<int, int>> drawn,
                                            bool animating) const {
    int w = item.rasterWidth, h = item.rasterHeight;
    if (drawn) std::tie(w, h) = *drawn;
    // An element whose size changed in the last few frames is animating: use stepped sizes
    // that keep the sprite's shape, so a scale animation reuses a handful of textures.
    if (item.owner) {
        if (animating) drawn.reset();
        if (animating && item.sprite->size.x > 0 && item.sprite->size.y > 0) {
            float s = std::max(static_cast<float>(w) / item.sprite->size.x, static_cast<float>(h) / item.sprite->size.y);
            int side = Stepped(static_cast<int>(std::ceil(s * std::max(item.sprite->size.x, item.sprite->size.y))));
            float k = static_cast<float>(side) / std::max(item.sprite->size.x, item.sprite->size.y);
            w = std::max(1, static_cast<int>(std::lround(item.sprite->size.x * k)));
            h = std::max(1, static_cast<int>(std::lround(item.sprite->size.y * k)));
        }
    }
    if (!drawn && item.sprite->size.x > 0 && item.sprite->size.y > 0) {
        // SVG art keeps its shape when rasterised, so ask for the size that covers the quad
        // on both sides and let drawing shrink the other (never stretch a small one). Art
        // drawn in perspective changes size with every camera position: an eighth of an
        // octave apart, the sizes a scroll passes through share a few textures.
        float nw = item.sprite->size.x, nh = item.sprite->size.y;
        float s = std::max(static_cast<float>(w) / nw, static_cast<float>(h) / nh);
        if (!item.isQuad || !AxisAligned(item.quad)) {
            float side = s * std::max(nw, nh);
            s *= static_cast<float>(Stepped(static_cast<int>(std::ceil(side)), 8)) / std::max(1.f, side);
        }
        float area = static_cast<float>(w) * static_cast<float>(h);
        if (nw * nh * s * s > 4 * area) s = std::sqrt(4 * area / (nw * nh));
        w = std::max(1, static_cast<int>(std::lround(nw * s)));
        h = std::max(1, static_cast<int>(std::lround(nh * s)));
    }
    const int kMax = 4096;
    if (w > kMax || h > kMax) {
        float k = static_cast<float>(kMax) / static_cast<float>(std::max(w, h));
        w = std::max(1, static_cast<int>(static_cast<float>(w) * k));
        h = std::max(1, static_cast<int>(static_cast<float>(h) * k));
    }
    return {w, h, drawn && std::make_pair(w, h) == *drawn};
}

const Texture* SceneRenderer::FittedText(const DrawItem& item, const Texture* t, int pixelSize, float w, float h,
                                         int wrap, int* fittedSize) {
    // A line's height runs a little past the font size and boxes are laid out close to it,
    // so one line may overflow a little; more lines must fit the box.
    const float roomY = std::max(h, 1.25f * static_cast<float>(pixelSize));
    int size = pixelSize;
    for (int step = 0; step < 4 && t; ++step) {
        float k = 1;
        const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        if (wrap == 0 && tw > w + 1 && tw > 0) k = std::min(k, w / tw);
        // Wrapped text gains lines as it narrows, so its height shrinks more slowly.
        if (th > roomY && th > 0) k = std::min(k, wrap == 0 ? roomY / th : std::sqrt(roomY / th));
        int next = std::max(1, static_cast<int>(std::floor(static_cast<float>(size) * k)));
        if (k >= 1 || next >= size) break;
        size = next;
        const Texture* fitted = TextTexture(item, size, wrap, Align(item.alignment));
        if (!fitted) break;
        t = fitted;
    }
    if (fittedSize) *fittedSize = size;
    return t;
}

int SceneRenderer::TextSizeDrawn(const void* owner) const {
    auto it = textDrawn_.find(owner);
    return it != textDrawn_.end() && it->second.second == frame_ ? static_cast<int>(std::lround(it->second.first)) : 0;
}

const Texture* SceneRenderer::TextTexture(const DrawItem& item, int pixelSize, int wrapWidth, int align) {
    auto it = text_.find(std::make_tuple(std::string_view(item.text), std::string_view(item.font), pixelSize, wrapWidth, align));
    if (it == text_.end()) {
        TextStyle style;
        auto file = Fonts::Locate(item.font);
        if (!file) {
            // Reported when the label was built; the default font keeps the text readable.
            file = Fonts::Locate(Fonts::DEFAULT_FONT);
        }
        std::shared_ptr<Texture> tex;
        if (file) {
            style.fontFile = file->string();
            style.pixelSize = pixelSize;
            style.wrapWidth = wrapWidth;
            style.align = align;
            std::string error;
            tex = device_.RenderText(item.text, style, error);
            if (!tex && !error.empty()) Log::Warning(fmt::format("Text \"{}\" cannot be drawn: {}", item.text, error));
        }
        ++stats_.rasterised;
        if (tex) bytes_ += tex->Bytes();
        if (tex) textBytes_ += tex->Bytes();
        it = text_.emplace(std::make_tuple(item.text, item.font, pixelSize, wrapWidth, align), Cached{std::move(tex), frame_, false, {}})
                 .first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture.get();
}

void SceneRenderer::Trim() {
    for (auto it = lastSize_.begin(); it != lastSize_.end();)
        it = it->second.seen + 120 < frame_ ? lastSize_.erase(it) : std::next(it);
    for (auto it = textDrawn_.begin(); it != textDrawn_.end();)
        it = it->second.second + 120 < frame_ ? textDrawn_.erase(it) : std::next(it);
    if (frame_ % 60 == 0) {
        for (auto it = text_.begin(); it != text_.end();) {
            if (it->second.lastFrame + TEXT_KEPT_FRAMES < frame_) {
                const std::size_t size = it->second.texture ? it->second.texture->Bytes() : 0;
                bytes_ -= size;
                textBytes_ -= size;
                it = text_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (bytes_ <= CACHE_BUDGET) return;
    // Drop what has not been drawn for the longest time, never what this frame drew, until
    // there is room again for a while (a little at a time would trim every frame).
    std::vector<std::pair<std::uint64_t, std::size_t>> frames;  // last drawn, bytes
    for (auto& [k, c] : art_) frames.emplace_back(c.lastFrame, c.texture && !c.shared ? c.texture->Bytes() : 0);
    for (auto& [k, c] : text_) frames.emplace_back(c.lastFrame, c.texture ? c.texture->Bytes() : 0);
    std::sort(frames.begin(), frames.end());
    std::size_t left = bytes_;
    std::uint64_t cutoff = 0;
    for (const auto& [last, size] : frames) {
        if (left <= CACHE_BUDGET / 10 * 9 || last >= frame_) break;
        cutoff = last;
        left -= size;
    }
    if (cutoff == 0) return;
    auto drop = [&](auto& cache) {
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.lastFrame <= cutoff) {
                if (it->second.texture && !it->second.shared) bytes_ -= it->second.texture->Bytes();
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    drop(art_);
    const std::size_t before = bytes_;
    drop(text_);
    textBytes_ -= before - bytes_;
}

}  // namespace engine
