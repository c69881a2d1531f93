#include "scene/FloorUI.h"

#include <string>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FloorInfo.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/Haptics.h"
#include "features/SettingsMgr.h"
#include "refdata/RefFloor.h"
#include "scene/FloorView.h"
#include "sdk/RewardedAdStep.h"

namespace {

void Show(engine::SceneObject* o, bool show) { Util::SetExpandActive(o, show); }

}  // namespace

FloorUI::FloorUI(engine::SceneObject* go) : ItemGO(go) {
    if (!go) return;
    txtLevel = Util::GetChildControl<engine::Text>(go, "level");
    imgMedal = Util::GetChildControl<engine::Image>(go, "level/IconMedal");
    fillBG = Util::GetChildControl<engine::Image>(go, "fillBg");
    imgFill = Util::GetChildControl<engine::Image>(go, "fillBg/fill");
    startsTR = go->Find("stars");
    if (startsTR)
        for (auto& slot : startsTR->Children())
            if (slot->ChildCount() > 0) starList.push_back(slot->Child(0));
    imgBtn = Util::GetChildControl<engine::Image>(go, "btnUpgrade");
    btnUpgrade = Util::GetChildControl<engine::Button>(go, "btnUpgrade");
    txtCost = Util::GetChildControl<engine::Text>(go, "btnUpgrade/Text");
    psCoin = Util::GetChildControl<engine::ParticleEffect>(go, "btnUpgrade/FX_getCoin2/getcash");
    txtIncome = Util::GetChildControl<engine::Text>(go, "TextEfficiency");
    btnReset = Util::GetChildControl<engine::Button>(go, "btnReset");
    if (btnUpgrade) clicks_ += btnUpgrade->onClick.Subscribe([this] { OnUpgradeClick(); });
    if (btnReset) clicks_ += btnReset->onClick.Subscribe([this] { OnResetClick(); });
}

int FloorUI::StarCount(int level) { return level < 16 ? level / 5 + 1 : (level - 15) / 10 + 4; }

void FloorUI::SetData(::FloorView* view) {
    FloorView = view;
    FloorInfo = view ? view->FloorInfo : nullptr;
    if (!FloorInfo) {
        engine::Log::Error("FloorInfo is null!");
        return;
    }
    Refresh();
    Show(ItemGO, true);
}

void FloorUI::Refresh() {
    if (!FloorInfo) return;
    const ToolMgr& tool = ToolMgr::Instance();
    const int level = FloorInfo->Level();
    Util::SetText(txtIncome, tool.ACNum(FloorInfo->GetPerSecondIncome(), false, 3) + "/s");
    Util::SetText(txtLevel, "Lv{0}", level);
    Util::SetText(txtCost, level >= 25 ? std::string("Max") : tool.ACNum(FloorInfo->GetUpgradeCost(), false, 3));
    if (imgBtn) imgBtn->color = ToolMgr::HexToColor(FloorInfo->CanUpgrade() ? COLOR_UNLOCK : COLOR_LOCK);
    const int stars = StarCount(level);
    for (std::size_t i = 0; i < starList.size(); ++i) Show(starList[i], static_cast<int>(i) + 1 <= stars);
    if (imgFill) imgFill->fillAmount = FloorInfo->GetStepProgress();

    const int place = FloorInfo->GetFloorID();  // 1 … 10 within the factory
    const bool resetMode = level >= 25 && FloorInfo->PrestigeLv() < place;
    Show(startsTR, !resetMode);
    if (fillBG) Show(fillBG->gameObject(), !resetMode);
    if (btnUpgrade) Show(btnUpgrade->gameObject(), !resetMode);
    if (btnReset) Show(btnReset->gameObject(), resetMode);

    const int prestige = FloorInfo->PrestigeLv();
    if (imgMedal) {
        Show(imgMedal->gameObject(), prestige > 0);
        if (prestige > 0) {
            std::string name = "ranking" + std::to_string(prestige);
            if (!imgMedal->sprite() || imgMedal->sprite()->name != name) Util::SetSprite(imgMedal, name, "UI", false);
        }
    }
    Show(ItemGO, FloorInfo->State == FloorState::Unlock);
}

void FloorUI::ClearData() {
    FloorView = nullptr;
    FloorInfo = nullptr;
    Show(ItemGO, false);
}

void FloorUI::OnUpgradeClick() {
    // At the top level the button reads "Max": there is nothing to refuse.
    if (!FloorInfo || FloorInfo->IsMax()) return;
    // The dim button still takes the tap, and says why nothing happens, as the build
    // button does.
    if (FloorInfo->CanUpgrade() && FloorInfo->TryUpgrade()) {
        if (psCoin) psCoin->Play();
        SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    } else {
        VantoGames::ShowTip("Not much cash");
    }
}

void FloorUI::OnResetClick() {
    if (!FloorInfo) return;
    Send::Instance().SendMsg<SendType::ShowPrestigeOffer>({FloorInfo});
}
