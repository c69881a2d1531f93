#include "ui/CEOUpgradeWindow.h"

#include "core/PriceLook.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/CEOInfo.h"
#include "refdata/RefCEO.h"
#include "ui/ButtonBindings.h"
#include "ui/MsgTipWindow.h"
#include "ui/WindowMgr.h"

void CEOUpgradeWindow::OpenWindow(CEOInfo* info) {
    CEOUpgradeWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->SetData(info);
    WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>();
}

void CEOUpgradeWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(o, "Root/BG/btnClose");
    txtTitle = Util::GetChildControl<engine::Text>(o, "Root/BG/title");
    imgIcon = Util::GetChildControl<engine::Image>(o, "Root/BG/icon");
    txtDesc = Util::GetChildControl<engine::Text>(o, "Root/BG/Text (1)");
    txtSkillDesc = Util::GetChildControl<engine::Text>(o, "Root/BG/Text (2)");
    btnHire = Util::GetChildControl<engine::Button>(o, "Root/BG/btnHire");
    txtCost = Util::GetChildControl<engine::Text>(o, "Root/BG/btnHire/txtCount");
}

void CEOUpgradeWindow::InitMsg() {
    subs_ += BindClick(btnClose, [this] { CloseWindow(); });
    subs_ += BindClick(btnHire, [this] { OnHireClick(); });
    subs_ += Send::Instance().Subscribe<SendType::DiamondChange>(this, &CEOUpgradeWindow::OnDiamondChange);
}

void CEOUpgradeWindow::SetData(CEOInfo* info) {
    ceoInfo = info;
    Refresh();
}

void CEOUpgradeWindow::Refresh() {
    if (!ceoInfo) return;
    const CEOInfo& info = *ceoInfo;
    Util::SetText(txtTitle, info.refCEO->Name);
    Util::SetText(txtSkillDesc, info.GetSkillText());
    Util::SetSprite(imgIcon, info.refCEO->Icon, "UI", false);
    Util::SetText(txtDesc, info.refCEO->Desc);
    bool more = info.Lv() < 5;
    Util::SetText(txtCost, more ? ToolMgr::Instance().ACNum(info.refCEO->Cost + 2 * info.Lv() - 2, false, 3)
                                : std::string("Max"));
    if (btnHire) Util::SetExpandActive(btnHire->gameObject(), more);
    RefreshPrice();
}

void CEOUpgradeWindow::RefreshPrice() {
    if (ceoInfo) PriceLook::Show(btnHire, txtCost, ceoInfo->CanUpgrade());
}

void CEOUpgradeWindow::OnHireClick() {
    if (!ceoInfo || ceoInfo->Lv() > 4) return;
    if (ceoInfo->CanUpgrade()) {
        ceoInfo->Upgrade(false);
        Refresh();
    } else {
        MsgTipWindow::ShowTip("Not much diamonds");
    }
}
