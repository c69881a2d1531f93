#pragma once
// Lays out the active children of its object in cells of one size, left to right and
// top to bottom in sibling order (inactive children take no cell). The layout pass runs
// it every frame before taps and drawing; SetLayout lays out at once for code that reads
// positions right after changing the children.
#include <cstdint>
#include <utility>
#include <vector>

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

private:
    // What the last layout was made from and where it put each cell: while the trees,
    // the rectangles and the settings stay and every cell is where it was put, laying
    // out again would write the same values. A copy of the grid starts without it.
    struct Settled {
        Settled() = default;
        Settled(const Settled&) {}
        Settled& operator=(const Settled&) { return *this; }
        bool valid = false;
        std::uint64_t changes = 0, walk = 0;
        Vec2 cellSize, spacing;
        float padding[4] = {};
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        TextAnchor childAlignment = TextAnchor::UpperLeft;
        std::vector<std::pair<const SceneObject*, Vec2>> cells;
    };
    bool StillSettled() const;
    void Settle();
    Settled settled_;
};

}  // namespace engine
