#pragma once
// A sprite in the 3D scene. By default it is a billboard: a quad facing the camera at
// the object's position, scaled with distance. The art is drawn facing right; an object
// turned about the vertical axis so that its forward axis points left (rotation y of
// 180° to 360°, such as 270) shows it mirrored, which is how flat figures turn round.
// With billboard off the quad lies in the object's own x-y plane and foreshortens as it
// turns (doors swinging open).
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/scene/DrawList.h"

namespace engine {

class SpriteRenderer : public Copyable<SpriteRenderer, Drawable> {
public:
    static constexpr float PIXELS_PER_UNIT = 100.f;

    Color color = Color::White();
    Vec2 size{0, 0};  // world units; zero: the sprite's pixels at PIXELS_PER_UNIT
    Vec2 pivot{0.5f, 0.5f};
    bool billboard = true;
    bool flipX = false;
    int sortingOrder = 0;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite, const std::string& requested = {});
    bool SpriteMissing() const { return !sprite_ && !requested_.empty(); }
    // Whether the art shows mirrored (facing left), from flipX and the object's facing.
    bool Mirrored(const Mat4& world) const;

    void Populate(DrawContext& context) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    std::string requested_;
};

}  // namespace engine
