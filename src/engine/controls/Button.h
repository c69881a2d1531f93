#pragma once
// A button: calls its click listeners when tapped (pressed and released over it), looks
// pressed while the pointer holds it and dimmed while it is not interactable. Listeners
// are added at run time and are not copied with the button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/controls/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasGroup;

class ClickEvent {
public:
    using Listener = std::function<void()>;
    ClickEvent() = default;
    ClickEvent(const ClickEvent&) {}  // a copied button starts without listeners
    ClickEvent& operator=(const ClickEvent&) = delete;

    // The listener for as long as the token lives (a token outliving the button is inert).
    [[nodiscard]] Subscription Subscribe(Listener listener);
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    // Calls the listeners there were when it began; one added or removed meanwhile
    // takes effect from the next click.
    void Invoke();

private:
    int nextId_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

class Button : public Copyable<Button>, public IPointerDownHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic that shows the state: a child path, or the graphic on the button's own object.
    std::string targetGraphic;
    ClickEvent onClick;

    // Interactable itself and under no canvas group that switches interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    // The press being held has done its work already (a holder repeated it): its release
    // is not also a tap.
    void ConsumePress() { consumed_ = pressed_; }
    // What a tap does; scripts and the back key use it too.
    void Click();
    // Called before the listeners of every button tapped while interactable (the game's
    // tap sound); an empty function removes it.
    static void SetTapHook(std::function<void()> hook);

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

private:
    Graphic* Target() const;
    void ShowState();
    bool pressed_ = false;
    bool consumed_ = false;
    // The target found below the button, kept while nothing below it changed (every
    // frame shows the state); a copy finds its own.
    struct FoundTarget {
        Graphic* graphic = nullptr;
        std::string path;
        std::uint64_t stamp = ~std::uint64_t{0};
        FoundTarget() = default;
        FoundTarget(const FoundTarget&) {}
        FoundTarget& operator=(const FoundTarget&) { return *this; }
    };
    mutable FoundTarget found_;
    // The canvas groups above the button (its own object's first) and the graphic on its
    // own object, kept while the trees' structure stays (SceneObject::StructureVersion
    // counts every move, reparenting and component added or destroyed): every frame asks,
    // and only the groups' flags can change meanwhile.
    struct Around {
        std::vector<const CanvasGroup*> groups;
        Graphic* ownGraphic = nullptr;
        std::uint64_t version = ~std::uint64_t{0};
        const SceneObject* owner = nullptr;
        Around() = default;
        Around(const Around&) {}
        Around& operator=(const Around&) { return *this; }
    };
    const Around& Surroundings() const {
        if (around_.version == SceneObject::StructureVersion() && around_.owner == gameObject()) return around_;
        return Gather();
    }
    const Around& Gather() const;
    mutable Around around_;
};

}  // namespace engine
