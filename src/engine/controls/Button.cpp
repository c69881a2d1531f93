/*
 * Turns pointer events into listener calls and tints a graphic to show the button's state. A press
 * sets pressed_, a release clears it, and a click runs the tap hook and then the listeners if the
 * button is interactable. The state is shown every frame, so the tree lookups behind it are cached
 * and repeated only when the scene's stamps change.
 */
#include "engine/controls/Button.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

Subscription ClickEvent::Subscribe(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    // The token holds only a weak pointer, so it can tell that the event is gone before it touches
    // this.
    std::weak_ptr<const char> alive = alive_;
    return Subscription([this, alive, id] {
        if (alive.expired()) return;
        listeners_.erase(
            std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
            listeners_.end());
    });
}

void ClickEvent::Invoke() {
    // Listeners may subscribe or unsubscribe during the call, which would invalidate iteration
    // over the live vector.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        if (listener) listener();
}

const Button::Around& Button::Gather() const {
    const SceneObject* self = gameObject();
    around_.groups.clear();
    for (const SceneObject* o = self; o; o = o->Parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>()) around_.groups.push_back(g);
    around_.ownGraphic = self ? self->GetComponent<Graphic>() : nullptr;
    around_.version = SceneObject::StructureVersion();
    around_.owner = self;
    return around_;
}

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const CanvasGroup* g : Surroundings().groups)
        if (!g->interactable) return false;
    return true;
}

Graphic* Button::Target() const {
    SceneObject* self = gameObject();
    if (!self) return nullptr;
    if (targetGraphic.empty()) return Surroundings().ownGraphic;
    // The path is compared as well, since the public field can change while the tree does not. A
    // failed lookup is cached as null too.
    if (found_.stamp != self->SubtreeStamp() || found_.path != targetGraphic) {
        SceneObject* o = self->Find(targetGraphic);
        found_.graphic = o ? o->GetComponent<Graphic>() : nullptr;
        found_.path = targetGraphic;
        found_.stamp = self->SubtreeStamp();
    }
    return found_.graphic;
}

void Button::ShowState() {
    if (Graphic* g = Target()) g->tint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : Color::White());
}

namespace {
std::function<void()>& TapHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void Button::SetTapHook(std::function<void()> hook) { TapHook() = std::move(hook); }

void Button::Click() {
    if (!IsInteractable()) return;
    if (TapHook()) TapHook()();
    onClick.Invoke();
}

void Button::Update() { ShowState(); }

void Button::OnDisable() {
    pressed_ = false;
    ShowState();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    // A consumed press that ended as a drag gets no click to clear the flag, so the next press
    // does it.
    consumed_ = false;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
    // The release arrives before the click and has already cleared pressed_, so consumption needs
    // its own flag.
    if (consumed_) {
        consumed_ = false;
        return;
    }
    Click();
}

}  // namespace engine
