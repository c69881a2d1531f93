#pragma once
// The flying bonus's offer: five minutes of income in cash, a speed boost (x3 for five
// minutes) or auto-collect in every factory for ten minutes. Each is paid after a
// rewarded ad; closing takes nothing. Only the offered bonus's button shows. The panel
// pops up from nothing when the window opens.
#include "core/GameEnums.h"
#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
public:
    static constexpr float POP_TIME = 0.3f;

    double reward = 0;
    engine::SceneObject* bg = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtReward = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnBoost = nullptr;
    engine::Button* btnAutoCollect = nullptr;
    FlyRewardType curRewardType = FlyRewardType::Coin;

    static void OpenWindow(FlyRewardType _type, double _reward);

    void OnCloseClick() { CloseWindow(); }
    void OnRewardClick();
    void SuccessAD();

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;

private:
    void Fill();
    engine::Tween pop_;
};
