#include "engine/ui/Layout.h"

#include <cstdint>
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
};

struct SceneSteps {
    FlatWalk<Step> walk{SceneObject::LAYOUT_WALK};
    std::vector<Vec2> sizes;  // of each step's rectangle, once placed
};

SceneSteps& Cached() {
    static SceneSteps cached;
    return cached;
}

// Returns the step its children hang from: its own, or none (a rectangle is placed in
// its direct parent's rectangle only).
int Collect(SceneObject& o, int parent, std::vector<Step>& out) {
    Step s{&o, o.GetComponent<Canvas>(), RectTransform::Of(&o), o.GetComponent<GridLayoutGroup>(), parent};
    if (!s.canvas && !s.rect && !s.grid) return -1;
    out.push_back(s);
    return static_cast<int>(out.size()) - 1;
}

// A stretch of the previous list, for a subtree that did not change: steps whose parent
// step is inside it move with it; the subtree's top step hangs from its parent's step now.
void CopySteps(const Step* first, std::size_t count, std::size_t oldBegin, std::size_t newBegin, int parent,
               std::vector<Step>& out) {
    const int from = static_cast<int>(oldBegin), to = static_cast<int>(newBegin);
    for (std::size_t i = 0; i < count; ++i) {
        Step s = first[i];
        if (s.parent >= 0) s.parent = s.parent >= from ? s.parent - from + to : parent;
        out.push_back(s);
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

void Layout::Run(Scene& scene) {
    SceneSteps& c = Cached();
    if (!c.walk.UpToDate(&scene)) {
        c.walk.Rebuild(&scene, scene.Roots(), -1, Collect, CopySteps);
        c.sizes.assign(c.walk.Items().size(), Vec2{});
    }
    std::vector<Step>& steps = c.walk.Items();
    // The same order and the same work as walking the trees (Run above), with each
    // parent's size handed down instead of asked for up the tree by every child.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step& s = steps[i];
        if (s.canvas) {
            s.canvas->KeepReferenceSize();
            s.rect = RectTransform::Of(s.object);  // a screen canvas gets one if it had none
        }
        const RectTransform* parent = s.parent >= 0 ? steps[static_cast<std::size_t>(s.parent)].rect : nullptr;
        Vec2 parentSize = parent ? c.sizes[static_cast<std::size_t>(s.parent)] : Vec2{};
        if (s.rect) s.rect->SyncIn(parent, parentSize);
        if (s.grid) s.grid->SetLayout();
        c.sizes[i] = s.rect ? s.rect->SizeIn(parentSize) : Vec2{};
    }
}

}  // namespace engine
