#pragma once
// The prize wheel. Each spin is paid for by a rewarded ad ("Spin"); the prize is drawn by
// weight when the ad has paid, and the wheel turns for three seconds, three full turns
// and then on to the drawn slot, which ends under the pointer at the top. Then the prize
// is paid and flies into its balance. Taps on the spin button are ignored while it turns.
// A cash prize is worth seconds of the current income, so its figure follows the speed
// boost starting or ending while the wheel is open.
#include <memory>
#include <vector>

#include "core/SendType.h"

#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/SpinView.h"

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
public:
    static constexpr float SPIN_TIME = 3.f;
    static constexpr float FULL_TURNS = 1080.f;
    static constexpr int CASH_FLY_COUNT = 20;

    engine::Tween tween;
    engine::Button* btnSpin = nullptr;
    engine::Button* btnClose = nullptr;
    engine::SceneObject* spinParent = nullptr;
    std::vector<std::unique_ptr<SpinView>> viewList;

    bool IsTurning() const { return tween.IsActive(); }
    void OnSpinClick();
    // The ad has paid: draw the prize and turn the wheel to it.
    void StartSpin();
    // The wheel's angle, 0 to 360 degrees.
    float WheelAngle() const;
    // The row Index of the slot under the pointer now (0 without slots).
    int SlotUnderPointer() const;

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    // While the wheel turns, a tick for every prize that passes the pointer.
    void Update() override;

private:
    void OnTurnEnd(int index);
    void OnSpeedBoostOpen(const SpeedBoostOpenArgs&);
    int tickSlot_ = 0;
};
