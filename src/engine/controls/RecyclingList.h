#pragma once
// A long vertical list that builds only the rows in view. It sits on a scroll view; its
// item template is a hidden child of the scroll view's content. Told how many rows there
// are, it sizes the content, copies the template beside itself as needed and asks its
// owner to fill an item for a row (numbered from 1) whenever that row comes into view.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/ScrollRect.h"

namespace engine {

class RecyclingList : public Copyable<RecyclingList> {
public:
    std::string item = "Item";  // path of the item template below the scroll view's content
    float itemHeight = 0;       // 0: the template's own height
    float spacing = 0, paddingTop = 0, paddingBottom = 0;
    std::function<void(SceneObject* item, int row)> onFill;

    RecyclingList() = default;
    RecyclingList(const RecyclingList& o)
        : Copyable<RecyclingList>(o), item(o.item), itemHeight(o.itemHeight), spacing(o.spacing),
          paddingTop(o.paddingTop), paddingBottom(o.paddingBottom) {}

    void SetCount(int rows);
    int Count() const { return count_; }
    // Fills every row in view again.
    void RefreshVisible();
    void ScrollToTop();
    // The item showing a row, if it is in view.
    SceneObject* ItemOfRow(int row) const;

    void Update() override;

private:
    ScrollRect* Scroll() const;
    SceneObject* Template() const;
    float RowHeight() const;
    void Place(bool refill);

    int count_ = 0;
    std::vector<std::pair<SceneObject*, int>> items_;  // copy and the row it shows (0: none)
};

}  // namespace engine
