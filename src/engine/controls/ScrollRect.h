#pragma once
// A scroll view: dragging moves its content inside the viewport (the scroll view's own
// rectangle unless a viewport path is given), on the enabled axes. Released, the content
// keeps moving and slows down (inertia), and springs back when pulled past its edges
// (elastic) or stops at them (clamped). Positions are normalised 0..1: vertical 1 is the
// top, horizontal 0 the left. Motion runs on real time, like the interface's animations.
#include <functional>
#include <string>

#include "engine/controls/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Copyable<ScrollRect>, public IDragHandler, public IScrollHandler {
public:
    enum class Movement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    std::string content = "Content";  // path below the scroll view
    std::string viewport;             // path below the scroll view; empty: the scroll view itself
    bool horizontal = false, vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 120;
    Vec2 velocity{};
    std::function<void()> onValueChanged;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    SceneObject* Content() const;
    SceneObject* Viewport() const;
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalNormalizedPosition(float y);
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    struct Bounds {
        Vec2 viewMin, viewMax, contentMin, contentMax;
    };
    bool Measure(Bounds& b) const;
    Vec2 Offset(Vec2 delta) const;  // how far the content moved by delta would be outside
    Vec2 LocalCursor(Vec2 screen) const;
    void MoveContent(Vec2 localPosition);

    bool dragging_ = false;
    Vec2 pointerStart_{}, contentStart_{}, previous_{};
};

}  // namespace engine
