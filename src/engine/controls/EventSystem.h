#pragma once
// Delivers the pointer to the interface once a frame, before the components' ticks.
// A press goes to the topmost active graphic under the pointer that is a raycast target
// (screen canvases first, from the top layer down, then world-space canvases through the
// cameras, nearest first); the handlers are looked for on that graphic's object and its
// parents. A graphic with no handler still takes the press, so that a window's background
// keeps taps from what lies behind it; a graphic that yields to controls takes the press
// only when no control lies below it. A release over the same handler is a click,
// unless the press turned into a drag (moved beyond the drag threshold) and something
// above it handles drags, such as a scroll view. The mouse wheel goes to the first
// scroll handler on or above the graphic under the pointer.
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // screen pixels, y up
    Vec2 pressPosition;
    Vec2 delta;          // since the last event
    SceneObject* pressed = nullptr;
    float scrollDelta = 0;  // wheel notches, positive away from the user
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
    virtual void OnPointerExit(const PointerEventData& /*data*/) {}
};

struct RaycastHit {
    Graphic* graphic = nullptr;
    bool interactable = true;  // no canvas group above switches interaction off
};

class EventSystem {
public:
    static EventSystem& Current();

    // Replays the frame's pointer events (Input::Events) and tracks hovering.
    void Process();
    // The graphic that takes a press at a screen position, if any.
    std::optional<RaycastHit> Raycast(Vec2 screen) const;
    // Whether the current press is being dragged.
    bool Dragging() const { return dragging_; }
    // Pixels the pointer must move before a press becomes a drag.
    float DragThreshold() const;
    void Reset();

    // The object of the first component of kind T on the object or above it.
    template <class T>
    static T* HandlerOf(SceneObject* object) {
        for (SceneObject* o = object; o; o = o->Parent())
            for (auto& c : o->Components())
                if (auto* h = dynamic_cast<T*>(c.get())) return h;
        return nullptr;
    }

private:
    EventSystem();
    void Down(Vec2 p);
    void Move(Vec2 p);
    void Up(Vec2 p);
    void Wheel(Vec2 p, float notches);
    void Hover(Vec2 p);
    void Forget(SceneObject* gone);

    SceneObject* pressObject_ = nullptr;  // the graphic's object that took the press
    bool pressInteractable_ = true;
    bool pressing_ = false, dragging_ = false;
    SceneObject* dragObject_ = nullptr;
    Vec2 pressPosition_{}, lastPosition_{};
    SceneObject* hoverObject_ = nullptr;
};

}  // namespace engine
