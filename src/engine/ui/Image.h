#pragma once
// An image: a sprite (or a plain colour when it has none) stretched over its rectangle,
// nine-sliced (borders keep their size), or filled part way (fill amount 0..1 along a
// direction or around the centre). An image asked for a sprite that could not be loaded
// shows a placeholder so that missing art is visible.
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Copyable<Image, Graphic> {
public:
    // Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    // 1 right, 2 top, 3 left.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // A plain veil that covers the whole output, the scenery beside a view of another
    // shape included (a window's dimming mask), rather than the view alone.
    bool coverOutput = false;
    // Sliced borders in sprite pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Assigns the sprite; `requested` names what was asked for when it is missing.
    void SetSprite(std::shared_ptr<Sprite> sprite, const std::string& requested = {});
    // The name of the sprite shown ("" for none).
    std::string SpriteName() const { return sprite_ ? sprite_->name : std::string(); }
    bool SpriteMissing() const { return !sprite_ && !requested_.empty(); }
    // Resizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Populate(DrawContext& context) const override;

private:
    void PopulateSliced(DrawContext& context, const engine::Rect& r, float pixelsPerUnit) const;
    void PopulateRadial(DrawContext& context, const engine::Rect& r, DrawItem base) const;
    std::shared_ptr<Sprite> sprite_;
    std::string requested_;
};

}  // namespace engine
