#include "ui/ResetFloorWindow.h"

#include <fmt/format.h>

#include "core/Util.h"
#include "economy/FloorInfo.h"
#include "features/FloorCommands.h"
#include "sdk/RewardedAdStep.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* NAME = "ResetFloorWindow";
}

void ResetFloorWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    txtCurStage = panel::Control<engine::Text>(o, "Root/BG/txtCurStage", NAME, "label");
    txtNextStage = panel::Control<engine::Text>(o, "Root/BG/BG/txtNextStage", NAME, "label");
    txtProfit = panel::Control<engine::Text>(o, "Root/BG/BG/txtProfit", NAME, "label");
    imgIcon = panel::Control<engine::Image>(o, "Root/BG/BG/imgIcon", NAME, "image");
    btnClose = panel::Control<engine::Button>(o, "Root/BG/btnClose", NAME, "button");
    btnReset = panel::Control<engine::Button>(o, "Root/BG/Buttons/btnAD", NAME, "button");
}

void ResetFloorWindow::InitMsg() {
    subs_ += BindClick(btnClose, [this] { OnCloseClick(); });
    subs_ += BindClick(btnReset, [this] { OnResetClick(); });
}

void ResetFloorWindow::SetData(FloorInfo* _info) {
    floorInfo = _info;
    if (!floorInfo) return;
    int p = floorInfo->PrestigeLv();
    Util::SetSprite(imgIcon, fmt::format("ranking{}", p + 1), "UI", false);
    Util::SetText(txtCurStage, "Stage {0} - {1}", p, "MAX");
    Util::SetText(txtNextStage, "Stage {0}", p + 1);
    // The "0%" percent form: times 100, no decimals.
    double gain = floorInfo->GetPrestigeProfit(p + 1) - 1;
    Util::SetText(txtProfit, "Profit + {0}", fmt::format("{:.0f}%", gain * 100));
}

void ResetFloorWindow::OnResetClick() {
    if (!floorInfo) return;
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Prestige, [this] {
        commands::PrestigeFloor(floorInfo);
        CloseWindow();
    });
}
