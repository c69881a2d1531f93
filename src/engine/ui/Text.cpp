/*
 * Turns a label into one text DrawItem: it projects the label's rectangle to the screen, derives
 * the pixel size of the font from that and appends the item to the context's list. A label that is
 * empty, practically transparent, not projectable or under one pixel in size adds nothing.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::Populate(DrawContext& c) const {
    const RectTransform* rt = Rect();
    if (!rt || text.empty()) return;
    Color col = DrawColor(c.alpha);
    if (col.a <= 0.001f) return;
    engine::Rect r = rt->LocalRect();
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.color = col;
    item.clip = c.clip;
    item.depth = c.depth;
    item.sortingOrder = c.sortingOrder;
    item.owner = this;
    if (!ProjectRect(r, *c.projection, c.world, item.quad)) return;
    // Pixels per interface unit along the label's width (or height for a zero-width one).
    float perUnit = r.width > 0 ? (item.quad[1] - item.quad[0]).Length() / r.width
                                : (r.height > 0 ? (item.quad[3] - item.quad[0]).Length() / r.height : 0);
    // A label 200 units wide that covers 100 pixels has 0.5 pixels per unit, so font size 40
    // becomes 20.
    item.pixelSize = static_cast<int>(std::lround(fontSize * perUnit));
    if (item.pixelSize < 1) return;
    item.text = text;
    item.font = font;
    item.wrap = wrap;
    item.shrinkToFit = shrinkToFit;
    item.alignment = alignment;
    item.shadow = shadow;
    item.shadowColor = shadowColor;
    // The shadow fades together with the label.
    item.shadowColor.a *= col.a;
    item.shadowOffset = shadowOffset * perUnit;
    c.out->push_back(std::move(item));
}

}  // namespace engine
