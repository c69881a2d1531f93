/*
 * Offers a random gift that can be taken larger by watching an ad. OpenWindow stores the gift and
 * its reward in the single window instance before opening it, since Refresh draws from those
 * fields. The OK button is held back for a while on each opening, so the ad button stands alone at
 * first. CollectReward passes the player's choice to a command, plays the effects if that
 * succeeds, and closes the window.
 */
#include "ui/TipGiftWindow.h"

#include <fmt/format.h>

#include "core/CoDelegator.h"
#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "features/RewardCommands.h"
#include "features/TipInfo.h"
#include "refdata/RefTipGift.h"
#include "scene/Controls.h"
#include "sdk/RewardedAdStep.h"

namespace {
constexpr const char* NAME = "TipGiftWindow";
}

void TipGiftWindow::InitCtrl() {
    // The base finds its own controls first; btnOK, hidden below, is not among those looked up
    // here.
    TipInfoWindow::InitCtrl();
    engine::SceneObject* o = gameObject();
    static const panel::Controls<TipGiftWindow> controls = {
        {"Root/BG/imgRewardIcon", &TipGiftWindow::imgRewardIcon, "image"},
        {"Root/BG/txtCount/Iamge", &TipGiftWindow::imgCountIcon, "image"},
        {"Root/BG/txtDesc", &TipGiftWindow::txtDesc, "label"},
        {"Root/BG/txtCount", &TipGiftWindow::txtRewardCount, "label"},
        {"Root/BG/btnAD", &TipGiftWindow::btnAD, "button"},
        {"Root/BG/btnAD/layout/icon", &TipGiftWindow::imgAD, "image"},
        {"Root/BG/btnAD/layout/txtMul", &TipGiftWindow::txtAdMul, "label"},
        {"Root/BG/btnAD/txtCount", &TipGiftWindow::txtADReward, "label"},
    };
    panel::FindControls(*this, o, controls, NAME);
    Util::SetText(txtAdMul, fmt::format("x{}", adMul));
    if (btnOK) Util::SetExpandActive(btnOK->gameObject(), false);
}

void TipGiftWindow::OpenWindow(TipInfo* _tipInfo) {
    TipGiftWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->tipInfo = _tipInfo;
    // The cast gives null both for a null tip and for a tip of another kind. Either is logged and
    // the window is not opened.
    w->tipGiftInfo = dynamic_cast<TipGiftInfo*>(_tipInfo);
    if (!w->tipGiftInfo) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    // The amount is fixed at the offer and kept, so the plain and the ad figures on screen come
    // from the same number.
    w->reward = commands::OfferGift(w->tipGiftInfo);
    WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::OnPreOpen() {
    TipInfoWindow::OnPreOpen();
    if (btnOK) Util::SetExpandActive(btnOK->gameObject(), false);
    // The window is still hidden here, so the delay runs on the shared task runner.
    if (coDelay.Valid()) CoDelegator::StopCoroutineEx(coDelay);
    coDelay = CoDelegator::Coroutine(engine::Sequence({[] { return engine::Wait::Seconds(OK_DELAY); },
                                               [this] {
                                                   if (btnOK) Util::SetExpandActive(btnOK->gameObject(), true);
                                                   // Clears the handle once the delay has run, so the
                                                   // next opening does not try to stop a finished task.
                                                   coDelay = {};
                                                   return engine::Wait::Finished();
                                               }}),
                                      "TipGiftWindow.ShowOK");
}

void TipGiftWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    // From here Refresh returns at once, until OpenWindow supplies another gift.
    tipGiftInfo = nullptr;
}

void TipGiftWindow::Refresh() {
    if (!tipGiftInfo) return;
    const ToolMgr& tool = ToolMgr::Instance();
    Util::SetText(txtTitle, "RANDOM GIFT");
    Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(true, 0), "UI", false);
    if (tipGiftInfo->refTipGift) Util::SetText(txtDesc, tipGiftInfo->refTipGift->Desc);
    Util::SetText(txtRewardCount, tool.ACNum(reward, false, 3));
    // The whole reward with the ad, not the extra: a reward of 500 and a multiplier of 2 show
    // 1000.
    Util::SetText(txtADReward, tool.ACNum(reward * adMul, false, 3));
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    static const panel::Clicks<TipGiftWindow> clicks = {
        {&TipGiftWindow::btnAD, &TipGiftWindow::OnADClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void TipGiftWindow::OnADClick() {
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::TipGift, [this] { CollectReward(adMul); });
}

void TipGiftWindow::CollectReward(float mul) {
    // Only the kind of choice reaches the command, not the multiplier itself. Anything above 1
    // counts as the ad choice, and exactly 1 as the plain one.
    if (commands::Ok(commands::TakeGift(mul > 1 ? commands::GiftChoice::Ad : commands::GiftChoice::Plain))) {
        // The coins start from the ad button, or from the window itself if the layout has no such
        // button.
        engine::Vec3 from = btnAD ? btnAD->gameObject()->WorldPosition() : gameObject()->WorldPosition();
        Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, from, FLY_COINS});
        GameSounds::Play(GameSounds::REWARD);
    }
    // Closes even when the command was refused; in that case there are no coins and no sound.
    CloseWindow();
}
