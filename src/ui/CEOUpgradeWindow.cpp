/*
 * Shows one CEO and buys its next level. OpenWindow hands over the CEO and fills the controls
 * before the window manager opens the window. While it is open, a diamond change redoes only the
 * look of the price, and a successful purchase redraws everything. The CEO is a borrowed pointer,
 * and both refresh methods do nothing while it is null.
 */
#include "ui/CEOUpgradeWindow.h"

#include <fmt/format.h>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/CEOInfo.h"
#include "features/FeatureCommands.h"
#include "refdata/RefCEO.h"
#include "scene/Controls.h"
#include "scene/PriceLook.h"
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
    static const panel::Controls<CEOUpgradeWindow> controls = {
        {"Root/BG/btnClose", &CEOUpgradeWindow::btnClose},
        {"Root/BG/title", &CEOUpgradeWindow::txtTitle},
        {"Root/BG/icon", &CEOUpgradeWindow::imgIcon},
        {"Root/BG/Text (1)", &CEOUpgradeWindow::txtDesc},
        {"Root/BG/Text (2)", &CEOUpgradeWindow::txtSkillDesc},
        {"Root/BG/btnHire", &CEOUpgradeWindow::btnHire},
        {"Root/BG/btnHire/txtCount", &CEOUpgradeWindow::txtCost},
        {"Root/BG/txtLevel", &CEOUpgradeWindow::txtLevel},
    };
    panel::FindControls(*this, o, controls, WindowName());
}

void CEOUpgradeWindow::InitMsg() {
    static const panel::Clicks<CEOUpgradeWindow> clicks = {
        {&CEOUpgradeWindow::btnClose, &CEOUpgradeWindow::CloseWindow},
        {&CEOUpgradeWindow::btnHire, &CEOUpgradeWindow::OnHireClick},
    };
    panel::BindClicks(*this, clicks, subs_);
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
    Util::SetText(txtSkillDesc, info.GetSkillUpgradeText());
    Util::SetSprite(imgIcon, info.refCEO->Icon, "UI", false);
    Util::SetText(txtDesc, info.refCEO->Desc);
    // Level 5 is the top: at 4 the text reads "Level 4 → 5" with a price, at 5 it reads "Level 5
    // (top)" with "Max" and the button is hidden.
    bool more = info.Lv() < 5;
    Util::SetText(txtLevel, more ? fmt::format("Level {} \u2192 {}", info.Lv(), info.Lv() + 1)
                                 : fmt::format("Level {} (top)", info.Lv()));
    // Level 1 pays the plain Cost and each further level 2 more: with a Cost of 10, level 3 pays
    // 10 + 6 - 2 = 14. The CEO card computes the same sum, so change both together.
    Util::SetText(txtCost, more ? ToolMgr::Instance().ACNum(info.refCEO->Cost + 2 * info.Lv() - 2, false, 3)
                                : std::string("Max"));
    if (btnHire) Util::SetExpandActive(btnHire->gameObject(), more);
    RefreshPrice();
}

void CEOUpgradeWindow::RefreshPrice() {
    if (ceoInfo) PriceLook::Show(btnHire, txtCost, ceoInfo->CanUpgrade());
}

// The window does not listen for CEOUpgrade, so it has to refresh itself here. A failure other
// than too few diamonds changes nothing and shows no tip.
void CEOUpgradeWindow::OnHireClick() {
    commands::CommandResult result = commands::LevelCEO(ceoInfo);
    if (commands::Ok(result))
        Refresh();
    else if (result == commands::CommandResult::NotEnoughDiamonds)
        MsgTipWindow::ShowTip(commands::TipOf(result));
}
