#pragma once
// Lays out the active children of its object in cells of one size, left to right and
// top to bottom in sibling order (inactive children take no cell). The layout pass runs
// it every frame before taps and drawing; SetLayout lays out at once for code that reads
// positions right after changing the children.
#include "engine/scene/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class GridLayoutGroup : public Copyable<GridLayoutGroup> {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetLayout();
    int ActiveChildCount() const;
};

}  // namespace engine
