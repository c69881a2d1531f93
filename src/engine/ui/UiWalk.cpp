/*
 * Walks the interface in two stages. CollectCanvases goes through the whole scene once, records
 * each separately drawing canvas with the state inherited from above, and sorts the records.
 * WalkCanvas then takes one record and visits that canvas's own subtree, multiplying group alpha
 * and narrowing the clip on the way down. Nodes are passed by value, so what one branch changes
 * does not reach its siblings.
 */
#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Alpha multiplies, so 0.5 inside 0.5 gives 0.25; the two flags can only be turned off on the way
// down, and a group below cannot turn them on again.
void ApplyGroup(const SceneObject& o, UiNode& node) {
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>()) {
        node.alpha *= g->alpha;
        node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
        node.interactable = node.interactable && g->interactable;
    }
}

std::optional<Rect> MaskClip(const SceneObject& o, const Mat4& world, const ScreenProjection& projection,
                             const std::optional<Rect>& outer) {
    const RectTransform* rt = RectTransform::Of(&o);
    if (!rt || !o.GetComponent<Mask>()) return outer;
    Vec2 q[4];
    if (!ProjectRect(rt->LocalRect(), projection, world, q)) return outer;
    // The clip is an upright box around the four projected corners, so a rotated mask clips to its
    // bounding box and not to its slanted edges.
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Rect r{x0, y0, x1 - x0, y1 - y0};
    // Nested masks can only narrow the clip, as each is cut with the one outside it.
    return outer ? Rect::Intersect(*outer, r) : r;
}

struct Collector {
    std::vector<std::pair<CanvasEntry, int>> found;
    int index = 0;

    void Visit(SceneObject& o, const Mat4& parentWorld, UiNode inherited, bool insideCanvas) {
        if (!o.ActiveSelf()) return;
        Mat4 world = parentWorld * o.LocalMatrix();
        UiNode node = inherited;
        node.object = &o;
        node.world = world;
        Canvas* canvas = o.GetComponent<Canvas>();
        if (canvas && canvas->DrawsSeparately()) {
            CanvasEntry e;
            e.canvas = canvas;
            e.screenSpace = canvas->IsScreenSpace();
            // Taken before the canvas's own group is applied, because Walk applies it again from
            // here; otherwise a group alpha of 0.5 would count twice.
            e.start = node;
            found.emplace_back(e, index++);
            insideCanvas = true;
        }
        // Groups and masks above a canvas still count for it; their effect on the
        // subtree is applied again while walking it, so pass down only what lies above.
        UiNode below = node;
        if (insideCanvas) ApplyGroup(o, below);
        for (auto& child : o.Children()) Visit(*child, world, below, insideCanvas || canvas);
    }
};

}  // namespace

std::vector<CanvasEntry> CollectCanvases(const Scene& scene) {
    Collector c;
    for (auto& root : scene.Roots()) c.Visit(*root, Mat4::Identity(), UiNode{}, false);
    std::stable_sort(c.found.begin(), c.found.end(), [](const auto& a, const auto& b) {
        if (a.first.canvas->sortingOrder != b.first.canvas->sortingOrder)
            return a.first.canvas->sortingOrder < b.first.canvas->sortingOrder;
        // The index is the order of discovery: canvases found with sorting orders 1, 0, 1 come out
        // as the second, the first, the third.
        return a.second < b.second;
    });
    std::vector<CanvasEntry> out;
    out.reserve(c.found.size());
    for (auto& f : c.found) out.push_back(f.first);
    return out;
}

namespace {

void Walk(SceneObject& o, const Mat4& world, UiNode node, const ScreenProjection& projection,
          const std::function<void(const UiNode&)>& visit) {
    node.object = &o;
    node.world = world;
    ApplyGroup(o, node);
    visit(node);
    UiNode below = node;
    // Set after the visit and only for the children: a mask does not clip its own object.
    below.clip = MaskClip(o, world, projection, node.clip);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* child = o.Child(i);
        if (!child->ActiveSelf()) continue;
        // Such a canvas has its own entry from CollectCanvases, so going into it here would visit
        // its objects twice.
        if (const Canvas* c = child->GetComponent<Canvas>(); c && c->DrawsSeparately()) continue;
        Walk(*child, world * child->LocalMatrix(), below, projection, visit);
    }
}

}  // namespace

void WalkCanvas(const CanvasEntry& entry, const ScreenProjection& projection,
                const std::function<void(const UiNode&)>& visit) {
    SceneObject* o = entry.canvas->gameObject();
    if (!o) return;
    Walk(*o, entry.start.world, entry.start, projection, visit);
}

}  // namespace engine
