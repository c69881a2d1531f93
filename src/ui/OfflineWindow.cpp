/*
 * Fills the offer for time spent away and pays it by the way the player picks. OpenWindow
 * registers the offer through the commands, writes the labels and only then opens the window; the
 * three paying buttons all go through Collect, which asks the commands to take the offer. While
 * the window lives, Update keeps switching between the ad and the plain collect and redraws the
 * diamond price. The reward field feeds only the labels here, as the payment itself is left to the
 * command.
 */
#include "ui/OfflineWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/OfflineMgr.h"
#include "features/RewardCommands.h"
#include "scene/Controls.h"
#include "scene/PriceLook.h"
#include "sdk/AdManager.h"
#include "sdk/RewardedAdStep.h"
#include "ui/MsgTipWindow.h"

namespace {
constexpr const char* NAME = "OfflineWindow";

// A button that was not found is passed over.
void Show(engine::Button* button, bool shown) {
    if (button) Util::SetExpandActive(button->gameObject(), shown);
}
}  // namespace

void OfflineWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    // Two labels are named txtCount: the one under missionsBg shows the base reward, the one under
    // btnDiamond the price in diamonds.
    static const panel::Controls<OfflineWindow> controls = {
        {"Root/BG/btnClose", &OfflineWindow::btnClose, "button"},
        {"Root/BG/missionsBg/txtCount", &OfflineWindow::txtCount, "label"},
        {"Root/BG/btnAD", &OfflineWindow::btnAD, "button"},
        {"Root/BG/btnDiamond", &OfflineWindow::btnDiamond, "button"},
        {"Root/BG/btnDiamond/txtCount", &OfflineWindow::txtCost, "label"},
        {"Root/BG/txtInfo", &OfflineWindow::txtInfo, "label"},
        {"Root/BG/btnCollect", &OfflineWindow::btnCollect, "button"},
        {"Root/BG/btnAD/txtReward", &OfflineWindow::txtADReward, "label"},
        {"Root/BG/btnCollect/txtReward", &OfflineWindow::txtCollectReward, "label"},
        {"Root/BG/btnDiamond/txtReward", &OfflineWindow::txtDiamondReward, "label"},
    };
    panel::FindControls(*this, o, controls, NAME);
}

std::string OfflineWindow::AwayDesc(std::int64_t away, std::int64_t counted, std::int64_t cap) {
    if (away > counted)
        return fmt::format("{} away,\npaid for the first {}", ToolMgr::GetDurationDesc(away),
                           ToolMgr::GetDurationDesc(counted));
    // The larger of cap and counted is named, so the text never gives a limit below what was paid:
    // counted 300 with a cap of 200 reads as up to 300.
    return fmt::format("{} away,\npaid in full (up to {} counts)", ToolMgr::GetDurationDesc(away),
                       ToolMgr::GetDurationDesc(std::max(cap, counted)));
}

void OfflineWindow::OpenWindow(std::int64_t _offlineTime) {
    OfflineWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->reward = commands::OpenOfflineOffer(_offlineTime);
    // Leaving here keeps the window closed and its old labels untouched, since nothing has been
    // written yet.
    if (w->reward <= 0) return;
    const OfflineMgr& offline = OfflineMgr::Instance();
    ToolMgr& tool = ToolMgr::Instance();
    // The absence is never taken as shorter than the time that counts, so AwayDesc compares
    // sensible values: a last absence of 0 with 300 counted becomes 300.
    std::int64_t away = std::max(offline.LastAwayTime(), _offlineTime);
    Util::SetText(w->txtInfo, AwayDesc(away, _offlineTime, offline.OffTimeCap()));
    Util::SetText(w->txtCount, tool.ACNum(w->reward, false, 3));
    Util::SetText(w->txtCost, std::to_string(w->diamondCost));
    Util::SetText(w->txtCollectReward, tool.ACNum(w->reward * COLLECT_MUL, false, 3));
    Util::SetText(w->txtADReward, tool.ACNum(w->reward * AD_MUL, false, 3));
    Util::SetText(w->txtDiamondReward, tool.ACNum(w->reward * DIAMOND_MUL, false, 3));
    // The right one of the two buttons is chosen before the window appears, without waiting for
    // the first Update.
    w->ShowAdOrCollect();
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::InitMsg() {
    static const panel::Clicks<OfflineWindow> clicks = {
        {&OfflineWindow::btnClose, &OfflineWindow::OnCloseClick},
        {&OfflineWindow::btnAD, &OfflineWindow::OnADClick},
        {&OfflineWindow::btnCollect, &OfflineWindow::OnCollectClick},
        {&OfflineWindow::btnDiamond, &OfflineWindow::OnDiamondClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void OfflineWindow::Update() {
    ShowAdOrCollect();
    RefreshDiamondPrice();
}

void OfflineWindow::RefreshDiamondPrice() {
    // Having exactly diamondCost diamonds counts as enough.
    PriceLook::Show(btnDiamond, txtCost, CurrencyMgr::Instance().Diamond() >= diamondCost);
}

void OfflineWindow::ShowAdOrCollect() {
    // With ads off there is no ad manager at all. An ad on screen has taken the loaded
    // one: its button stays until the ad pays or closes.
    using VantoGames::AdManager;
    // Exists must be asked first, because Instance is only wanted when there is a manager.
    bool ad = AdManager::Exists() && (AdManager::Instance().IsRewardADReady() || AdManager::Instance().IsPlayingAD());
    Show(btnAD, ad);
    Show(btnCollect, !ad);
}

void OfflineWindow::OnADClick() {
    // The lambda runs only when the ad pays, possibly well after this method has returned. It
    // closes the window whatever Collect answers, so an offer already taken just closes without
    // sound or coins.
    bool asked = VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Offline, [this] {
        Collect(commands::OfflineChoice::Ad);
        CloseWindow();
    });
    // No ad could be requested, so the buttons are chosen again at once and the plain collect can
    // take the ad's place.
    if (!asked) ShowAdOrCollect();
}

void OfflineWindow::OnCollectClick() {
    Collect(commands::OfflineChoice::Collect);
    CloseWindow();
}

void OfflineWindow::OnDiamondClick() {
    commands::CommandResult result = Collect(commands::OfflineChoice::Diamonds);
    // Too few diamonds leaves the window open behind the tip, so the other choices remain; any
    // other failure also leaves it open, but without a tip.
    if (result == commands::CommandResult::NotEnoughDiamonds) {
        MsgTipWindow::ShowTip(commands::TipOf(result));
        return;
    }
    if (commands::Ok(result)) CloseWindow();
}

commands::CommandResult OfflineWindow::Collect(commands::OfflineChoice choice) {
    // An ad's reward arrives a moment after it closes: by then the offer may have been taken.
    commands::CommandResult result = commands::TakeOfflineOffer(choice);
    // The sound and the coins come only after a successful take, so a refused offer never looks
    // paid.
    if (!commands::Ok(result)) return result;
    GameSounds::Play(GameSounds::REWARD);
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, gameObject()->WorldPosition(), FLY_COINS});
    return result;
}
