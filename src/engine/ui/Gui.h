#pragma once
// Immediate-mode labels: components draw them from OnGUI, which runs on every drawn
// frame after the interface. Rectangles are screen pixels from the top left of the view.
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct GuiLabel {
    Rect rect;  // x, y: top-left corner in screen pixels
    std::string text;
    int fontSize = 14;
    Color color = Color::White();
};

class Gui {
public:
    static void Label(const Rect& rect, const std::string& text, int fontSize = 14, Color color = Color::White());
    // The labels of the current pass, taken by the renderer.
    static std::vector<GuiLabel> Take();

private:
    static inline std::vector<GuiLabel> labels_;
};

}  // namespace engine
