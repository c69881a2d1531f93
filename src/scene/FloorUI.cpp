/*
 * Drives the label of one floor: it copies the floor model's figures onto the controls and turns
 * button presses into commands. SetData binds a view and its model, Refresh redraws from that
 * model, and ClearData unbinds both, after which refreshes and clicks do nothing. UpdateHold needs
 * a call per frame to turn a long press into repeated clicks, which take the same path as a tap.
 * Buying does not redraw the label directly; that comes back through the model's messages.
 */
#include "scene/FloorUI.h"

#include <algorithm>
#include <string>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FloorInfo.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/controls/EventSystem.h"
#include "engine/controls/Input.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/FloorCommands.h"
#include "features/Haptics.h"
#include "features/SettingsMgr.h"
#include "refdata/RefFloor.h"
#include "scene/Controls.h"
#include "scene/FloorView.h"
#include "scene/PriceLook.h"
#include "scene/ReadableLabel.h"
#include "sdk/RewardedAdStep.h"

namespace {

void Show(engine::SceneObject* o, bool show) { Util::SetExpandActive(o, show); }

}  // namespace

FloorUI::FloorUI(engine::SceneObject* go) : ItemGO(go) {
    if (!go) return;
    // Every part is optional: a floor template without one shows the rest.
    static const panel::Controls<FloorUI> controls = {
        {"level", &FloorUI::txtLevel},
        {"level/IconMedal", &FloorUI::imgMedal},
        {"fillBg", &FloorUI::fillBG},
        {"fillBg/fill", &FloorUI::imgFill},
        {"stars", &FloorUI::startsTR},
        {"btnUpgrade", &FloorUI::imgBtn},
        {"btnUpgrade", &FloorUI::btnUpgrade},
        {"btnUpgrade/Text", &FloorUI::txtCost},
        {"btnUpgrade/FX_getCoin2/getcash", &FloorUI::psCoin},
        {"TextEfficiency", &FloorUI::txtIncome},
        {"btnReset", &FloorUI::btnReset},
    };
    // The table lists btnUpgrade twice because the same object carries both an image and a button,
    // and each fills its own field.
    panel::FindControls(*this, go, controls, "FloorUI");
    if (startsTR)
        for (auto& slot : startsTR->Children())
            if (slot->ChildCount() > 0) starList.push_back(slot->Child(0));
    // Stored before KeepReadable first runs, so the label is sized from its template scale and not
    // from a scale already enlarged.
    templateScale_ = go->localScale;
    // On equal font sizes the earlier label in this list wins. Missing labels are skipped, so the
    // result stays null if there are none.
    for (engine::Text* t : {txtLevel, txtIncome, txtCost})
        if (t && (!smallestText_ || t->fontSize < smallestText_->fontSize)) smallestText_ = t;
    // The handlers capture this, so the object must stay at the same address while clicks_ holds
    // them.
    if (btnUpgrade) clicks_ += btnUpgrade->onClick.Subscribe([this] { OnUpgradeClick(); });
    if (btnReset) clicks_ += btnReset->onClick.Subscribe([this] { OnResetClick(); });
}

// The gap shrinks with the time held: 0.25 s at the start, 0.125 s after one second, and the least
// gap of 0.04 s from 5.25 s on. Negative times count as zero.
float FloorUI::HoldGap(float heldSeconds) {
    return std::max(HOLD_LEAST_GAP, HOLD_FIRST_GAP / (1.f + std::max(heldSeconds, 0.f)));
}

// A frame without a press resets the hold and arms the first delay. With the button down, steps
// fall due at 0.35 s, then about 0.535 s and 0.698 s, each gap taken from the time of the step
// before it.
void FloorUI::UpdateHold(float dt) {
    if (!btnUpgrade || !btnUpgrade->IsPressed()) {
        held_ = 0;
        nextStep_ = HOLD_DELAY;
        holdDone_ = false;
        return;
    }
    // A finger that slides off drags the tower instead: that is not a hold.
    const engine::Vec2 at = engine::Input::PointerPosition();
    // held_ is still zero on the first pressed frame, so the starting point is taken once and
    // later movement is measured from it.
    if (held_ == 0) pressAt_ = at;
    if ((at - pressAt_).Length() > engine::EventSystem::Current().DragThreshold()) holdDone_ = true;
    held_ += dt;
    // A loop and not a single test, so a long frame makes up the steps it spanned. The funds are
    // checked again before each one, since the previous step spent some.
    while (!holdDone_ && held_ >= nextStep_) {
        // Out of cash or at the top: the hold ends quietly; a press that bought nothing
        // is still a tap when released, and says why.
        if (!FloorInfo || FloorInfo->IsMax() || !FloorInfo->CanUpgrade()) {
            holdDone_ = true;
            break;
        }
        // The press is used up first, so that letting go after a repeat does not count as one more
        // tap.
        btnUpgrade->ConsumePress();
        btnUpgrade->Click();
        nextStep_ += HoldGap(nextStep_);
    }
}

void FloorUI::KeepReadable() {
    if (ItemGO && ItemGO->ActiveInHierarchy()) readable::KeepReadable(ItemGO, templateScale_, smallestText_, readableWatch_);
}

// Integer division sets the steps: 14 gives 2 + 1 = 3, 15 gives 3 + 1 = 4, 24 gives 0 + 4 = 4 and
// 25 gives 1 + 4 = 5.
int FloorUI::StarCount(int level) { return level < 16 ? level / 5 + 1 : (level - 15) / 10 + 4; }

// A null view, or one without a floor model, is logged and leaves the label unbound, with its
// visibility untouched.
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
    // Must come before RefreshLevelButton: this sets the whole colour, alpha included, and would
    // bring back the button face that is made transparent there at the top level.
    if (imgBtn) imgBtn->color = ToolMgr::HexToColor(FloorInfo->CanUpgrade() ? COLOR_UNLOCK : COLOR_LOCK);
    RefreshLevelButton();
    const int stars = StarCount(level);
    // Slot i stands for star i + 1, so level 12 with its 3 stars lights slots 0 to 2.
    for (std::size_t i = 0; i < starList.size(); ++i) Show(starList[i], static_cast<int>(i) + 1 <= stars);
    if (imgFill) imgFill->fillAmount = FloorInfo->GetStepProgress();

    const int place = FloorInfo->GetFloorID();  // 1 … 10 within the factory
    // A floor can be reset as many times as its place in the factory. Floor 3 at level 25 offers
    // the reset at prestige 0, 1 and 2; at prestige 3 it keeps the stars and the Max label.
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
            // The sprite is set only when its name differs, for example ranking2 after ranking1,
            // so repeated refreshes do not fetch the same picture again.
            if (!imgMedal->sprite() || imgMedal->sprite()->name != name) Util::SetSprite(imgMedal, name, "UI", false);
        }
    }
    Show(ItemGO, FloorInfo->State == FloorState::Unlock);
}

// Reads FloorInfo without a check, so a floor must be bound; Refresh makes sure of that before
// calling.
void FloorUI::RefreshLevelButton() {
    if (!btnUpgrade) return;
    // At the top level the figure reads "Max": a label with no face, nothing to press.
    const bool top = FloorInfo->IsMax();
    btnUpgrade->interactable = !top;
    if (imgBtn && top) imgBtn->color.a = 0;
    Show(panel::Child(btnUpgrade->gameObject(), "arrow", {}), !top);
    // The top level counts as payable, so that Max is not drawn in the look of a price out of
    // reach.
    PriceLook::Show(btnUpgrade, txtCost, top || FloorInfo->CanUpgrade());
}

void FloorUI::ClearData() {
    FloorView = nullptr;
    FloorInfo = nullptr;
    Show(ItemGO, false);
}

// Reached by a tap and by each step of a hold. The coin effect and the vibration follow only a
// purchase that went through.
void FloorUI::OnUpgradeClick() {
    // At the top level the button reads "Max": there is nothing to refuse.
    if (!FloorInfo || FloorInfo->IsMax()) return;
    // The dim button still takes the tap, and says why nothing happens, as the build
    // button does.
    if (commands::Ok(commands::LevelFloor(FloorInfo))) {
        if (psCoin) psCoin->Play();
        SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    } else {
        VantoGames::ShowTip("Not much cash");
    }
}

// Only asks for the prestige offer to be shown for this floor; the model is not changed here.
void FloorUI::OnResetClick() {
    if (!FloorInfo) return;
    Send::Instance().SendMsg<SendType::ShowPrestigeOffer>({FloorInfo});
}
