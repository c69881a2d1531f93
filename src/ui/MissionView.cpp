/*
 * Draws one mission on a card and moves the card through its slides. The window calls SetData to
 * fill it; a tap pays out and collects the mission; CheckComplete then slides the card out and
 * calls the window back, whose rebuild brings SetData round again. The flag refreshX carries the
 * slide-in from one step to the other.
 */
#include "ui/MissionView.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/FeatureCommands.h"
#include "features/MissionInfo.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/MissionWindow.h"

namespace {
constexpr const char* VIEW = "MissionView";
}

MissionView::MissionView(engine::SceneObject* go, MissionWindow* owner) : root(go), window_(owner) {
    bg = engine::RectTransform::Of(panel::Child(go, "BG", VIEW));
    using T = MissionView;
    static const panel::Controls<T> controls = {
        {"BG/Text", &T::txtDesc, "text"},
        {"BG/fillBg/fill", &T::imgFill, "image"},
        {"BG/fillBg/Text", &T::txtFill, "text"},
        {"BG/btnCollect", &T::btnComplete, "button"},
        {"BG/btnCollect/txtCount", &T::txtReward, "text"},
        {"BG/btnCollect/btnCollectUnactive", &T::imgBtnLock, "object"},
    };
    panel::FindControls(*this, go, controls, VIEW);
}

// A slide left running would still move bg and call the window after the card is gone.
MissionView::~MissionView() { tween.Kill(); }

void MissionView::SetBgX(float x) {
    if (bg) bg->SetAnchoredPosition({x, bg->AnchoredPosition().y});
}

void MissionView::SetData(MissionInfo* info) {
    // Set by CheckComplete: the card jumps to x = -750 and moves to 0 in half a second, untouched
    // by the game's time scale.
    if (refreshX) {
        tween.Kill();
        SetBgX(-offsetBgX);
        tween = engine::tween::MoveAnchoredX(bg, 0, SLIDE_TIME).SetUnscaled();
        refreshX = false;
    } else if (!IsSliding()) {
        // Only a resting card is put back in place; a refresh during a slide must not make it
        // jump.
        SetBgX(0);
    }
    missionInfo = info;
    Refresh();
    // Bound once and kept until ClearData. The handler reads missionInfo at the tap, so it also
    // serves later missions.
    if (!complete_.Active()) complete_ = BindClick(btnComplete, [this] { OnCompleteClick(); });
    Util::SetExpandActive(root, info && info->MissionType() != MissionType::Null);
}

void MissionView::Refresh() {
    if (!missionInfo) return;
    Util::SetText(txtDesc, missionInfo->GetDescText());
    Util::SetText(txtReward, std::to_string(missionInfo->Reward()));
    double target = missionInfo->TargetValue(), cur = missionInfo->CurValue();
    // 37 of 100 gives 0.37; a target of zero gives an empty bar instead of a division by zero.
    if (imgFill) imgFill->fillAmount = target > 0 ? static_cast<float>(cur / target) : 0.f;
    // A counter shared with earlier missions can run past this one's target.
    Util::SetText(txtFill, fmt::format("{} / {}", ToolMgr::Instance().ACNum(std::min(cur, target), false, 3),
                                       ToolMgr::Instance().ACNum(target, false, 3)));
    // The cover also stays on while the target is zero or less.
    Util::SetExpandActive(imgBtnLock, !(target > 0 && cur >= target));
}

void MissionView::ClearData() {
    complete_.Reset();
    Util::SetExpandActive(root, false);
}

void MissionView::OnCompleteClick() {
    if (IsSliding() || !missionInfo || !missionInfo->CanComplete()) return;
    engine::Vec3 from = btnComplete ? btnComplete->gameObject()->WorldPosition() : engine::Vec3{};
    // The message takes the reward and the button's place before the mission is collected.
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Diamond, from, missionInfo->Reward()});
    commands::CollectMission(missionInfo);
    GameSounds::Play(GameSounds::REWARD);
}

void MissionView::CheckComplete(int index) {
    if (!missionInfo || missionInfo->MissionIndex != index) return;
    refreshX = true;
    tween.Kill();
    // The callback keeps the window's pointer, not the card's. CheckAnim clears inAnim first, so
    // the rebuild it starts is let through.
    MissionWindow* owner = window_;
    tween = engine::tween::MoveAnchoredX(bg, offsetBgX, SLIDE_TIME).SetUnscaled().OnComplete([owner] {
        if (owner) owner->CheckAnim();
    });
}
