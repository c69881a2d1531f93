#pragma once
// The flying bonus of the main screen. A minute after the last one went away the boost
// manager offers a new one: it drifts in from the right, swings between the sides and
// through the middle, and after 30 s flies off again. Tapping it asks for the bonus
// window (ShowFlyRewardOffer) with one of three bonuses: five minutes of income in cash, a speed boost or
// auto-collect (a bonus already running is never offered). With no income yet it stays
// hidden. The main window builds it on its "Root/FlyReward" child and drives it.
//
// The path is planned over the whole screen; the bonus is drawn, and taken, in the band
// between the top bar and the bottom panel (ShownAt), so it never hides their prices
// and buttons.
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tasks.h"
#include "features/RewardCommands.h"

class FlyRewardProxy {
public:
    static constexpr float ANIM_TIME = 4;   // seconds per hover path
    static constexpr float WAIT_TIME = 3;   // rest between hover paths
    static constexpr float Z_POS = 99;      // depth of every generated path point
    static constexpr float REWARD_DISAPPEAR_TIME = 30;
    static constexpr float ENTER_TIME = 2;  // the way in, and the way out
    static constexpr double INCOME_SECONDS = commands::FLY_INCOME_SECONDS;

    explicit FlyRewardProxy(engine::SceneObject* go);
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;
    ~FlyRewardProxy();

    engine::SceneObject* ItemGO = nullptr;
    engine::SceneObject* Trans = nullptr;
    engine::Button* btnReward = nullptr;
    std::vector<engine::SceneObject*> rewardModelList;
    engine::Vec3 offsetPos{0, -1, 0};
    engine::Vec3 spawnPos{4, 0, 99};
    engine::Vec3 repePos{2, 3, 99};
    std::vector<engine::Vec3> posList{{2, 3, 99}, {0, 0, 100}, {2, -3, 99}};
    int dir = 1;
    double startTime = 0;
    engine::Tween moveTW, repeTW;
    engine::TaskHandle coDelay;
    bool isRecycle = false;
    double reward = 0;
    FlyRewardType curRewardType = FlyRewardType::Coin;

    void OnOpen();
    void OnClose();
    void Update();

    void OnShowFlyReward(const NoArgs&);
    void OnRewardClick();

    // The wave the bonus follows from StartVec to EndVec: `number` points.
    static std::vector<engine::Vec3> GetMovePath(engine::Vec3 StartVec, engine::Vec3 EndVec, int number);
    // A small random rise (odd i) or dip (even i).
    static float GetRamdomLength(int i);
    // Where a point of the path is drawn: squeezed into the band between the bars.
    static engine::Vec3 ShownAt(engine::Vec3 path);
    static constexpr float SHOWN_SCALE_X = 0.75f, SHOWN_SCALE_Y = 0.7f, SHOWN_SHIFT_Y = 1.1f;

private:
    void Show();
    void ResetMotion();
    void ChooseReward();
    void RandomRepePos();
    void StartHoverPath();
    void StartHoverTask();
    void StopMotion();
    void Leave();
    void Hide();
    void Follow();

    engine::Subscriptions subs_;  // the button and the message it follows while shown
};
