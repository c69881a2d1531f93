#include "ui/CEOView.h"

#include "core/PriceLook.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/CEOInfo.h"
#include "refdata/RefCEO.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/MsgTipWindow.h"

CEOView::CEOView(engine::SceneObject* item) : go(item) {
    imgIcon = Util::GetChildControl<engine::Image>(go, "BG/icon");
    btnIcon = Util::GetChildControl<engine::Button>(go, "BG/icon");
    txtLv = Util::GetChildControl<engine::Text>(go, "BG/Text");
    txtTitle = Util::GetChildControl<engine::Text>(go, "BG/Text (1)");
    txtDesc = Util::GetChildControl<engine::Text>(go, "BG/Text (2)");
    btnUpgrade = Util::GetChildControl<engine::Button>(go, "BG/btnCollect");
    txtCost = Util::GetChildControl<engine::Text>(go, "BG/btnCollect/txtCount");
    imgLock = Util::GetChildControl<engine::Image>(go, "unactive");
    // A card lives as long as the window, so its buttons stay wired.
    if (btnUpgrade) clicks_ += btnUpgrade->onClick.Subscribe([this] { OnUpgradeClick(); });
    if (btnIcon) clicks_ += btnIcon->onClick.Subscribe([this] { OnIconClick(); });
}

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
    if (ceoInfo->CanUpgrade()) ceoInfo->Upgrade(false);
    else MsgTipWindow::ShowTip("Not much diamonds");
}

void CEOView::OnIconClick() {
    if (ceoInfo && ceoInfo->Lv() > 0) CEOUpgradeWindow::OpenWindow(ceoInfo);
}
