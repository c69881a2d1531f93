/*
 * Walks the active part of an object tree, parents before children, updating on each object the
 * canvas, then the rectangle, then the grid. An inactive object ends the walk for its whole
 * subtree.
 */
#include "engine/Layout.h"

#include "engine/Canvas.h"
#include "engine/GridLayoutGroup.h"
#include "engine/RectTransform.h"

namespace engine {

void Layout::Run(SceneObject& o) {
    if (!o.ActiveSelf()) return;
    if (Canvas* c = o.GetComponent<Canvas>()) c->KeepReferenceSize();
    if (RectTransform* rt = RectTransform::Of(&o)) rt->Sync();
    if (GridLayoutGroup* g = o.GetComponent<GridLayoutGroup>()) g->SetLayout();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Run(*o.Child(i));
}

void Layout::Run(Scene& scene) {
    for (std::size_t i = 0; i < scene.Roots().size(); ++i) Run(*scene.Roots()[i]);
}

}  // namespace engine
