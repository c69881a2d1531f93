#pragma once
// What to aim for next, kept in view once the first-time guide is over: the strip along
// the top of the bottom panel names the best build or level of the factory shown
// (BestStep), its price and how long until the cash reaches it at the current income
// ("Goal"); a tap on it takes the camera to that floor. Beside the arrow to
// the next factory, while that factory is still closed, a tag shows what its first floor
// costs and how far the cash has come ("NextPrice"), so the lit arrow is a promise and not
// a dead end. Built on the main window's "Root/Guide"; refreshed a few times a second,
// and at once while the main window is open when a bonus or a boost changes the prices
// or the income the wait is counted from.
#include <optional>
#include <string>

#include "core/SendType.h"
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class FactoryInfo;

class NextGoalProxy {
public:
    static constexpr float REFRESH_TIME = 0.25f;

    explicit NextGoalProxy(engine::SceneObject* guide);
    ~NextGoalProxy();
    NextGoalProxy(const NextGoalProxy&) = delete;
    NextGoalProxy& operator=(const NextGoalProxy&) = delete;

    engine::SceneObject* Goal = nullptr;
    engine::Button* btnGoal = nullptr;
    engine::Text* txtGoal = nullptr;
    engine::SceneObject* NextPrice = nullptr;
    engine::Text* txtNextPrice = nullptr;
    engine::Image* imgNextFill = nullptr;

    // showGoal: whether the goal strip may show (the guide is over).
    void Update(bool showGoal);
    void Hide();
    // Wired while the main window is open: the bonus messages refresh the strip at once.
    void OnOpen();
    void OnClose();

    // One purchase of a factory: a level of a built floor, or the next floor to build.
    struct Step {
        std::string what;  // "Floor 3 Lv8", "New floor"
        double cost = 0;
        int floor = 0;  // the floor's number in its factory
        bool newFloor = false;
    };
    // The best next step: of what the cash and the uncollected pile pay, the dearest (prices
    // grow with what a purchase adds, so it is the biggest step the player can take now);
    // else the cheapest, the nearest goal. Nothing when nothing is left to buy.
    static std::optional<Step> BestStep(const FactoryInfo& factory, double cash);
    // The goal's text for the factory with the given cash; empty when nothing is left to buy.
    static std::string GoalText(const FactoryInfo& factory, double cash);
    // The strip's tap: the camera goes to the floor it names.
    void OnGoalClick();
    // "0:45", "12:05", "3:02:10", "2d 5h": the wait in a form that stays short.
    static std::string WaitText(double seconds);

private:
    void Refresh(bool showGoal);
    void OnBonusChange(const NoArgs&) { Refresh(showGoal_); }
    void OnSpeedBoostOpen(const SpeedBoostOpenArgs&) { Refresh(showGoal_); }
    float wait_ = 0;
    bool showGoal_ = false;
    engine::Subscriptions subs_;  // what it follows while shown
    engine::Subscription click_;  // its own button, for as long as it lives
};
