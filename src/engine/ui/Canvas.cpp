/*
 * Pins root screen-space canvases to the reference rectangle and finds out from the parents how a
 * canvas is drawn.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::Awake() { KeepReferenceSize(); }

void Canvas::KeepReferenceSize() {
    if (renderMode != RenderMode::ScreenSpace || !gameObject()) return;
    // A canvas nested under another keeps its own layout.
    if (gameObject()->Parent() && gameObject()->Parent()->GetComponentInParent<Canvas>()) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({REFERENCE_WIDTH, REFERENCE_HEIGHT});
}

bool Canvas::DrawsSeparately() const {
    const SceneObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    return overrideSorting || !parent || !parent->GetComponentInParent<Canvas>();
}

bool Canvas::IsScreenSpace() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas it meets, so the last one assigned is the topmost,
    // and its mode decides.
    for (const SceneObject* o = gameObject() ? gameObject()->Parent() : nullptr; o; o = o->Parent())
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root->renderMode == RenderMode::ScreenSpace;
}

}  // namespace engine
