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
#include "sdk/RewardedAdStep.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* NAME = "TipGiftWindow";
}

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    engine::SceneObject* o = gameObject();
    imgRewardIcon = panel::Control<engine::Image>(o, "Root/BG/imgRewardIcon", NAME, "image");
    imgCountIcon = panel::Control<engine::Image>(o, "Root/BG/txtCount/Iamge", NAME, "image");
    txtDesc = panel::Control<engine::Text>(o, "Root/BG/txtDesc", NAME, "label");
    txtRewardCount = panel::Control<engine::Text>(o, "Root/BG/txtCount", NAME, "label");
    btnAD = panel::Control<engine::Button>(o, "Root/BG/btnAD", NAME, "button");
    imgAD = panel::Control<engine::Image>(o, "Root/BG/btnAD/layout/icon", NAME, "image");
    txtAdMul = panel::Control<engine::Text>(o, "Root/BG/btnAD/layout/txtMul", NAME, "label");
    txtADReward = panel::Control<engine::Text>(o, "Root/BG/btnAD/txtCount", NAME, "label");
    Util::SetText(txtAdMul, fmt::format("x{}", adMul));
    if (btnOK) Util::SetExpandActive(btnOK->gameObject(), false);
}

void TipGiftWindow::OpenWindow(TipInfo* _tipInfo) {
    TipGiftWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->tipInfo = _tipInfo;
    w->tipGiftInfo = dynamic_cast<TipGiftInfo*>(_tipInfo);
    if (!w->tipGiftInfo) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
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
                                                   coDelay = {};
                                                   return engine::Wait::Finished();
                                               }}),
                                      "TipGiftWindow.ShowOK");
}

void TipGiftWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    tipGiftInfo = nullptr;
}

void TipGiftWindow::Refresh() {
    if (!tipGiftInfo) return;
    const ToolMgr& tool = ToolMgr::Instance();
    Util::SetText(txtTitle, "RANDOM GIFT");
    Util::SetSprite(imgIcon, tipGiftInfo->GetIconStr(true, 0), "UI", false);
    if (tipGiftInfo->refTipGift) Util::SetText(txtDesc, tipGiftInfo->refTipGift->Desc);
    Util::SetText(txtRewardCount, tool.ACNum(reward, false, 3));
    Util::SetText(txtADReward, tool.ACNum(reward * adMul, false, 3));
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    subs_ += BindClick(btnAD, [this] { OnADClick(); });
}

void TipGiftWindow::OnADClick() {
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::TipGift, [this] { CollectReward(adMul); });
}

void TipGiftWindow::CollectReward(float mul) {
    if (commands::Ok(commands::TakeGift(mul > 1 ? commands::GiftChoice::Ad : commands::GiftChoice::Plain))) {
        engine::Vec3 from = btnAD ? btnAD->gameObject()->WorldPosition() : gameObject()->WorldPosition();
        Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, from, FLY_COINS});
        GameSounds::Play(GameSounds::REWARD);
    }
    CloseWindow();
}
