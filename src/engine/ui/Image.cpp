/*
 * Turns an image's rectangle into draw items appended to the context's list. Populate drops what
 * would not show, fills a base item, fits the aspect and then takes one path: nine slices, a whole
 * quad, a cut quad for a straight fill or a triangle fan for a radial one. Shapes are worked out
 * in local units and projected last, through ToScreen. PopulateSliced builds its own base item,
 * because its raster size comes from the sprite and not from the rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 ToScreen(const DrawContext& c, Vec2 local) {
    Vec3 p = c.projection->Project(c.world.TransformPoint({local.x, local.y, 0}));
    return {p.x, p.y};
}

// A quad item for a local rectangle showing the uv rectangle of the texture.
DrawItem QuadItem(const DrawContext& c, DrawItem base, const engine::Rect& r, const engine::Rect& uv) {
    base.isQuad = true;
    base.quad[0] = ToScreen(c, {r.x, r.y});
    base.quad[1] = ToScreen(c, {r.XMax(), r.y});
    base.quad[2] = ToScreen(c, {r.XMax(), r.YMax()});
    base.quad[3] = ToScreen(c, {r.x, r.YMax()});
    base.uv = uv;
    return base;
}

float EdgeLength(Vec2 a, Vec2 b) { return (b - a).Length(); }

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite, const std::string& requested) {
    sprite_ = std::move(sprite);
    // The name is kept only while there is no sprite: with a name the image draws as missing,
    // without one as a plain colour.
    requested_ = sprite_ ? std::string() : requested;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rt = Rect()) rt->SetSize(sprite_->size);
}

void Image::Populate(DrawContext& c) const {
    const RectTransform* rt = Rect();
    if (!rt) return;
    Color col = DrawColor(c.alpha);
    if (col.a <= 0.001f) return;
    engine::Rect r = rt->LocalRect();
    // Later steps divide by the width and the height, so an empty rectangle must stop here.
    if (r.width <= 0 || r.height <= 0) return;

    DrawItem base;
    base.color = col;
    base.clip = c.clip;
    base.depth = c.depth;
    base.sortingOrder = c.sortingOrder;
    base.owner = this;
    base.coverOutput = coverOutput && !sprite_;
    base.kind = sprite_ ? DrawItem::Kind::Art : (SpriteMissing() ? DrawItem::Kind::Missing : DrawItem::Kind::Solid);
    base.sprite = sprite_.get();

    if (sprite_ && preserveAspect && sprite_->size.x > 0 && sprite_->size.y > 0) {
        float aspect = sprite_->size.x / sprite_->size.y;
        // A sprite of 200 x 100 in a 300 x 300 rectangle has aspect 2 against 1, so it becomes 300
        // x 150, moved up by 75 to stay centred.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }

    // Art is rasterised at the size it covers on screen.
    Vec2 q0 = ToScreen(c, {r.x, r.y}), q1 = ToScreen(c, {r.XMax(), r.y}), q3 = ToScreen(c, {r.x, r.YMax()});
    // Measured between projected corners, so the world transform's scale and the camera's distance
    // both count.
    float pxW = EdgeLength(q0, q1), pxH = EdgeLength(q0, q3);
    base.rasterWidth = std::max(1, static_cast<int>(std::lround(pxW)));
    base.rasterHeight = std::max(1, static_cast<int>(std::lround(pxH)));

    if (type == ImageType::Sliced && sprite_) {
        PopulateSliced(c, r, pxW / r.width);
        return;
    }
    // A sliced image without a sprite also ends up here and is drawn as one quad.
    if (type != ImageType::Filled || fillAmount >= 1) {
        c.out->push_back(QuadItem(c, base, r, {0, 0, 1, 1}));
        return;
    }
    float f = std::clamp(fillAmount, 0.f, 1.f);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
        bool fromRight = fillOrigin == 1;
        engine::Rect part{fromRight ? r.XMax() - r.width * f : r.x, r.y, r.width * f, r.height};
        // The uv is cut like the rectangle, so the picture is uncovered and not squeezed: 0.25
        // from the right shows u from 0.75 to 1.
        c.out->push_back(QuadItem(c, base, part, {fromRight ? 1 - f : 0, 0, f, 1}));
    } else if (fillMethod == FillMethod::Vertical) {
        bool fromTop = fillOrigin == 1;
        engine::Rect part{r.x, fromTop ? r.YMax() - r.height * f : r.y, r.width, r.height * f};
        // v runs downwards from the texture's top, so a fill of 0.25 from the bottom starts at v
        // 0.75.
        c.out->push_back(QuadItem(c, base, part, {0, fromTop ? 0 : 1 - f, 1, f}));
    } else {
        PopulateRadial(c, r, base);
    }
}

void Image::PopulateSliced(DrawContext& c, const engine::Rect& r, float pixelsPerUnit) const {
    // The sprite is rasterised at its natural size in screen pixels; the borders keep
    // that size and the middle stretches.
    Vec2 nat = sprite_->size;
    float l = border[0], b = border[1], rr = border[2], t = border[3];
    // Borders that do not fit shrink together: 60 + 60 in a width of 80 become 40 each, and the
    // middle column, left without width, is skipped below.
    float shrinkX = l + rr > r.width ? r.width / (l + rr) : 1.f;
    float shrinkY = b + t > r.height ? r.height / (b + t) : 1.f;
    float xs[4] = {r.x, r.x + l * shrinkX, r.XMax() - rr * shrinkX, r.XMax()};
    float ys[4] = {r.y, r.y + b * shrinkY, r.YMax() - t * shrinkY, r.YMax()};
    float us[4] = {0, l / nat.x, 1 - rr / nat.x, 1};
    float vs[4] = {1, 1 - b / nat.y, t / nat.y, 0};  // v runs from the texture's top
    DrawItem base;
    base.kind = DrawItem::Kind::Art;
    base.color = DrawColor(c.alpha);
    base.clip = c.clip;
    base.depth = c.depth;
    base.sortingOrder = c.sortingOrder;
    base.sprite = sprite_.get();
    base.owner = this;
    base.rasterWidth = std::max(1, static_cast<int>(std::lround(nat.x * pixelsPerUnit)));
    base.rasterHeight = std::max(1, static_cast<int>(std::lround(nat.y * pixelsPerUnit)));
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            engine::Rect part{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
            if (part.width <= 0 || part.height <= 0) continue;
            // Rows go upwards while v falls, so the part's upper edge, vs[iy + 1], is where its uv
            // rectangle begins.
            engine::Rect uv{us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]};
            c.out->push_back(QuadItem(c, base, part, uv));
        }
}

void Image::PopulateRadial(DrawContext& c, const engine::Rect& r, DrawItem base) const {
    // A fan around the centre, from the origin's edge, sweeping fillAmount of a turn.
    constexpr float kTurn = 6.2831853f;
    const float starts[4] = {-kTurn / 4, 0, kTurn / 4, kTurn / 2};  // bottom, right, top, left
    float start = starts[std::clamp(fillOrigin, 0, 3)];
    // Angles grow anticlockwise because local y points up, so a clockwise sweep is negative.
    float sweep = std::clamp(fillAmount, 0.f, 1.f) * kTurn * (fillClockwise ? -1.f : 1.f);
    Vec2 centre = r.Center();
    auto onEdge = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        float sx = dx != 0 ? (r.width / 2) / std::fabs(dx) : 1e9f;
        float sy = dy != 0 ? (r.height / 2) / std::fabs(dy) : 1e9f;
        // The nearer side stops the ray. In a 200 x 100 rectangle at 45 degrees, sx is 141 and sy
        // 70.7, so the point lies on the top edge, 50 right of and 50 above the centre.
        float s = std::min(sx, sy);
        return Vec2{centre.x + dx * s, centre.y + dy * s};
    };
    auto vertex = [&](Vec2 local) {
        return DrawVertex{ToScreen(c, local), {(local.x - r.x) / r.width, 1 - (local.y - r.y) / r.height}};
    };
    // A full turn takes 64 steps and a quarter 16; a tiny fill still gets 2.
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / kTurn * 64)));
    base.isQuad = false;
    DrawVertex mid = vertex(centre);
    Vec2 prev = onEdge(start);
    for (int i = 1; i <= steps; ++i) {
        Vec2 next = onEdge(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
        base.triangles.push_back(mid);
        base.triangles.push_back(vertex(prev));
        base.triangles.push_back(vertex(next));
        prev = next;
    }
    c.out->push_back(std::move(base));
}

}  // namespace engine
