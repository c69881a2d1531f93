/*
 * Runs the research window by handing each tab to its own UpgradePanelProxy and deciding which of
 * the two is shown. InitCtrl creates the proxies, which the other methods use without a null
 * check, so it has to come first. Opening fills both tabs and closing unwires their buttons, while
 * balance and research messages only redraw rows in view.
 */
#include "ui/UpgradeWindow.h"

#include "core/Send.h"
#include "core/Util.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"

void UpgradeWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<UpgradeWindow> controls = {
        {"Root/BG/btnClose", &UpgradeWindow::btnClose},
    };
    panel::FindControls(*this, o, controls, WindowName());
    // Both tabs report taps through this callback. It holds the window's pointer, which is sound
    // because the window owns the proxies.
    auto onTab = [this](UpgradeType type) { ChangeUpgradeType(type); };
    common = std::make_unique<UpgradePanelProxy>(o, "Root/BG/Common", "Root/BG/btnCommon", UpgradeType::Common, onTab);
    epic = std::make_unique<UpgradePanelProxy>(o, "Root/BG/Epic", "Root/BG/btnEpic", UpgradeType::Epic, onTab);
}

void UpgradeWindow::OnPreOpen() {
    ShowTabs();
    // Both lists are filled, the hidden one too, so switching tabs later only changes visibility.
    common->SetData();
    epic->SetData();
}

void UpgradeWindow::OnClose() {
    BaseWindowWrapper<UpgradeWindow>::OnClose();
    common->ClearData();
    epic->ClearData();
}

void UpgradeWindow::InitMsg() {
    static const panel::Clicks<UpgradeWindow> clicks = {
        {&UpgradeWindow::btnClose, &UpgradeWindow::CloseWindow},
    };
    panel::BindClicks(*this, clicks, subs_);
    Send& send = Send::Instance();
    subs_ += send.Subscribe<SendType::GoldChange>(this, &UpgradeWindow::OnGoldChange);
    subs_ += send.Subscribe<SendType::DiamondChange>(this, &UpgradeWindow::OnDiamondChange);
    subs_ += send.Subscribe<SendType::ResearchRefresh>(this, &UpgradeWindow::OnResearchRefresh);
}

void UpgradeWindow::ChangeUpgradeType(UpgradeType type) {
    // Tapping the tab already shown changes nothing.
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
    // The lists can be scrolled only once the opening animation has ended.
    bool settled = !tweener.IsActive();
    common->Update(settled);
    // A hidden tab returns early and keeps its pending scroll to the top until the player first
    // switches to it.
    epic->Update(settled);
}
