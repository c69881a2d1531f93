/*
 * Fills one shop group with cards from the catalogue and reports how tall the result is.
 * RefreshList pairs the catalogue rows with a pool of views that grows but never shrinks, then
 * sizes the plane holding the cards. Height adds that plane to the title, so read it after
 * RefreshList.
 */
#include "ui/ShopGroupView.h"

#include <cmath>

#include "core/Util.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "features/ShopMgr.h"
#include "scene/Controls.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* GROUP = "ShopGroupView";
}

ShopGroupView::ShopGroupView(engine::SceneObject* go, ItemType type) : root(go), type_(type) {
    using T = ShopGroupView;
    static const panel::Controls<T> controls = {
        {"title/Text", &T::txtTitle, "text"},
        {"plane/item", &T::itemTemplate, "object"},
    };
    panel::FindControls(*this, go, controls, GROUP);
    Util::SetExpandActive(itemTemplate, false);
}

void ShopGroupView::RefreshList() {
    if (!itemTemplate) return;
    std::vector<ShopItemInfo*> rows = ShopMgr::Instance().GetTypeList(type_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A view is made only when the pool runs short, around a new copy of the template under
        // the same parent.
        if (i >= viewList.size())
            viewList.push_back(MakeView(engine::Instantiate(*itemTemplate, itemTemplate->Parent())));
        viewList[i]->SetData(rows[i]);
    }
    // When a list of 7 shrinks to 5, views 5 and 6 are cleared and kept for a longer list.
    for (std::size_t i = rows.size(); i < viewList.size(); ++i) viewList[i]->Clear();
    // The cards' grid grows by a row for every row of cards.
    engine::SceneObject* plane = itemTemplate->Parent();
    auto* grid = plane->GetComponent<engine::GridLayoutGroup>();
    if (grid && grid->constraint == engine::GridLayoutGroup::Constraint::FixedColumnCount && grid->constraintCount > 0) {
        int perRow = grid->constraintCount;
        // Rounds up: 7 cards at 3 per row give (7 + 2) / 3 = 3 lines, and no cards give 0.
        int lines = static_cast<int>((rows.size() + perRow - 1) / perRow);
        panel::SetColumnRows(engine::RectTransform::Of(plane), grid, lines);
    }
}

float ShopGroupView::Height() const {
    float h = 0;
    if (engine::SceneObject* t = panel::Child(root, "title", {}))
        if (auto* rt = engine::RectTransform::Of(t)) h += rt->Size().y;
    if (itemTemplate)
        if (auto* rt = engine::RectTransform::Of(itemTemplate->Parent())) h += rt->Size().y;
    return h;
}
