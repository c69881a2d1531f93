/*
 * Places the active children in a grid and skips the work while nothing has changed. SetLayout
 * first asks StillSettled, which compares the change counters, the settings and the cell positions
 * with the record of the last layout. If something differs, it collects the cells, derives columns
 * and rows, aligns the block and writes each cell's rectangle. Only then are the positions and
 * Settle's values recorded, so the record describes a finished layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine {

int GridLayoutGroup::ActiveChildCount() const {
    int n = 0;
    if (gameObject())
        for (auto& c : gameObject()->Children())
            if (c->ActiveSelf() && RectTransform::Of(c.get())) ++n;
    return n;
}

namespace {

// Unlike ==, this finds an unchanged NaN equal to itself, so such a value does not force a new
// layout every frame.
bool SameBits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

}  // namespace

bool GridLayoutGroup::StillSettled() const {
    const Settled& s = settled_;
    if (!s.valid || s.changes != RectTransform::Changes() || s.walk != SceneObject::WalkStamp()) return false;
    const float padding[4] = {paddingLeft, paddingRight, paddingTop, paddingBottom};
    if (!SameBits(&s.cellSize, &cellSize, sizeof cellSize) || !SameBits(&s.spacing, &spacing, sizeof spacing) ||
        !SameBits(s.padding, padding, sizeof padding) || s.constraint != constraint ||
        s.constraintCount != constraintCount || s.childAlignment != childAlignment)
        return false;
    // The cells are plain pointers, so they are followed only after the stamps above have matched.
    for (const auto& [cell, at] : s.cells) {
        const Vec2 now{cell->localPosition.x, cell->localPosition.y};
        if (!SameBits(&now, &at, sizeof now)) return false;
    }
    return true;
}

void GridLayoutGroup::Settle() {
    Settled& s = settled_;
    s.valid = true;
    s.changes = RectTransform::Changes();
    s.walk = SceneObject::WalkStamp();
    s.cellSize = cellSize;
    s.spacing = spacing;
    const float padding[4] = {paddingLeft, paddingRight, paddingTop, paddingBottom};
    std::memcpy(s.padding, padding, sizeof padding);
    s.constraint = constraint;
    s.constraintCount = constraintCount;
    s.childAlignment = childAlignment;
}

void GridLayoutGroup::SetLayout() {
    SceneObject* o = gameObject();
    RectTransform* own = RectTransform::Of(o);
    if (!own) return;
    // Run every frame by the layout pass; most frames nothing it reads has moved.
    if (StillSettled()) return;
    // Stays invalid until Settle, so the return for an empty grid below leaves no old record in
    // force.
    settled_.valid = false;
    // Kept from call to call: the layout pass runs every grid every frame.
    static std::vector<RectTransform*> cells;
    cells.clear();
    for (auto& c : o->Children())
        if (c->ActiveSelf())
            if (RectTransform* rt = RectTransform::Of(c.get())) cells.push_back(rt);
    int count = static_cast<int>(cells.size());
    if (count == 0) return;
    Vec2 size = own->Size();
    float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    int cols = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: cols = std::max(1, constraintCount); break;
        case Constraint::FixedRowCount: {
            int rows = std::max(1, constraintCount);
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            cols = (count + rows - 1) / rows;
            break;
        }
        case Constraint::Flexible:
            // The last column has no gap after it, so one spacing is added back: width 320, cells
            // of 100 and spacing 10 give 330 / 110 = 3.
            cols = stepX > 0 ? static_cast<int>(std::floor((size.x - paddingLeft - paddingRight + spacing.x) / stepX)) : 1;
            cols = std::max(1, cols);
            break;
    }
    cols = std::min(cols, count);
    int rows = (count + cols - 1) / cols;
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    float freeX = size.x - paddingLeft - paddingRight - blockW;
    float freeY = size.y - paddingTop - paddingBottom - blockH;
    int a = static_cast<int>(childAlignment);
    // Column and row of the anchor in a 3 by 3 table: 5 gives 2 and 1, so right and centre.
    float alignX = (a % 3) * 0.5f, alignY = (a / 3) * 0.5f;  // 0 left/top, 0.5 centre, 1 right/bottom
    float startX = paddingLeft + freeX * alignX, startY = paddingTop + freeY * alignY;
    for (int i = 0; i < count; ++i) {
        RectTransform* rt = cells[static_cast<std::size_t>(i)];
        int col = i % cols, row = i / cols;
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(cellSize);
        float left = startX + col * stepX, top = startY + row * stepY;
        // The anchor is the parent's top left and y points up, so distances down are negated. With
        // a centred pivot, a 100 x 100 cell at left 0, top 0 goes to (50, -50).
        rt->SetAnchoredPosition({left + rt->Pivot().x * cellSize.x, -(top + (1 - rt->Pivot().y) * cellSize.y)});
    }
    settled_.cells.clear();
    for (RectTransform* rt : cells) {
        const SceneObject* cell = rt->gameObject();
        settled_.cells.emplace_back(cell, Vec2{cell->localPosition.x, cell->localPosition.y});
    }
    // Runs after the cells are written, so the counters it stores already include whatever those
    // writes changed.
    Settle();
}

}  // namespace engine
