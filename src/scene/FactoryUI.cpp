/*
 * Presents the next floor of a factory as either a plain purchase or a permit with a countdown,
 * and turns its buttons into floor commands. SetData binds a view and its factory; RefreshUI then
 * asks the factory for the floor, places both panels in front of it and shows the one that fits
 * the floor's state. RefreshUnlock redraws just the permit panel, including the remaining time and
 * the price of skipping it. The click handlers act on the floor that the latest refresh stored in
 * FloorInfo.
 */
#include "scene/FactoryUI.h"

#include <cmath>

#include <fmt/format.h>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/FloorCommands.h"
#include "refdata/RefFloor.h"
#include "scene/Controls.h"
#include "scene/FactoryView.h"
#include "scene/PriceLook.h"
#include "scene/ScreenRect.h"
#include "sdk/AdManager.h"
#include "sdk/RewardedAdStep.h"

namespace {

// A cost of zero or less reads as a word instead of a number.
std::string CostText(double cost) { return cost <= 0 ? std::string("Free") : ToolMgr::Instance().ACNum(cost, false, 3); }

}  // namespace

FactoryUI::FactoryUI(engine::SceneObject* go) : ItemGO(go) {
    if (!go) return;
    go->localPosition = {0, 4.5f, -1};
    // Every part is optional: a factory template without one shows the rest.
    static const panel::Controls<FactoryUI> controls = {
        {"Lock", &FactoryUI::Lock},
        {"Lock/btnUpgrade/Text", &FactoryUI::txtCost},
        {"Lock/btnUpgrade", &FactoryUI::btnUnlock},
        {"Lock/btnUpgrade", &FactoryUI::imgUnlock},
        {"TimeLock", &FactoryUI::TimeLock},
        {"TimeLock/BuildingPermit", &FactoryUI::BuildingPermit},
        {"TimeLock/BuildingPermit/btnUpgrade/Text", &FactoryUI::txtBuildingCost},
        {"TimeLock/BuildingPermit/btnUpgrade", &FactoryUI::btnBuilding},
        {"TimeLock/BuildingPermit/btnUpgrade", &FactoryUI::imgBuilding},
        {"TimeLock/BuildingPermitPending", &FactoryUI::BuildingPermitPending},
        {"TimeLock/BuildingPermitPending/TextTime", &FactoryUI::txtTime},
        {"TimeLock/BuildingPermitPending/btnDiamond/Text", &FactoryUI::txtSkipCost},
        {"TimeLock/BuildingPermitPending/btnSkip", &FactoryUI::btnAD},
        {"TimeLock/BuildingPermitPending/btnDiamond", &FactoryUI::btnSkip},
    };
    // Both btnUpgrade paths stand in the table twice because each object supplies two components,
    // its button and the image whose face changes.
    panel::FindControls(*this, go, controls, "FactoryUI");
    if (btnUnlock) clicks_ += btnUnlock->onClick.Subscribe([this] { OnUnlockClick(); });
    if (btnBuilding) clicks_ += btnBuilding->onClick.Subscribe([this] { OnBuildingUnlockClick(); });
    if (btnAD) clicks_ += btnAD->onClick.Subscribe([this] { OnADClick(); });
    if (btnSkip) clicks_ += btnSkip->onClick.Subscribe([this] { OnSkipClick(); });
}

bool FactoryUI::OfferInView() const {
    if (!ItemGO || !ItemGO->ActiveInHierarchy()) return false;
    for (engine::SceneObject* offer : {Lock, TimeLock}) {
        if (!offer || !offer->ActiveInHierarchy()) continue;
        // The panel's plate is the part with a size; the holder only places it.
        const engine::SceneObject* plate = panel::Child(offer, "bg", {});
        // An offer without a plate directly below it is measured by the one inside its permit
        // panel.
        if (!plate) plate = panel::Child(offer, "BuildingPermit/bg", {});
        auto rect = ScreenRectOf(plate);
        if (rect && WhollyOnScreen(*rect)) return true;
    }
    return false;
}

void FactoryUI::SetData(::FactoryView* view) {
    FactoryView = view;
    FactoryInfo = view ? view->FactoryInfo : nullptr;
    if (ItemGO) ItemGO->SetActive(true);
    // Show the next floor's offer at once rather than the template's text until the
    // first change of cash or floors.
    if (FactoryInfo) RefreshUI();
}

void FactoryUI::ClearData() {
    if (ItemGO) ItemGO->SetActive(false);
}

// More than a test: it also replaces FloorInfo with the factory's current answer. Code that
// dereferences FloorInfo during a refresh relies on this having returned true first.
bool FactoryUI::IsCanRefresh() {
    if (!FactoryInfo) {
        engine::Log::Error("FactoryInfo is null!");
        return false;
    }
    FloorInfo = FactoryInfo->GetLastFloor(false);
    return FloorInfo != nullptr;
}

void FactoryUI::RefreshUI() {
    if (!IsCanRefresh()) {
        Util::SetExpandActive(ItemGO, false);
        return;
    }
    const int count = FactoryInfo->MAX_FLOOR_COUNT > 0 ? FactoryInfo->MAX_FLOOR_COUNT : 10;
    // Turns a floor id into its place from 1 to count. With ten floors, id 23 gives 3, while id 20
    // gives remainder 0 and so means the tenth.
    int n = FloorInfo->RefFloorID() % count;
    if (n == 0) n = count;
    // The first floor sits at the origin and each further one adds a fixed step up and in depth:
    // the third is at y 500, z 575.
    const engine::Vec3 at{0, 250.f * static_cast<float>(n - 1), 287.5f * static_cast<float>(n - 1)};
    if (Lock) Lock->localPosition = at;
    if (TimeLock) TimeLock->localPosition = at;
    // A floor whose countdown has finished shares the plain purchase panel with a locked one; the
    // remaining states go to the permit panel.
    if (FloorInfo->State == FloorState::Lock || FloorInfo->State == FloorState::CompleteCutDown) {
        Util::SetText(txtCost, CostText(FloorInfo->GetUnlockCost()));
        RefreshAffordable();
        Util::SetExpandActive(Lock, true);
        Util::SetExpandActive(TimeLock, false);
    } else {
        RefreshUnlock();
        Util::SetExpandActive(Lock, false);
        Util::SetExpandActive(TimeLock, true);
    }
}

void FactoryUI::RefreshUnlock() {
    // Tests the whole object and not TimeLock, because RefreshUI calls this before it switches
    // TimeLock on.
    if (!ItemGO || !ItemGO->ActiveInHierarchy() || !IsCanRefresh()) return;
    const bool waiting = FloorInfo->State == FloorState::WaitCutDown;
    Util::SetExpandActive(BuildingPermit, !waiting);
    Util::SetExpandActive(BuildingPermitPending, waiting);
    if (waiting)
        RefreshWaitCutDown();
    else
        Util::SetText(txtBuildingCost, CostText(FloorInfo->GetUnlockCost()));
    RefreshAffordable();
}

// Needs a non-null FloorInfo; both callers have gone through IsCanRefresh by then.
void FactoryUI::RefreshAffordable() {
    // A green button reads as "tap me": a price the cash does not reach gets the grey face,
    // while its text stays as it is so the player still sees what to save up for.
    const char* face = FloorInfo->CanUnlock() ? BTN_AFFORD : BTN_SHORT;
    // Comparing names first avoids setting a face that the button already wears.
    for (engine::Image* image : {imgUnlock, imgBuilding})
        if (image && (!image->sprite() || image->sprite()->name != face)) Util::SetSprite(image, face, "FactoryLabel", false);
    // The grey face is the template's own cover; the price takes the shared colour.
    for (engine::Text* price : {txtCost, txtBuildingCost}) PriceLook::Show(nullptr, price, FloorInfo->CanUnlock());
}

std::string FactoryUI::FormatCountdown(double seconds) {
    // Written as a negated comparison so that NaN also becomes 0; converting NaN to an integer is
    // undefined.
    if (!(seconds > 0)) seconds = 0;
    const auto whole = static_cast<long long>(seconds);
    // Fractions of a second are dropped beforehand: 3725.9 becomes 3725, which splits into 1 hour,
    // 62 % 60 = 2 minutes and 5 seconds.
    return fmt::format("{}:{:02}:{:02}", whole / 3600, (whole / 60) % 60, whole % 60);
}

double FactoryUI::SkipCostShown(float progress, float totalMinutes) {
    // Half of 61 minutes leaves 30.5, cut to 30, so 5 * 30 + 5 = 155. At full progress the flat 5
    // remains.
    return 5.0 * std::trunc((1.0 - static_cast<double>(progress)) * static_cast<double>(totalMinutes)) + 5.0;
}

void FactoryUI::RefreshWaitCutDown() {
    const float p = FloorInfo->GetUnlockTimeProgress();
    const float total = FloorInfo->TotalUnlockTime;
    // Progress is a fraction and the total is in minutes, hence the factor 60. A quarter of 60
    // minutes done leaves 2700 seconds, shown as 0:45:00, at a skip price of 230.
    const double remaining = (1.0 - static_cast<double>(p)) * static_cast<double>(total) * 60.0;
    Util::SetText(txtTime, FormatCountdown(remaining));
    Util::SetText(txtSkipCost, ToolMgr::Instance().ACNum(SkipCostShown(p, total), false, 3));
    PriceLook::Show(btnSkip, txtSkipCost, FloorInfo->CanSkipUnlockTime());
}

// Both buy buttons end here and are treated alike. Only a lack of cash is answered with a tip;
// other results pass silently.
void FactoryUI::Unlock(bool /*isBuilding*/) {
    if (!FactoryInfo || !FloorInfo) return;
    commands::CommandResult result = commands::BuildFloor(FloorInfo);
    if (result == commands::CommandResult::NotEnoughCash) VantoGames::ShowTip(commands::TipOf(result));
}

void FactoryUI::OnADClick() {
    if (!FloorInfo) return;
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::SkipUnlockTime, [this] { SuccessAD(); });
}

void FactoryUI::SuccessAD() {
    // FloorInfo is tested again here rather than relying on the check made at the click.
    if (FloorInfo) commands::SkipCountdown(FloorInfo, UnLockType::AD);
}

void FactoryUI::OnSkipClick() {
    if (!FloorInfo) return;
    commands::CommandResult result = commands::SkipCountdown(FloorInfo, UnLockType::Diamond);
    // As with building, just the one refusal the player can act on, too few diamonds, brings up a
    // tip.
    if (result == commands::CommandResult::NotEnoughDiamonds) VantoGames::ShowTip(commands::TipOf(result));
}
