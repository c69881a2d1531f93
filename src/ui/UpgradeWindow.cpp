/*
 * Runs the two research tabs as a pair of UpgradePanelProxy objects. InitCtrl builds them,
 * OnPreOpen fills both, and OnClose unwires their tab buttons. Switching tabs therefore only
 * changes which root is shown. Messages on the shared Send hub redraw the visible rows, and Update
 * drives each tab's pending scroll to the top.
 */
#include "ui/UpgradeWindow.h"

#include "core/Send.h"
#include "core/Util.h"

void UpgradeWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(o, "Root/BG/btnClose");
    // Both tabs get a copy of this callback. It holds the window's address, which is valid because
    // the window owns the tabs.
    auto onTab = [this](UpgradeType type) { ChangeUpgradeType(type); };
    common = std::make_unique<UpgradePanelProxy>(o, "Root/BG/Common", "Root/BG/btnCommon", UpgradeType::Common, onTab);
    epic = std::make_unique<UpgradePanelProxy>(o, "Root/BG/Epic", "Root/BG/btnEpic", UpgradeType::Epic, onTab);
}

void UpgradeWindow::OnPreOpen() {
    ShowTabs();
    common->SetData();
    epic->SetData();
}

void UpgradeWindow::OnClose() {
    BaseWindowWrapper<UpgradeWindow>::OnClose();
    common->ClearData();
    epic->ClearData();
}

void UpgradeWindow::InitMsg() {
    if (btnClose) closeListener_ = btnClose->onClick.AddListener([this] { CloseWindow(); });
    Send& send = Send::Instance();
    send.AddListener<SendType::GoldChange>(this, &UpgradeWindow::OnGoldChange);
    send.AddListener<SendType::DiamondChange>(this, &UpgradeWindow::OnDiamondChange);
    send.AddListener<SendType::ResearchRefresh>(this, &UpgradeWindow::OnResearchRefresh);
}

void UpgradeWindow::ClearMsg() {
    if (btnClose) btnClose->onClick.RemoveListener(closeListener_);
    Unsubscribe();
}

// Drops the message listeners but, unlike ClearMsg, leaves btnClose alone, as the controls may
// already be gone during destruction.
void UpgradeWindow::DestroyUI() { Unsubscribe(); }

void UpgradeWindow::Unsubscribe() {
    Send& send = Send::Instance();
    send.RemoveListener<SendType::GoldChange>(this, &UpgradeWindow::OnGoldChange);
    send.RemoveListener<SendType::DiamondChange>(this, &UpgradeWindow::OnDiamondChange);
    send.RemoveListener<SendType::ResearchRefresh>(this, &UpgradeWindow::OnResearchRefresh);
}

// Tapping the tab already shown changes nothing.
void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    if (type == upgradeType) return;
    upgradeType = type;
    ShowTabs();
}

void UpgradeWindow::ShowTabs() {
    common->Show(upgradeType == common->upgradeType);
    epic->Show(upgradeType == epic->upgradeType);
}

void UpgradeWindow::OnGoldChange(const GoldChangeArgs&) { common->RefreshVisible(); }

void UpgradeWindow::OnDiamondChange(const PayloadOf<SendType::DiamondChange>&) { epic->RefreshVisible(); }

void UpgradeWindow::OnResearchRefresh(const NoArgs&) {
    common->RefreshVisible();
    epic->RefreshVisible();
}

void UpgradeWindow::Update() {
    if (!hasOpen) return;
    // The tabs hold back their scroll until the opening animation ends. A hidden tab keeps its
    // scroll pending until it is first shown.
    bool settled = !tweener.IsActive();
    common->Update(settled);
    epic->Update(settled);
}
