#pragma once
// The first-time guide of the main screen: a pointing hand with a short hint that leads a
// new player through the opening, one step at a time — build the free first floor,
// collect the coin once it has piled up, level the floor, build the second floor. A step
// ends the moment the player does it (or is found done, for a save that is further on);
// the step reached is stored, so the guide picks up after a restart and never comes back
// once it is over. The hand and its hint stand beside what they point at, never over its
// figures. The hand never takes a tap and hides while another window is open or
// another factory is shown. Built on the main window's "Root/Guide/Hand".
#include <string>
#include <vector>

#include "core/SendType.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Text;
}
class FactoryInfo;
class FloorInfo;

class FirstGuideProxy {
public:
    enum Step { BuildFirst = 0, Collect = 1, LevelUp = 2, BuildSecond = 3, Done = 4 };

    explicit FirstGuideProxy(engine::SceneObject* hand);
    FirstGuideProxy(const FirstGuideProxy&) = delete;
    FirstGuideProxy& operator=(const FirstGuideProxy&) = delete;
    ~FirstGuideProxy();

    engine::SceneObject* Hand = nullptr;
    engine::Text* txtHint = nullptr;
    engine::SceneObject* Art = nullptr;     // the hand itself, turned to point up or down
    engine::SceneObject* Bubble = nullptr;  // the hint, above or below the hand
    // Interface units from the fingertip to the far edge of the hint.
    static constexpr float HINT_REACH = 270.f;
    static constexpr float BUBBLE_GAP = 8.f;  // pixels kept between the hint and a label beside it

    void OnOpen();
    void OnClose();
    // Every frame: moves on past the steps done, then points at the current one.
    void Update();
    Step CurStep() const { return step_; }
    bool IsOver() const { return step_ == Done; }
    static const char* HintOf(Step step);

    void OnFactoryCoinCollect(const NoArgs&);

private:
    bool StepDone(const FactoryInfo& factory) const;
    engine::SceneObject* TargetOf(const FactoryInfo& factory) const;
    bool PointAt(engine::SceneObject* target);
    // The hand's fingertip on the target's lower edge (pointing up, the hint below) or its
    // upper edge (pointing down, the hint above), the hint slid off the labels; pixels.
    void Place(const engine::Rect& target, bool fromBelow, std::vector<engine::Rect> labels);
    // Where the labels the player reads around the target are on the screen.
    std::vector<engine::Rect> KeepClearOf(const engine::SceneObject* target) const;
    int Covered(const std::vector<engine::Rect>& labels) const;  // labels under the hand or hint
    void SetStep(Step step);

    Step step_ = BuildFirst;
    float bubbleHeight_ = 216;  // the hint's distance from the fingertip, as the template has it
    bool collected_ = false;
    engine::Subscriptions subs_;  // what it follows while shown
};
