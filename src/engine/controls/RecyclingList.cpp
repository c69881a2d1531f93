/*
 * Shows a list of any length with a small pool of template copies. Each update works out from the
 * content's offset in the viewport which rows are in view, frees the copies of rows that left and
 * hands them to rows that came in. SetCount and RefreshVisible go through the same placement but
 * have every visible row filled again.
 */
#include "engine/controls/RecyclingList.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollRect* RecyclingList::Scroll() const { return gameObject() ? gameObject()->GetComponent<ScrollRect>() : nullptr; }

SceneObject* RecyclingList::Template() const {
    ScrollRect* s = Scroll();
    SceneObject* body = s ? s->Content() : nullptr;
    return body ? body->Find(item) : nullptr;
}

float RecyclingList::RowHeight() const {
    if (itemHeight > 0) return itemHeight;
    SceneObject* t = Template();
    RectTransform* rt = RectTransform::Of(t);
    return rt ? rt->Size().y : 100.f;
}

void RecyclingList::SetCount(int rows) {
    count_ = std::max(0, rows);
    ScrollRect* s = Scroll();
    SceneObject* body = s ? s->Content() : nullptr;
    if (RectTransform* cr = RectTransform::Of(body)) {
        float h = RowHeight();
        // Spacing lies only between rows: 3 rows of 100 with spacing 5 and paddings of 10 give 10
        // + 10 + 300 + 10 = 330.
        float total = paddingTop + paddingBottom + count_ * h + std::max(0, count_ - 1) * spacing;
        cr->SetHeight(total);
    }
    Place(true);
}

void RecyclingList::RefreshVisible() { Place(true); }

void RecyclingList::ScrollToTop() {
    if (ScrollRect* s = Scroll()) s->ScrollToTop();
    Place(false);
}

SceneObject* RecyclingList::ItemOfRow(int row) const {
    for (auto& [o, r] : items_)
        if (r == row) return o;
    return nullptr;
}

void RecyclingList::Update() { Place(false); }

void RecyclingList::Place(bool refill) {
    ScrollRect* s = Scroll();
    SceneObject* body = s ? s->Content() : nullptr;
    SceneObject* view = s ? s->Viewport() : nullptr;
    SceneObject* tmpl = Template();
    RectTransform* vr = RectTransform::Of(view);
    if (!body || !vr || !tmpl) return;
    tmpl->SetActive(false);
    float h = RowHeight(), step = h + spacing;
    // How far the content's top is above the viewport's top, in the viewport's space.
    Mat4 toView = view->WorldMatrix().InverseAffine() * body->WorldMatrix();
    RectTransform* cr = RectTransform::Of(body);
    float contentTop = cr ? toView.TransformPoint({0, cr->LocalRect().YMax(), 0}).y : toView.Translation().y;
    Rect v = vr->LocalRect();
    float scrolled = contentTop - v.YMax();
    // Rows count from 0 here. With a step of 110, padding 20, a view 400 high and 250 scrolled,
    // first is floor(230 / 110) = 2 and last floor(630 / 110) = 5.
    int first = step > 0 ? static_cast<int>(std::floor((scrolled - paddingTop) / step)) : 0;
    int last = step > 0 ? static_cast<int>(std::floor((scrolled + v.height - paddingTop) / step)) : 0;
    first = std::max(first, 0);
    // A count of 0 makes last -1, so every copy is freed and the loop below does nothing.
    last = std::min(last, count_ - 1);

    // Free the items whose rows left the view, then give each row in view an item.
    for (auto& [o, r] : items_)
        if (r != 0 && (r - 1 < first || r - 1 > last)) {
            r = 0;
            o->SetActive(false);
        }
    for (int row = first; row <= last; ++row) {
        SceneObject* shown = ItemOfRow(row + 1);
        bool fresh = false;
        if (!shown) {
            auto freeIt = std::find_if(items_.begin(), items_.end(), [](auto& e) { return e.second == 0; });
            // The pool grows only when no copy is free; copies are hidden and reused, not
            // destroyed.
            if (freeIt == items_.end()) {
                items_.emplace_back(Instantiate(*tmpl, body), 0);
                freeIt = items_.end() - 1;
            }
            freeIt->second = row + 1;
            shown = freeIt->first;
            fresh = true;
        }
        if (RectTransform* rt = RectTransform::Of(shown)) {
            rt->SetAnchors({rt->AnchorMin().x, 1}, {rt->AnchorMax().x, 1});
            // Anchored to the content's top, y runs downwards as negative values. Row 2 at step
            // 110, padding 20, height 100 and pivot 0.5 lands at -240 - 50 = -290.
            rt->SetAnchoredPosition({rt->AnchoredPosition().x, -(paddingTop + row * step) - (1 - rt->Pivot().y) * h});
        }
        shown->SetActive(true);
        if ((fresh || refill) && onFill) onFill(shown, row + 1);
    }
}

}  // namespace engine
