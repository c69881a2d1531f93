#pragma once
// What the interface and the scene ask the renderer to draw, in screen pixels (y up,
// origin at the lower left of the view). Controls describe their pieces here; the
// renderer turns art and text into textures and hands them to the drawing backend.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct Sprite;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct DrawVertex {
    Vec2 position;  // screen pixels, y up
    Vec2 uv;        // 0..1 across the texture, v from its top
};

struct DrawItem {
    enum class Kind {
        Solid,    // a plain colour
        Art,      // a sprite rasterised at rasterWidth x rasterHeight
        Missing,  // the placeholder of a sprite that could not be loaded
        Text,     // a text run laid out inside the quad
    };
    Kind kind = Kind::Solid;
    Color color;
    std::optional<Rect> clip;  // screen pixels
    bool coverOutput = false;  // a plain colour over the whole output, beyond the view

    // Art.
    const Sprite* sprite = nullptr;
    int rasterWidth = 0, rasterHeight = 0;
    const void* owner = nullptr;  // who draws it (a size that keeps changing is animated)

    // Either a quad (corners lower-left, lower-right, upper-right, upper-left) showing
    // the uv rectangle, or triangles.
    bool isQuad = true;
    Vec2 quad[4];
    Rect uv{0, 0, 1, 1};  // x, y: left and top; width, height across the texture
    std::vector<DrawVertex> triangles;

    // Text.
    std::string text;
    std::string font;
    int pixelSize = 0;
    bool wrap = false;
    bool shrinkToFit = false;  // a smaller font size when the text overflows the quad
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{2, -2};  // pixels

    // Sorting in the 3D scene: farther first, then the order of drawing.
    float depth = 0;
    int sortingOrder = 0;
};

using DrawList = std::vector<DrawItem>;

struct DrawContext {
    const ScreenProjection* projection = nullptr;
    Mat4 world;       // the drawing object's world matrix
    float alpha = 1;  // of the canvas groups above
    std::optional<Rect> clip;
    DrawList* out = nullptr;
    float depth = 0;
    int sortingOrder = 0;
};

// A component that draws something: images, labels, sprites in the scene, particles.
class Drawable : public Component {
public:
    using Component::Component;
    virtual void Populate(DrawContext& context) const = 0;
};

}  // namespace engine
