#pragma once
// The first-time guide of the main screen: a pointing hand with a short hint that leads a
// new player through the opening, one step at a time — build the free first floor,
// collect the coin once it has piled up, level the floor, build the second floor. A step
// ends the moment the player does it (or is found done, for a save that is further on);
// the step reached is stored, so the guide picks up after a restart and never comes back
// once it is over. The hand never takes a tap and hides while another window is open or
// another factory is shown. Built on the main window's "Root/Guide/Hand".
#include <string>

#include "core/SendType.h"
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
    void SetStep(Step step);

    Step step_ = BuildFirst;
    bool collected_ = false;
    engine::Subscriptions subs_;  // what it follows while shown
};
