/*
 * Turns one sprite into one DrawItem: a quad in output coordinates with its depth, raster size,
 * tint and texture direction. Populate works out the size and the corners in the world, projects
 * them, and hands the item to the context's list. It adds nothing when the sprite is nearly
 * transparent, has neither size nor art, or reaches the near plane of a perspective camera.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite, const std::string& requested) {
    sprite_ = std::move(sprite);
    // The name is kept only while there is no sprite, which is what SpriteMissing reads.
    requested_ = sprite_ ? std::string() : requested;
}

bool SpriteRenderer::Mirrored(const Mat4& world) const {
    // Facing left and flipX cancel out. The small threshold keeps rounding noise, at an angle
    // where x should be 0, from flipping the art.
    Vec3 forward = world.TransformVector({0, 0, 1});
    return flipX != (forward.x < -1e-4f);
}

void SpriteRenderer::Populate(DrawContext& c) const {
    Color col = color;
    col.a *= c.alpha;
    if (col.a <= 0.001f) return;
    Vec2 s = size;
    if (s.x <= 0 || s.y <= 0) {
        if (!sprite_) return;
        s = sprite_->size * (1 / PIXELS_PER_UNIT);
    }
    // Lengths only, so a billboard takes the object's scale but not its rotation.
    Vec3 sx = c.world.TransformVector({1, 0, 0}), sy = c.world.TransformVector({0, 1, 0});
    float scaleX = sx.Length(), scaleY = sy.Length();
    const ScreenProjection& proj = *c.projection;

    DrawItem item;
    item.kind = sprite_ ? DrawItem::Kind::Art : (SpriteMissing() ? DrawItem::Kind::Missing : DrawItem::Kind::Solid);
    item.sprite = sprite_.get();
    item.color = col;
    item.clip = c.clip;
    item.sortingOrder = sortingOrder;
    item.owner = this;
    // With pivot 0.5 and a width of 2, x runs from -1 to 1.
    float x0 = -pivot.x * s.x, x1 = (1 - pivot.x) * s.x, y0 = -pivot.y * s.y, y1 = (1 - pivot.y) * s.y;
    Vec3 corners[4];
    if (billboard) {
        // Corners around the position in the camera's own plane.
        Vec3 centre = proj.view.TransformPoint(c.world.Translation());
        if (!proj.orthographic && centre.z <= proj.nearClip) return;
        Mat4 back = proj.view.InverseAffine();
        const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int i = 0; i < 4; ++i)
            corners[i] = back.TransformPoint({centre.x + local[i].x * scaleX, centre.y + local[i].y * scaleY, centre.z});
    } else {
        corners[0] = c.world.TransformPoint({x0, y0, 0});
        corners[1] = c.world.TransformPoint({x1, y0, 0});
        corners[2] = c.world.TransformPoint({x1, y1, 0});
        corners[3] = c.world.TransformPoint({x0, y1, 0});
    }
    float depth = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 p = proj.Project(corners[i]);
        // One corner at or before the near plane drops the whole quad; it is not cut.
        if (!proj.orthographic && p.z <= proj.nearClip) return;
        item.quad[i] = {p.x, p.y};
        depth += p.z / 4;
    }
    item.depth = depth;
    item.rasterWidth = std::max(1, static_cast<int>(std::lround((item.quad[1] - item.quad[0]).Length())));
    item.rasterHeight = std::max(1, static_cast<int>(std::lround((item.quad[3] - item.quad[0]).Length())));
    // A plane seen from behind is mirrored by the projection already.
    bool mirrored = billboard ? Mirrored(c.world) : flipX;
    // A width of -1 starting at 1 reads the texture from right to left.
    item.uv = mirrored ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1};
    c.out->push_back(std::move(item));
}

}  // namespace engine
