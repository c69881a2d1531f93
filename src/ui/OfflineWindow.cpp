/*
 * Fixes the amount of the offer, shows it and pays it out. The static OpenWindow computes the
 * reward and writes both labels before it asks the window manager to show the window. The ad and
 * diamond handlers both end in Collect, which reads the stored reward, so what is paid is the
 * amount on the label times the multiplier.
 */
#include "ui/OfflineWindow.h"

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "sdk/RewardedAdStep.h"
#include "ui/MsgTipWindow.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* NAME = "OfflineWindow";
}

void OfflineWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    btnClose = panel::Control<engine::Button>(o, "Root/BG/btnClose", NAME, "button");
    txtCount = panel::Control<engine::Text>(o, "Root/BG/missionsBg/txtCount", NAME, "label");
    btnAD = panel::Control<engine::Button>(o, "Root/BG/btnAD", NAME, "button");
    btnDiamond = panel::Control<engine::Button>(o, "Root/BG/btnDiamond", NAME, "button");
    txtCost = panel::Control<engine::Text>(o, "Root/BG/btnDiamond/txtCount", NAME, "label");
}

void OfflineWindow::OpenWindow(std::int64_t _offlineTime) {
    OfflineWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    // With an income of 5 per second and 120 seconds away the reward is 600.
    w->reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(_offlineTime);
    // A zero or negative absence ends here too, before a label is touched.
    if (w->reward <= 0) return;
    Util::SetText(w->txtCount, ToolMgr::Instance().ACNum(w->reward, false, 3));
    Util::SetText(w->txtCost, std::to_string(w->diamondCost));
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitMsg() {
    buttons_.Bind(btnClose, [this] { OnCloseClick(); });
    buttons_.Bind(btnAD, [this] { OnADClick(); });
    buttons_.Bind(btnDiamond, [this] { OnDiamondClick(); });
}

void OfflineWindow::OnADClick() {
    // Paying and closing wait for the callback, so the tap alone credits nothing.
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Offline, [this] {
        Collect(AD_MUL);
        CloseWindow();
    });
}

void OfflineWindow::OnDiamondClick() {
    CurrencyMgr& currency = CurrencyMgr::Instance();
    // A balance equal to the cost is enough: 50 diamonds buy the offer, while 49 bring the tip and
    // leave the window open.
    if (currency.Diamond() < diamondCost) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    currency.AddDiamond(-diamondCost);
    Collect(DIAMOND_MUL);
    CloseWindow();
}

void OfflineWindow::Collect(int mul) {
    // A reward of 600 pays 1200 through the ad and 1800 through diamonds.
    CurrencyMgr::Instance().AddCoin(reward * mul);
    GameSounds::Play(GameSounds::REWARD);
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, gameObject()->WorldPosition(), FLY_COINS});
}
