#include "ui/CEOWindow.h"

#include "core/PriceLook.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "engine/time/Time.h"
#include "features/CEOMgr.h"
#include "ui/ButtonBindings.h"
#include "ui/MsgTipWindow.h"
#include "ui/PanelControls.h"

void CEOWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(o, "Root/BG/btnClose");
    hire = o->Find("Root/BG/hire");
    btnHire = Util::GetChildControl<engine::Button>(hire, "btnHire");
    txtHireCost = Util::GetChildControl<engine::Text>(hire, "btnHire/txtCount");
    itemTemplate = o->Find("Root/BG/CEOBG/CEOS/CEO");
    Util::SetExpandActive(itemTemplate, false);
    scrollCards = Util::GetChildControl<engine::ScrollRect>(o, "Root/BG/CEOBG");
}

void CEOWindow::OnPreOpen() {
    Rebuild();
    scrollTopPending_ = true;
    openedFrame_ = engine::Time::FrameCount();
}

void CEOWindow::Update() {
    // Measured once the window is laid out and has grown in.
    if (!scrollTopPending_ || !hasOpen || tweener.IsActive() || engine::Time::FrameCount() == openedFrame_) return;
    scrollTopPending_ = false;
    if (scrollCards) scrollCards->ScrollToTop();
}

void CEOWindow::InitMsg() {
    subs_ += BindClick(btnClose, [this] { CloseWindow(); });
    subs_ += BindClick(btnHire, [this] { OnHireClick(); });
    subs_ += Send::Instance().Subscribe<SendType::CEOUpgrade>(this, &CEOWindow::OnCEOUpgrade);
    subs_ += Send::Instance().Subscribe<SendType::DiamondChange>(this, &CEOWindow::OnDiamondChange);
}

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
        int columns = grid && grid->constraintCount > 0 ? grid->constraintCount : 1;
        panel::SetColumnRows(engine::RectTransform::Of(cards), grid, (static_cast<int>(i) + columns - 1) / columns);
    }
    Util::SetExpandActive(hire, mgr.HasCEOLock());
    double price = 20.0 * mgr.HireCount();
    Util::SetText(txtHireCost, price < 1 ? std::string("Free") : ToolMgr::Instance().ACNum(price, false, 3));
    RefreshHirePrice();
}

void CEOWindow::RefreshHirePrice() { PriceLook::Show(btnHire, txtHireCost, CEOMgr::Instance().CanHire(0)); }

void CEOWindow::RefreshPrices() {
    RefreshHirePrice();
    for (auto& view : viewList) view->ShowPrice();
}

void CEOWindow::OnHireClick() {
    CEOMgr& mgr = CEOMgr::Instance();
    if (mgr.CanHire(0)) mgr.RandomHire(false);
    else MsgTipWindow::ShowTip("Not much diamonds");
}
