#pragma once
// The welcome-back offer: after an absence of a minute or more it offers the total income
// per second times the seconds away, on top of what the factories credited themselves.
// Watching an ad pays it twice, 50 diamonds pay it three times, closing pays nothing; the
// window says all three, and how long the player was away against how much of it counts.
// While no rewarded ad can be shown (ads off, none loaded) a plain collect paying it once
// stands in for the ad button. The offer is fixed when the window is filled and is paid at
// most once; with no income the window does not open.
#include <cstdint>
#include <string>

#include "engine/controls/Button.h"
#include "engine/ui/Text.h"
#include "features/RewardCommands.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    static constexpr int COLLECT_MUL = commands::OFFLINE_COLLECT_MUL;
    static constexpr int AD_MUL = commands::OFFLINE_AD_MUL;
    static constexpr int DIAMOND_MUL = commands::OFFLINE_DIAMOND_MUL;
    static constexpr int FLY_COINS = 20;

    engine::Button* btnClose = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Button* btnDiamond = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtInfo = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Text* txtADReward = nullptr;
    engine::Text* txtCollectReward = nullptr;
    engine::Text* txtDiamondReward = nullptr;
    int diamondCost = commands::OFFLINE_DIAMOND_COST;
    double reward = 0;

    static void OpenWindow(std::int64_t _offlineTime);

    void OnCloseClick() { CloseWindow(); }
    void OnADClick();
    void OnCollectClick();
    void OnDiamondClick();
    // Takes the offer; plays the reward and its flying coins when it pays.
    commands::CommandResult Collect(commands::OfflineChoice choice);
    // "2 h away,\npaid for the first 5 min", or in full when the absence is within the cap.
    static std::string AwayDesc(std::int64_t away, std::int64_t counted, std::int64_t cap);

protected:
    void InitCtrl() override;
    void InitMsg() override;
    // The ad button while an ad can be shown (or is showing), the plain collect otherwise.
    void Update() override;

private:
    void ShowAdOrCollect();
    // The diamond offer in the look of a price the diamonds do or do not reach.
    void RefreshDiamondPrice();
};
