#include "engine/ui/Layout.h"

#include <cstdint>
#include <vector>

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
    const Scene* scene = nullptr;
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Step> steps;
    std::vector<Vec2> sizes;  // of each step's rectangle, once placed
};

SceneSteps& Cached() {
    static SceneSteps cached;
    return cached;
}

void Collect(SceneObject& o, int parent, std::vector<Step>& out) {
    if (!o.ActiveSelf()) return;
    Step s{&o, o.GetComponent<Canvas>(), RectTransform::Of(&o), o.GetComponent<GridLayoutGroup>(), parent};
    int self = -1;
    if (s.canvas || s.rect || s.grid) {
        self = static_cast<int>(out.size());
        out.push_back(s);
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), self, out);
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
    if (c.scene != &scene || c.version != SceneObject::StructureVersion()) {
        c.steps.clear();
        for (std::size_t i = 0; i < scene.Roots().size(); ++i) Collect(*scene.Roots()[i], -1, c.steps);
        c.sizes.assign(c.steps.size(), Vec2{});
        c.scene = &scene;
        c.version = SceneObject::StructureVersion();
    }
    // The same order and the same work as walking the trees (Run above), with each
    // parent's size handed down instead of asked for up the tree by every child.
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Step& s = c.steps[i];
        if (s.canvas) {
            s.canvas->KeepReferenceSize();
            s.rect = RectTransform::Of(s.object);  // a screen canvas gets one if it had none
        }
        const RectTransform* parent = s.parent >= 0 ? c.steps[static_cast<std::size_t>(s.parent)].rect : nullptr;
        Vec2 parentSize = parent ? c.sizes[static_cast<std::size_t>(s.parent)] : Vec2{};
        if (s.rect) s.rect->SyncIn(parent, parentSize);
        if (s.grid) s.grid->SetLayout();
        c.sizes[i] = s.rect ? s.rect->SizeIn(parentSize) : Vec2{};
    }
}

}  // namespace engine
