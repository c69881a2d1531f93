#include "ui/OfflineWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameSounds.h"
#include "core/PriceLook.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "sdk/AdManager.h"
#include "sdk/RewardedAdStep.h"
#include "ui/MsgTipWindow.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* NAME = "OfflineWindow";

void Show(engine::Button* button, bool shown) {
    if (button) Util::SetExpandActive(button->gameObject(), shown);
}
}  // namespace

void OfflineWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    btnClose = panel::Control<engine::Button>(o, "Root/BG/btnClose", NAME, "button");
    txtCount = panel::Control<engine::Text>(o, "Root/BG/missionsBg/txtCount", NAME, "label");
    btnAD = panel::Control<engine::Button>(o, "Root/BG/btnAD", NAME, "button");
    btnDiamond = panel::Control<engine::Button>(o, "Root/BG/btnDiamond", NAME, "button");
    txtCost = panel::Control<engine::Text>(o, "Root/BG/btnDiamond/txtCount", NAME, "label");
    txtInfo = panel::Control<engine::Text>(o, "Root/BG/txtInfo", NAME, "label");
    btnCollect = panel::Control<engine::Button>(o, "Root/BG/btnCollect", NAME, "button");
    txtADReward = panel::Control<engine::Text>(o, "Root/BG/btnAD/txtReward", NAME, "label");
    txtCollectReward = panel::Control<engine::Text>(o, "Root/BG/btnCollect/txtReward", NAME, "label");
    txtDiamondReward = panel::Control<engine::Text>(o, "Root/BG/btnDiamond/txtReward", NAME, "label");
}

std::string OfflineWindow::AwayDesc(std::int64_t away, std::int64_t counted, std::int64_t cap) {
    if (away > counted)
        return fmt::format("{} away,\npaid for the first {}", ToolMgr::GetDurationDesc(away),
                           ToolMgr::GetDurationDesc(counted));
    return fmt::format("{} away,\npaid in full (up to {} counts)", ToolMgr::GetDurationDesc(away),
                       ToolMgr::GetDurationDesc(std::max(cap, counted)));
}

void OfflineWindow::OpenWindow(std::int64_t _offlineTime) {
    OfflineWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(_offlineTime);
    if (w->reward <= 0) return;
    w->paid_ = false;
    const OfflineMgr& offline = OfflineMgr::Instance();
    ToolMgr& tool = ToolMgr::Instance();
    std::int64_t away = std::max(offline.LastAwayTime(), _offlineTime);
    Util::SetText(w->txtInfo, AwayDesc(away, _offlineTime, offline.OffTimeCap()));
    Util::SetText(w->txtCount, tool.ACNum(w->reward, false, 3));
    Util::SetText(w->txtCost, std::to_string(w->diamondCost));
    Util::SetText(w->txtCollectReward, tool.ACNum(w->reward * COLLECT_MUL, false, 3));
    Util::SetText(w->txtADReward, tool.ACNum(w->reward * AD_MUL, false, 3));
    Util::SetText(w->txtDiamondReward, tool.ACNum(w->reward * DIAMOND_MUL, false, 3));
    w->ShowAdOrCollect();
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitMsg() {
    subs_ += BindClick(btnClose, [this] { OnCloseClick(); });
    subs_ += BindClick(btnAD, [this] { OnADClick(); });
    subs_ += BindClick(btnCollect, [this] { OnCollectClick(); });
    subs_ += BindClick(btnDiamond, [this] { OnDiamondClick(); });
}

void OfflineWindow::Update() {
    ShowAdOrCollect();
    RefreshDiamondPrice();
}

void OfflineWindow::RefreshDiamondPrice() {
    PriceLook::Show(btnDiamond, txtCost, CurrencyMgr::Instance().Diamond() >= diamondCost);
}

void OfflineWindow::ShowAdOrCollect() {
    // With ads off there is no ad manager at all. An ad on screen has taken the loaded
    // one: its button stays until the ad pays or closes.
    using VantoGames::AdManager;
    bool ad = AdManager::Exists() && (AdManager::Instance().IsRewardADReady() || AdManager::Instance().IsPlayingAD());
    Show(btnAD, ad);
    Show(btnCollect, !ad);
}

void OfflineWindow::OnADClick() {
    bool asked = VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Offline, [this] {
        Collect(AD_MUL);
        CloseWindow();
    });
    if (!asked) ShowAdOrCollect();
}

void OfflineWindow::OnCollectClick() {
    Collect(COLLECT_MUL);
    CloseWindow();
}

void OfflineWindow::OnDiamondClick() {
    if (paid_) return;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    if (currency.Diamond() < diamondCost) {
        MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    currency.AddDiamond(-diamondCost);
    Collect(DIAMOND_MUL);
    CloseWindow();
}

void OfflineWindow::Collect(int mul) {
    // An ad's reward arrives a moment after it closes: by then the offer may have been taken.
    if (paid_) return;
    paid_ = true;
    CurrencyMgr::Instance().AddCoin(reward * mul);
    GameSounds::Play(GameSounds::REWARD);
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, gameObject()->WorldPosition(), FLY_COINS});
}
