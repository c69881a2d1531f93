/*
 * Draws one CEO card and turns its taps into a level-up or a window. The controls are found and
 * wired once; the handlers read ceoInfo at the time of the tap, so a reused card only needs
 * SetData. A level-up does not redraw the card here: the CEO window does that when the CEOUpgrade
 * message reaches it.
 */
#include "ui/CEOView.h"

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/CEOInfo.h"
#include "features/FeatureCommands.h"
#include "refdata/RefCEO.h"
#include "scene/Controls.h"
#include "scene/PriceLook.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/MsgTipWindow.h"

CEOView::CEOView(engine::SceneObject* item) : go(item) {
    using T = CEOView;
    // The portrait object is looked up twice because it carries both the image and the button.
    static const panel::Controls<T> controls = {
        {"BG/icon", &T::imgIcon},
        {"BG/icon", &T::btnIcon},
        {"BG/Text", &T::txtLv},
        {"BG/Text (1)", &T::txtTitle},
        {"BG/Text (2)", &T::txtDesc},
        {"BG/btnCollect", &T::btnUpgrade},
        {"BG/btnCollect/txtCount", &T::txtCost},
        {"unactive", &T::imgLock},
    };
    panel::FindControls(*this, go, controls, {});
    // A card lives as long as the window, so its buttons stay wired.
    static const panel::Clicks<T> clicks = {
        {&T::btnUpgrade, &T::OnUpgradeClick},
        {&T::btnIcon, &T::OnIconClick},
    };
    panel::BindClicks(*this, clicks, clicks_);
}

// A null CEO leaves the card's look and visibility as they were; Hide is the way to take a card
// off the screen.
void CEOView::SetData(CEOInfo* info) {
    ceoInfo = info;
    if (!info) return;
    Util::SetSprite(imgIcon, info->refCEO->Icon, "UI", false);
    Util::SetExpandActive(go, true);
    Refresh();
}

void CEOView::Refresh() {
    if (!ceoInfo) return;
    const CEOInfo& info = *ceoInfo;
    Util::SetText(txtLv, "Lv {0}", info.Lv());
    Util::SetText(txtTitle, info.refCEO->Name);
    Util::SetText(txtDesc, info.GetSkillText());
    Util::SetText(txtCost, ToolMgr::Instance().ACNum(info.refCEO->Cost + 2 * info.Lv() - 2, false, 3));
    // Levels 1 to 4 show the button. Level 0 shows the lock cover instead, and level 5 shows
    // neither.
    if (btnUpgrade) Util::SetExpandActive(btnUpgrade->gameObject(), info.Lv() > 0 && info.Lv() < 5);
    if (imgLock) Util::SetExpandActive(imgLock->gameObject(), info.Lv() <= 0);
    ShowPrice();
}

void CEOView::ShowPrice() {
    if (ceoInfo) PriceLook::Show(btnUpgrade, txtCost, ceoInfo->CanUpgrade());
}

void CEOView::Hide() {
    ceoInfo = nullptr;
    Util::SetExpandActive(go, false);
}

void CEOView::OnUpgradeClick() {
    if (!ceoInfo) return;
    commands::CommandResult result = commands::LevelCEO(ceoInfo);
    if (result == commands::CommandResult::NotEnoughDiamonds) MsgTipWindow::ShowTip(commands::TipOf(result));
}

void CEOView::OnIconClick() {
    if (ceoInfo && ceoInfo->Lv() > 0) CEOUpgradeWindow::OpenWindow(ceoInfo);
}
