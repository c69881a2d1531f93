/*
 * Label queues entries in one shared list; Take hands them all over and leaves it empty.
 */
#include "engine/ui/Gui.h"

namespace engine {

void Gui::Label(const Rect& rect, const std::string& text, int fontSize, Color color) {
    labels_.push_back({rect, text, fontSize, color});
}

std::vector<GuiLabel> Gui::Take() {
    std::vector<GuiLabel> out = std::move(labels_);
    labels_.clear();
    return out;
}

}  // namespace engine
