#pragma once
// A text label drawn in its rectangle with a TrueType font from assets/fonts. Lines
// break at "\n" and, with wrap on, at the rectangle's width. The text is rasterised at
// the size it covers on screen, so it stays sharp at any window size, and smaller when
// it would not fit its rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Copyable<Text, Graphic> {
public:
    std::string text;
    std::string font = "DejaVuSans";
    float fontSize = 40;  // interface units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // A text longer than its box (a big number, a long message) is drawn at the font size
    // that fits instead of running over its neighbours.
    bool shrinkToFit = true;
    // A drop shadow: offset in interface units.
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{3, -3};

    void SetText(std::string value) { text = std::move(value); }
    void Populate(DrawContext& context) const override;
};

}  // namespace engine
