#pragma once
// Walking the interface in drawing order: the canvases sorted by their sorting order
// (scene order breaking ties), and inside each canvas its active objects depth first,
// parents before children and siblings in order. The renderer draws in this order and
// taps are tested against it backwards, so what is drawn on top takes the tap.
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct UiNode {
    SceneObject* object = nullptr;
    Mat4 world;
    float alpha = 1;            // product of the canvas groups above and on it
    std::optional<Rect> clip;   // screen pixels, from the masks above it
    bool blocksRaycasts = true;  // no canvas group above says otherwise
    bool interactable = true;
};

struct CanvasEntry {
    Canvas* canvas = nullptr;
    bool screenSpace = true;
    UiNode start;  // the canvas object itself, with what its ancestors give it
};

// Every active canvas that draws on its own, in drawing order.
std::vector<CanvasEntry> CollectCanvases(const Scene& scene);
// Visits the canvas's objects in drawing order, leaving out canvases that draw on their own.
void WalkCanvas(const CanvasEntry& entry, const ScreenProjection& projection,
                const std::function<void(const UiNode&)>& visit);

}  // namespace engine
