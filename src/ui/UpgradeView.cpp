/*
 * Fills one recycled list row with a research record and turns its two buttons into purchases or
 * ad rewards. SetData binds the record, rewrites the fixed texts if the research differs, then
 * runs Refresh for everything that depends on level or balance. Clicks act on whichever record is
 * bound at that moment, so SetData must have run before a tap can mean anything.
 */
#include "ui/UpgradeView.h"

#include <string>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/FeatureCommands.h"
#include "features/UpgradeInfo.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"
#include "scene/Controls.h"
#include "scene/PriceLook.h"
#include "sdk/RewardedAdStep.h"

// The table of paths is shared by all rows, since it holds member pointers and not the controls;
// each row looks its own controls up once, here.
void UpgradeView::Awake() {
    engine::SceneObject* o = gameObject();
    using T = UpgradeView;
    static const panel::Controls<T> controls = {
        {"BG/over", &T::imgOver},
        {"BG/icon", &T::imgIcon},
        {"BG/txtLv", &T::txtLv},
        {"BG/txtName", &T::txtName},
        {"BG/txtDesc", &T::txtDesc},
        {"BG/fillBg/fill", &T::imgFill},
        {"BG/fillBg/Text", &T::txtFill},
        {"BG/Btns/btnUpgrade", &T::btnUpgrade},
        {"BG/Btns/btnUpgrade/txtCount", &T::txtCost},
        {"BG/Btns/btnUpgrade/unactive", &T::trBtnUnactive},
        {"BG/Btns/btnAds", &T::btnFree},
        {"BG/Btns/btnAds/Text", &T::txtFreeCount},
        {"unactive", &T::imgLock},
        {"unactive/txtName", &T::txtLockName},
        {"unactive/Text", &T::txtLockWhere},
    };
    panel::FindControls(*this, o, controls, {});
    // A row lives as long as its buttons, so they stay wired.
    static const panel::Clicks<T> clicks = {
        {&T::btnUpgrade, &T::OnUpgradeClick},
        {&T::btnFree, &T::OnFreeClick},
    };
    panel::BindClicks(*this, clicks, clicks_);
}

// With no record the old texts and visibility stay as they are, and Refresh and OnFreeClick do
// nothing until a record is bound again.
void UpgradeView::SetData(engine::SceneObject* item, UpgradeInfo* info) {
    upgradeInfo = info;
    if (!info) return;
    const RefUpgrade& ref = *info->refUpgrade;
    if (ref.Index != curUpgradeID) {
        curUpgradeID = ref.Index;
        Util::SetText(txtName, ref.Name);
        Util::SetSprite(imgIcon, ref.Icon, "UI", false);
        Util::SetText(txtDesc, ref.Desc, info->GetProfitStr(1));
        Util::SetText(txtLockName, ref.Name);
        // (research of every world is never covered, and has no world to look up)
        const RefWorld* world = ref.WorldID != 0 ? RefWorld::GetRef(ref.WorldID) : nullptr;
        if (world && !world->WorldName.empty()) Util::SetText(txtLockWhere, "Opens in {0}", world->WorldName);
        else Util::SetText(txtLockWhere, std::string("Opens in a later world"));
    }
    // Runs even when the research is unchanged, because its level or the balance may have moved
    // while the row was out of view.
    Refresh();
    Util::SetExpandActive(item, true);
}

void UpgradeView::Refresh() {
    if (!upgradeInfo) return;
    const UpgradeInfo& info = *upgradeInfo;
    const RefUpgrade& ref = *info.refUpgrade;
    Util::SetText(txtLv, "LV {0}", info.Lv());
    // A Max of 0 or less counts as already at maximum, which also avoids dividing by zero. With
    // Max 50, level 49 gives 0.98 and can still be bought, level 50 gives 1 and swaps the buy
    // button for the maximum look.
    isMax = ref.Max > 0 ? static_cast<float>(info.Lv()) / static_cast<float>(ref.Max) >= 1 : true;
    if (imgOver) Util::SetExpandActive(imgOver->gameObject(), isMax);
    if (btnUpgrade) Util::SetExpandActive(btnUpgrade->gameObject(), !isMax);
    if (imgFill) imgFill->fillAmount = info.GetLvProgress();
    // At level 0 there is no bonus yet, so the bar's text is left empty.
    Util::SetText(txtFill, info.Lv() != 0 ? info.GetProfitStr(0) : std::string());
    Util::SetText(txtCost, ToolMgr::Instance().ACNum(info.GetCost(), false, 3));
    canUpgrade = info.CanUpgrade();
    Util::SetExpandActive(trBtnUnactive, !canUpgrade);
    PriceLook::Show(btnUpgrade, txtCost, canUpgrade);
    if (imgLock) Util::SetExpandActive(imgLock->gameObject(), !info.IsUnLock());
    // Free levels are offered for Common research only; any other type hides the button. A count
    // of 3 reads "level+3", and a count of 0 hides the button and leaves its old text.
    if (ref.UpgradeType == UpgradeType::Common && btnFree) {
        int n = info.CanFreeUpgradeCount();
        Util::SetExpandActive(btnFree->gameObject(), n > 0);
        if (n > 0) Util::SetText(txtFreeCount, "level+{0}", n);
    } else if (btnFree) {
        Util::SetExpandActive(btnFree->gameObject(), false);
    }
}

void UpgradeView::OnUpgradeClick() {
    // The covered button still takes the tap, and says why nothing happened, as every price does.
    std::string tip = commands::TipOf(commands::BuyResearch(upgradeInfo));
    if (!tip.empty()) VantoGames::ShowTip(tip);
}

void UpgradeView::OnFreeClick() {
    // The local copy lets the callback capture the record instead of the row, so the record has to
    // stay alive until the ad has finished.
    UpgradeInfo* info = upgradeInfo;
    if (!info) return;
    // The row may show other research by the time the ad pays: the reward goes to the
    // research the player tapped.
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::FreeUpgrade, [info] {
        commands::FreeResearch(info);
    });
}
