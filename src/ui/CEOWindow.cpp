/*
 * Lays out the CEO cards and the hire area, and sends hire clicks to the command layer. Rebuild
 * runs before each opening and on each CEOUpgrade message; a diamond change only redoes the price
 * looks. Update finishes an opening by scrolling the cards to the top, which has to wait for the
 * layout.
 */
#include "ui/CEOWindow.h"

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/time/Time.h"
#include "features/CEOMgr.h"
#include "features/FeatureCommands.h"
#include "scene/Controls.h"
#include "scene/PriceLook.h"
#include "ui/ButtonBindings.h"
#include "ui/MsgTipWindow.h"
#include "ui/PanelControls.h"

void CEOWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<CEOWindow> controls = {
        {"Root/BG/btnClose", &CEOWindow::btnClose},
        {"Root/BG/hire", &CEOWindow::hire},
        {"Root/BG/hire/btnHire", &CEOWindow::btnHire},
        {"Root/BG/hire/btnHire/txtCount", &CEOWindow::txtHireCost},
        {"Root/BG/CEOBG/CEOS/CEO", &CEOWindow::itemTemplate},
        {"Root/BG/CEOBG", &CEOWindow::scrollCards},
    };
    panel::FindControls(*this, o, controls, WindowName());
    Util::SetExpandActive(itemTemplate, false);
}

void CEOWindow::OnPreOpen() {
    Rebuild();
    scrollTopPending_ = true;
    openedFrame_ = engine::Time::FrameCount();
}

// Scrolls once per opening, after the opening animation has ended and on a later frame than the
// one noted in OnPreOpen. Clearing the flag first keeps later frames from undoing the player's own
// scrolling.
void CEOWindow::Update() {
    // Measured once the window is laid out and has grown in.
    if (!scrollTopPending_ || !hasOpen || tweener.IsActive() || engine::Time::FrameCount() == openedFrame_) return;
    scrollTopPending_ = false;
    if (scrollCards) scrollCards->ScrollToTop();
}

void CEOWindow::InitMsg() {
    static const panel::Clicks<CEOWindow> clicks = {
        {&CEOWindow::btnClose, &CEOWindow::CloseWindow},
        {&CEOWindow::btnHire, &CEOWindow::OnHireClick},
    };
    panel::BindClicks(*this, clicks, subs_);
    subs_ += Send::Instance().Subscribe<SendType::CEOUpgrade>(this, &CEOWindow::OnCEOUpgrade);
    subs_ += Send::Instance().Subscribe<SendType::DiamondChange>(this, &CEOWindow::OnDiamondChange);
}

// Cards are reused by position and copied from the template only when the list outgrows them;
// leftover cards are hidden, which also clears their CEO.
void CEOWindow::Rebuild() {
    const CEOMgr& mgr = CEOMgr::Instance();
    std::size_t i = 0;
    for (const auto& info : mgr.InfoList()) {
        if (i >= viewList.size()) {
            if (!itemTemplate) break;
            viewList.push_back(std::make_unique<CEOView>(engine::Instantiate(*itemTemplate, itemTemplate->Parent())));
        }
        viewList[i++]->SetData(info.get());
    }
    for (std::size_t k = i; k < viewList.size(); ++k) viewList[k]->Hide();
    // The cards sit in a grid that scrolls when there are more than fit.
    if (itemTemplate) {
        engine::SceneObject* cards = itemTemplate->Parent();
        auto* grid = cards->GetComponent<engine::GridLayoutGroup>();
        // A missing grid or a column count of 0 is taken as one column, which keeps the division
        // below valid.
        int columns = grid && grid->constraintCount > 0 ? grid->constraintCount : 1;
        // Rounds up so that a part-filled row counts: 7 cards in 3 columns give (7 + 2) / 3 = 3
        // rows.
        panel::SetColumnRows(engine::RectTransform::Of(cards), grid, (static_cast<int>(i) + columns - 1) / columns);
    }
    Util::SetExpandActive(hire, mgr.HasCEOLock());
    // Each earlier hire adds 20: a count of 0 shows "Free", a count of 3 shows 60.
    double price = 20.0 * mgr.HireCount();
    Util::SetText(txtHireCost, price < 1 ? std::string("Free") : ToolMgr::Instance().ACNum(price, false, 3));
    RefreshHirePrice();
}

void CEOWindow::RefreshHirePrice() { PriceLook::Show(btnHire, txtHireCost, CEOMgr::Instance().CanHire(0)); }

// Hidden cards are visited too, but have no CEO and skip the work.
void CEOWindow::RefreshPrices() {
    RefreshHirePrice();
    for (auto& view : viewList) view->ShowPrice();
}

// Success needs no redraw here, since OnCEOUpgrade rebuilds the window.
void CEOWindow::OnHireClick() {
    commands::CommandResult result = commands::HireCEO();
    if (result == commands::CommandResult::NotEnoughDiamonds) MsgTipWindow::ShowTip(commands::TipOf(result));
}
