#include "engine/ui/Layout.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/scene/FlatWalk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// What the pass does at one object of the scene, in the order of the walk. Most objects
// of the scene have no rectangle at all; the list holds only those that have layout work.
struct Step {
    SceneObject* object;
    Canvas* canvas;
    RectTransform* rect;
    GridLayoutGroup* grid;
    int parent;  // the step of the object's parent, or -1 when the parent has none
    // What the rectangle was last placed in (kept when the stretch is copied to a new
    // list): the parent's rectangle, its pivot and size; and the rectangle's own size.
    bool placed = false;
    const RectTransform* placedIn = nullptr;
    Vec2 placedPivot{}, placedSize{}, size{};
};

struct SceneSteps {
    FlatWalk<Step> walk{SceneObject::LAYOUT_WALK};
    std::vector<std::size_t> grids;  // the steps with a grid, in order
    // RectTransform::Changes() when the last pass ended.
    std::uint64_t placedAt = 0;
    bool placed = false;
};

bool Same(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

SceneSteps& Cached() {
    static SceneSteps cached;
    return cached;
}

// Returns the step its children hang from: its own, or none (a rectangle is placed in
// its direct parent's rectangle only).
int Collect(SceneObject& o, int parent, std::vector<Step>& out) {
    Step s{};
    s.object = &o;
    s.canvas = o.GetComponent<Canvas>();
    s.rect = RectTransform::Of(&o);
    s.grid = o.GetComponent<GridLayoutGroup>();
    s.parent = parent;
    if (!s.canvas && !s.rect && !s.grid) return -1;
    out.push_back(s);
    return static_cast<int>(out.size()) - 1;
}

// A stretch of the previous list, for a subtree that did not change: steps whose parent
// step is inside it move with it; the subtree's top step hangs from its parent's step now.
void CopySteps(const Step* first, std::size_t count, std::size_t oldBegin, std::size_t newBegin, int parent,
               std::vector<Step>& out) {
    const int from = static_cast<int>(oldBegin), to = static_cast<int>(newBegin);
    const std::size_t at = out.size();
    out.insert(out.end(), first, first + count);
    for (std::size_t i = at; i < out.size(); ++i) {
        int& p = out[i].parent;
        if (p >= 0) p = p >= from ? p - from + to : parent;
    }
}

}  // namespace

void Layout::Run(SceneObject& o) {
    if (!o.ActiveSelf()) return;
    if (Canvas* c = o.GetComponent<Canvas>()) c->KeepReferenceSize();
    if (RectTransform* rt = RectTransform::Of(&o)) rt->Sync();
    if (GridLayoutGroup* g = o.GetComponent<GridLayoutGroup>()) g->SetLayout();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Run(*o.Child(i));
}

namespace {

// Every step of the pass, in order: the same order and the same work as walking the
// trees (Run above), with each parent's size handed down instead of asked for up the
// tree by every child. A rectangle of a stretch kept from the last list is left alone
// while no rectangle changed since the last pass and it stands in the same parent
// rectangle, of the same pivot and size: it would find itself where it is.
void RunAll(SceneSteps& c, bool rebuilt) {
    std::vector<Step>& steps = c.walk.Items();
    if (rebuilt) c.grids.clear();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step& s = steps[i];
        if (rebuilt && s.grid) c.grids.push_back(i);
        if (s.canvas) {
            s.canvas->KeepReferenceSize();
            s.rect = RectTransform::Of(s.object);  // a screen canvas gets one if it had none
        }
        const RectTransform* parent = s.parent >= 0 ? steps[static_cast<std::size_t>(s.parent)].rect : nullptr;
        const Vec2 parentSize = parent ? steps[static_cast<std::size_t>(s.parent)].size : Vec2{};
        const Vec2 parentPivot = parent ? parent->Pivot() : Vec2{};
        const bool still = c.placed && c.placedAt == RectTransform::Changes() && s.placed && s.placedIn == parent &&
                           Same(s.placedSize, parentSize) && Same(s.placedPivot, parentPivot);
        if (!still) {
            if (s.rect) s.rect->SyncIn(parent, parentSize);
            s.placed = true;
            s.placedIn = parent;
            s.placedSize = parentSize;
            s.placedPivot = parentPivot;
        }
        if (s.grid) s.grid->SetLayout();
        if (!still) s.size = s.rect ? s.rect->SizeIn(parentSize) : Vec2{};
    }
    c.placedAt = RectTransform::Changes();
    c.placed = true;
}

}  // namespace

void Layout::Run(Scene& scene) {
    SceneSteps& c = Cached();
    if (!c.walk.UpToDate(&scene)) {
        c.walk.Rebuild(&scene, scene.Roots(), -1, Collect, CopySteps);
        RunAll(c, true);
        return;
    }
    // With the same trees and no rectangle changed since the last pass, every canvas and
    // rectangle step would find its parent where it was and do nothing. Grids still look
    // at their cells (a cell moved since goes back into its cell); only if that changed
    // a rectangle does the whole pass run again, as it would have.
    if (c.placed && c.placedAt == RectTransform::Changes()) {
        for (std::size_t i : c.grids) c.walk.Items()[i].grid->SetLayout();
        if (c.placedAt == RectTransform::Changes()) return;
    }
    RunAll(c, false);
}

}  // namespace engine
