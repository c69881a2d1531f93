#pragma once
// The component kinds a template may name ("Image", "Button", "WindowInfo",
// "LoadingWindow" …). Each kind has a factory that builds the component from its
// template entry. The engine registers its own controls on first use; the game
// registers its components (windows, views) before it loads templates that use them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateReader.h"

namespace engine {

using ComponentFactory = std::function<std::unique_ptr<Component>(TemplateReader&)>;

class ComponentRegistry {
public:
    // Registering a kind again replaces its factory.
    static void Register(const std::string& kind, ComponentFactory factory);
    static const ComponentFactory* Find(std::string_view kind);
    static std::vector<std::string> Kinds();

    // Registers a component class that needs no settings under its kind name.
    template <class T>
    static void RegisterPlain(const std::string& kind) {
        Register(kind, [](TemplateReader&) { return std::make_unique<T>(); });
    }
};

// The engine's own kinds and their template settings (every one may be left out):
//   Image          sprite "pack/name", color "#RRGGBBAA", raycastTarget, imageType Simple|Sliced|Filled,
//                  border [l, b, r, t] (sliced, sprite pixels), fillMethod Horizontal|Vertical|Radial360,
//                  fillOrigin, fillAmount, fillClockwise, preserveAspect, coverOutput
//   Text           text, font (file name in fonts/), fontSize, color, alignment UpperLeft … LowerRight,
//                  wrap, shadowColor, shadowOffset [x, y], raycastTarget (default false)
//   Button         interactable, pressedColor, disabledColor, targetGraphic (child path)
//   Canvas         renderMode ScreenSpace|WorldSpace, sortingOrder, overrideSorting
//   CanvasGroup    alpha, interactable, blocksRaycasts
//   Mask           showMaskGraphic
//   ScrollRect     content (child path, default "Content"), viewport (child path), horizontal, vertical,
//                  movementType Unrestricted|Elastic|Clamped, elasticity, inertia, decelerationRate
//   GridLayoutGroup cellSize, spacing, padding [l, r, t, b], constraint Flexible|FixedColumnCount|
//                  FixedRowCount, constraintCount, childAlignment
//   RecyclingList  item (template path below the content), itemHeight, spacing, paddingTop, paddingBottom
//   Animator       see animation/Animator.h
//   ParticleEffect sprite, playOnAwake, loop, duration, rate, bursts [{time, count}], lifetime [min, max],
//                  speed, size, direction, spread, gravity [x, y], endScale, fadeOut, color, maxParticles
//   Camera         main, enabled, orthographic, fieldOfView, orthographicSize, near, far, depth, clear,
//                  backgroundColor, cullingMask
//   SpriteRenderer sprite, color, size [w, h] (world units), pivot, billboard, flipX, sortingOrder
void RegisterEngineComponents();

}  // namespace engine
