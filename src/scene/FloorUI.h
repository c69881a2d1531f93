#pragma once
// The label on a built floor: level, stars and progress to the next star, income per
// second, and the upgrade button, or the prestige button once the floor is at the top
// level. It reads the floor model and calls its operations; the model's messages make
// the factory view refresh it.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "scene/ReadableLabel.h"

namespace engine {
class SceneObject;
class Text;
class Image;
class Button;
class ParticleEffect;
}  // namespace engine
class FloorView;
class FloorInfo;

class FloorUI {
public:
    static constexpr const char* COLOR_UNLOCK = "#58C3FFFF";
    static constexpr const char* COLOR_LOCK = "#0080C8FF";

    explicit FloorUI(engine::SceneObject* go);

    engine::SceneObject* ItemGO = nullptr;
    ::FloorView* FloorView = nullptr;
    ::FloorInfo* FloorInfo = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Image* imgMedal = nullptr;
    engine::Image* fillBG = nullptr;
    engine::Image* imgFill = nullptr;
    engine::SceneObject* startsTR = nullptr;
    std::vector<engine::SceneObject*> starList;
    engine::Image* imgBtn = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Text* txtCost = nullptr;
    engine::ParticleEffect* psCoin = nullptr;
    engine::Text* txtIncome = nullptr;
    engine::Button* btnReset = nullptr;

    void SetData(::FloorView* view);
    void Refresh();
    void ClearData();
    void OnUpgradeClick();
    void OnResetClick();
    // Held, the upgrade button buys again and again, faster the longer it is held: each
    // step is a tap of the button. It stops when the cash runs out or the floor is at the top.
    static constexpr float HOLD_DELAY = 0.35f;      // seconds held before the first repeat
    static constexpr float HOLD_FIRST_GAP = 0.25f;  // seconds between repeats, at the start
    static constexpr float HOLD_LEAST_GAP = 0.04f;
    // Seconds between repeats after the button has been held that long.
    static float HoldGap(float heldSeconds);
    void UpdateHold(float dt);
    // Grows the label against the camera's distance so its smallest text stays readable.
    void KeepReadable();
    // The level button: its price in the shared can/cannot-pay look, or a plain "Max" label.
    void RefreshLevelButton();

    // Stars shown for a level: 1 for levels 0–4, 2 for 5–9, 3 for 10–14, 4 for 15–24, 5 at 25.
    static int StarCount(int level);

private:
    float held_ = 0, nextStep_ = 0;
    engine::Vec2 pressAt_{};
    bool holdDone_ = false;
    engine::Vec3 templateScale_ = engine::Vec3::One();
    engine::Text* smallestText_ = nullptr;  // the figure read last as the tower recedes
    readable::ReadableWatch readableWatch_;
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};
