#pragma once
// The cash gift behind a gift tip: a sum of 10 to 29 times the income per second (times
// 0.3), taken plain with OK or ten times over after a rewarded ad. OK only appears two
// seconds after the window opens, so that the ad offer is seen first. Closing by any
// button gives the tip back to its group, which may then offer the next one.
#include "engine/controls/Button.h"
#include "engine/time/Tasks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/RewardCommands.h"
#include "ui/ButtonBindings.h"
#include "ui/TipInfoWindow.h"

class TipGiftInfo;

class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
public:
    static constexpr float OK_DELAY = 2.0f;
    static constexpr int FLY_COINS = 10;

    TipGiftInfo* tipGiftInfo = nullptr;
    engine::Image* imgRewardIcon = nullptr;
    engine::Image* imgCountIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtRewardCount = nullptr;
    int factoryID = 0;
    double reward = 0;
    float adMul = static_cast<float>(commands::GIFT_AD_MUL);
    engine::Button* btnAD = nullptr;
    engine::Image* imgAD = nullptr;
    engine::Text* txtAdMul = nullptr;
    engine::Text* txtADReward = nullptr;

    static void OpenWindow(TipInfo* _tipInfo);

    void Refresh() override;
    void OnOKClick() override { CollectReward(1.0f); }
    void OnCloseClick() override { CloseWindow(); }
    void OnADClick();
    void CollectReward(float mul);

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;

private:
    engine::TaskHandle coDelay;
};
