/*
 * Turns the frame's pointer events into press, drag, click, scroll and hover calls on interface
 * components. Raycast picks the graphic under a point, and HandlerOf then climbs from its object
 * to the nearest component that implements the wanted interface. Down records the press, Move may
 * turn it into a drag, and Up ends it as either a drag or a click. The remembered objects are raw
 * pointers, so a destroy observer clears them when their object goes away.
 */
#include "engine/controls/EventSystem.h"

#include <algorithm>

#include "engine/controls/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiWalk.h"

namespace engine {

EventSystem& EventSystem::Current() {
    // Allocated once and not deleted, so the this captured by the destroy observer stays valid
    // until the program ends.
    static auto* system = new EventSystem();  // pointers it holds are cleared by the destroy observer
    return *system;
}

EventSystem::EventSystem() {
    SceneObject::AddDestroyObserver([this](SceneObject* gone) { Forget(gone); });
}

void EventSystem::Forget(SceneObject* gone) {
    if (pressObject_ == gone) {
        pressObject_ = nullptr;
        // With the press forgotten, the coming release returns early and calls no handler.
        pressing_ = dragging_ = false;
    }
    if (dragObject_ == gone) {
        dragObject_ = nullptr;
        dragging_ = false;
    }
    if (hoverObject_ == gone) hoverObject_ = nullptr;
}

void EventSystem::Reset() {
    pressObject_ = dragObject_ = hoverObject_ = nullptr;
    pressing_ = dragging_ = false;
}

// Scales with screen height: 10 pixels at 1920, 5 at 960, and the floor of 4 from 768 down.
float EventSystem::DragThreshold() const { return std::max(4.f, 10.f * static_cast<float>(Screen::Height()) / 1920.f); }

std::optional<RaycastHit> EventSystem::Raycast(Vec2 p) const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    std::vector<CanvasEntry> canvases = CollectCanvases(Scene::Current());
    auto test = [&](const UiNode& n, const ScreenProjection& proj, float* depth) -> Graphic* {
        if (!n.blocksRaycasts) return nullptr;
        // A graphic cannot be hit where its clip rectangle cuts it away.
        if (n.clip && !n.clip->Contains(p)) return nullptr;
        for (auto& c : n.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->raycastTarget) continue;
            Vec2 q[4];
            if (g->ScreenQuad(proj, n.world, q, depth) && PointInQuad(p, q)) return g;
        }
        return nullptr;
    };

    // A reach that yields to controls holds its hit aside: a control below it takes the
    // press; anything else below (or nothing) leaves the press to the reach.
    std::optional<RaycastHit> reach;
    auto isControl = [](const RaycastHit& hit) {
        SceneObject* o = hit.graphic->gameObject();
        return HandlerOf<IPointerClickHandler>(o) || HandlerOf<IPointerDownHandler>(o);
    };
    auto settle = [&](std::optional<RaycastHit> below) -> std::optional<RaycastHit> {
        if (!reach || (below && isControl(*below))) return below;
        return reach;
    };

    ScreenProjection ui = ScreenProjection::Interface(w, h);
    // Canvases are tried in reverse order, and each one's hits in reverse drawing order, so the
    // topmost graphic is met first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!it->screenSpace) continue;
        std::vector<RaycastHit> hits;  // in drawing order: the last drawn is on top
        WalkCanvas(*it, ui, [&](const UiNode& n) {
            if (Graphic* g = test(n, ui, nullptr)) hits.push_back(RaycastHit{g, n.interactable});
        });
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
            // The first graphic that does not yield ends the search, whether or not it has a
            // handler.
            if (!hit->graphic->yieldsToControls) return settle(*hit);
            // Only the topmost yielding graphic is kept; those further down do not replace it.
            if (!reach) reach = *hit;
        }
    }

    // World-space canvases, through the cameras that draw last first, nearest canvas first.
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::All())
        if (c->enabled && c->gameObject() && c->gameObject()->ActiveInHierarchy()) cameras.push_back(c);
    // Higher depth goes first; the stable sort keeps cameras of equal depth in their listed order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth > b->depth; });
    for (Camera* cam : cameras) {
        ScreenProjection proj = ScreenProjection::ForCamera(*cam, w, h);
        std::optional<RaycastHit> best;
        float bestDepth = 0;
        for (const CanvasEntry& e : canvases) {
            if (e.screenSpace) continue;
            // The mask keeps the shift within 32 bits: layer 33 tests bit 1.
            if (!(cam->cullingMask & (1u << (e.canvas->gameObject()->layer & 31)))) continue;
            std::optional<RaycastHit> hit;
            float hitDepth = 0;
            WalkCanvas(e, proj, [&](const UiNode& n) {
                float d = 0;
                if (Graphic* g = test(n, proj, &d)) {
                    // Later nodes overwrite earlier ones, leaving the last drawn hit of this
                    // canvas and its depth.
                    hit = RaycastHit{g, n.interactable};
                    hitDepth = d;
                }
            });
            if (hit && (!best || hitDepth < bestDepth)) {
                best = hit;
                bestDepth = hitDepth;
            }
        }
        // The first camera with a hit decides, so a nearer canvas seen only by a later camera does
        // not compete.
        if (best) return settle(best);
    }
    return reach;
}

void EventSystem::Process() {
    for (const PointerEvent& e : Input::Events()) {
        switch (e.phase) {
            case PointerEvent::Phase::Down: Down(e.position); break;
            case PointerEvent::Phase::Move: Move(e.position); break;
            case PointerEvent::Phase::Up: Up(e.position); break;
            case PointerEvent::Phase::Wheel: Wheel(e.position, e.wheel); break;
        }
    }
    // Hovering is checked after the events and even without any, because objects can move under a
    // resting pointer.
    if (Input::PointerPresent()) Hover(Input::PointerPosition());
}

void EventSystem::Down(Vec2 p) {
    // A second press without a release in between first ends the old one at its last known
    // position.
    if (pressing_) Up(lastPosition_);
    auto hit = Raycast(p);
    pressObject_ = hit ? hit->graphic->gameObject() : nullptr;
    pressInteractable_ = hit ? hit->interactable : false;
    pressing_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    IDragHandler* drag = pressObject_ ? HandlerOf<IDragHandler>(pressObject_) : nullptr;
    // The interface is not itself a Component, so a cross-cast is needed to reach its object. This
    // comes before the interactable check, so a drag can start on a graphic that is switched off.
    dragObject_ = drag ? dynamic_cast<Component*>(drag)->gameObject() : nullptr;
    if (!pressObject_ || !pressInteractable_) return;
    PointerEventData data{p, p, {}, pressObject_};
    if (auto* h = HandlerOf<IPointerDownHandler>(pressObject_)) h->OnPointerDown(data);
}

void EventSystem::Move(Vec2 p) {
    if (!pressing_) {
        lastPosition_ = p;
        return;
    }
    // The delta needs the previous position, so the event is built before lastPosition_ is
    // updated.
    PointerEventData data{p, pressPosition_, p - lastPosition_, pressObject_};
    lastPosition_ = p;
    // The distance is measured from the press point, not the last event, so slow movement adds up.
    // At a threshold of 10, exactly 10 pixels is still a press.
    if (!dragging_ && dragObject_ && (p - pressPosition_).Length() > DragThreshold()) {
        dragging_ = true;
        if (auto* h = HandlerOf<IDragHandler>(dragObject_)) h->OnBeginDrag(data);
        // A press that became a drag no longer looks pressed.
        if (pressObject_)
            if (auto* down = HandlerOf<IPointerDownHandler>(pressObject_)) down->OnPointerUp(data);
    }
    // The move that begins a drag also delivers its first OnDrag. Both fields are tested again
    // because the handlers just called may have destroyed the object.
    if (dragging_ && dragObject_)
        if (auto* h = HandlerOf<IDragHandler>(dragObject_)) h->OnDrag(data);
}

void EventSystem::Up(Vec2 p) {
    if (!pressing_) return;
    // A release somewhere new counts as a move first, so a fast flick with no move events can
    // still become a drag.
    if (!(p == lastPosition_)) Move(p);
    PointerEventData data{p, pressPosition_, {}, pressObject_};
    SceneObject* pressed = pressObject_;
    bool wasDragging = dragging_;
    SceneObject* dragged = dragObject_;
    // The press is cleared before any handler runs, so a handler that asks Dragging() already sees
    // it as over.
    pressing_ = dragging_ = false;
    pressObject_ = dragObject_ = nullptr;
    if (wasDragging) {
        if (dragged)
            if (auto* h = HandlerOf<IDragHandler>(dragged)) h->OnEndDrag(data);
        // No click follows a drag, and the press handler had its OnPointerUp when the drag began.
        return;
    }
    if (!pressed || !pressInteractable_) return;
    if (auto* down = HandlerOf<IPointerDownHandler>(pressed)) down->OnPointerUp(data);
    IPointerClickHandler* click = HandlerOf<IPointerClickHandler>(pressed);
    if (!click) return;
    auto hit = Raycast(p);
    // Handlers are compared, not graphics: pressing a button's label and releasing over its icon
    // is still a click.
    if (hit && HandlerOf<IPointerClickHandler>(hit->graphic->gameObject()) == click) click->OnPointerClick(data);
}

void EventSystem::Wheel(Vec2 p, float notches) {
    auto hit = Raycast(p);
    if (!hit || !hit->interactable) return;
    PointerEventData data{p, p, {}, hit->graphic->gameObject()};
    data.scrollDelta = notches;
    if (auto* h = HandlerOf<IScrollHandler>(hit->graphic->gameObject())) h->OnScroll(data);
}

void EventSystem::Hover(Vec2 p) {
    auto hit = Raycast(p);
    SceneObject* now = hit ? hit->graphic->gameObject() : nullptr;
    IPointerEnterHandler* before = hoverObject_ ? HandlerOf<IPointerEnterHandler>(hoverObject_) : nullptr;
    IPointerEnterHandler* after = now ? HandlerOf<IPointerEnterHandler>(now) : nullptr;
    // Stored even if the handler stays the same, since the next check finds the handler to leave
    // by climbing from this object.
    hoverObject_ = now;
    // Moving between children of one handler sends neither exit nor enter.
    if (before == after) return;
    PointerEventData data{p, pressPosition_, {}, pressObject_};
    if (before) before->OnPointerExit(data);
    if (after) after->OnPointerEnter(data);
}

}  // namespace engine
