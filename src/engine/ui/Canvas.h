#pragma once
// Canvases hold the interface. A screen-space canvas is drawn over the 3D scene in the
// interface space (see ScreenProjection::Interface); its rectangle is always the
// reference resolution, 1080 x 1920 units, and the view shows exactly that rectangle.
// A world-space canvas is a flat interface (labels, buttons) placed in the 3D scene and
// drawn through the cameras. Canvases draw in increasing sorting order; a canvas inside
// another one draws with its parent unless it overrides the sorting.
//
// CanvasGroup fades a whole subtree and decides whether it takes taps; Mask clips its
// children to its rectangle (screen-space canvases only, where nothing is rotated).
#include "engine/scene/SceneObject.h"

namespace engine {

enum class RenderMode { ScreenSpace = 0, WorldSpace = 1 };

class Canvas : public Copyable<Canvas> {
public:
    static constexpr float REFERENCE_WIDTH = 1080.f;
    static constexpr float REFERENCE_HEIGHT = 1920.f;
    // Interface units per world unit for screen-space canvases: the view's 1920 units
    // cover twice the interface camera's half height.
    static constexpr float UNITS_PER_WORLD_UNIT = 192.f;

    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    bool overrideSorting = false;

    void Awake() override;
    // Screen canvases keep the reference size whatever was set on them.
    void KeepReferenceSize();
    // Draws as a canvas of its own (a root canvas, or one that overrides the sorting).
    bool DrawsSeparately() const;
    bool IsScreenSpace() const;  // of its own or of the root canvas above it
};

class CanvasGroup : public Copyable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class Mask : public Copyable<Mask> {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
