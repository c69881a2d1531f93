/*
 * Shows what the next prestige stage of a floor brings and carries it out once a rewarded ad has
 * paid. SetData keeps the floor and fills the labels; the reset button starts the ad, and its
 * reward callback runs the command on that floor and closes the window.
 */
#include "ui/ResetFloorWindow.h"

#include <fmt/format.h>

#include "core/Util.h"
#include "economy/FloorInfo.h"
#include "features/FloorCommands.h"
#include "scene/Controls.h"
#include "sdk/RewardedAdStep.h"

namespace {
constexpr const char* NAME = "ResetFloorWindow";
}

void ResetFloorWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<ResetFloorWindow> controls = {
        {"Root/BG/txtCurStage", &ResetFloorWindow::txtCurStage, "label"},
        {"Root/BG/BG/txtNextStage", &ResetFloorWindow::txtNextStage, "label"},
        {"Root/BG/BG/txtProfit", &ResetFloorWindow::txtProfit, "label"},
        {"Root/BG/BG/imgIcon", &ResetFloorWindow::imgIcon, "image"},
        {"Root/BG/btnClose", &ResetFloorWindow::btnClose, "button"},
        {"Root/BG/Buttons/btnAD", &ResetFloorWindow::btnReset, "button"},
    };
    panel::FindControls(*this, o, controls, NAME);
}

void ResetFloorWindow::InitMsg() {
    static const panel::Clicks<ResetFloorWindow> clicks = {
        {&ResetFloorWindow::btnClose, &ResetFloorWindow::OnCloseClick},
        {&ResetFloorWindow::btnReset, &ResetFloorWindow::OnResetClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void ResetFloorWindow::SetData(FloorInfo* _info) {
    floorInfo = _info;
    // With no floor the labels keep their former text, and OnResetClick does nothing.
    if (!floorInfo) return;
    int p = floorInfo->PrestigeLv();
    // The icon is that of the stage to be reached: a floor at stage 2 shows "ranking3".
    Util::SetSprite(imgIcon, fmt::format("ranking{}", p + 1), "UI", false);
    Util::SetText(txtCurStage, "Stage {0} - {1}", p, "MAX");
    Util::SetText(txtNextStage, "Stage {0}", p + 1);
    // The "0%" percent form: times 100, no decimals.
    double gain = floorInfo->GetPrestigeProfit(p + 1) - 1;
    Util::SetText(txtProfit, "Profit + {0}", fmt::format("{:.0f}%", gain * 100));
}

void ResetFloorWindow::OnResetClick() {
    if (!floorInfo) return;
    // Nothing is reset at the tap; the floor is read from floorInfo when the reward arrives.
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Prestige, [this] {
        commands::PrestigeFloor(floorInfo);
        CloseWindow();
    });
}
