/*
 * Keeps the bar's two balances in step with the currencies and sends reward icons flying to them.
 * InitCtrl finds the controls and makes the number panel; InitMsg then binds clicks and messages,
 * and relies on that panel being there. Either balance message redraws both texts and the panel
 * from CurrencyMgr, not from the message. Another window borrows the close button by sending a
 * window name, which OnCloseClick then uses.
 */
#include "ui/TopDataWindow.h"

#include "core/ObjectPool.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "scene/Controls.h"
#include "scene/FxCoinProxy.h"
#include "ui/ButtonBindings.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"

void TopDataWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<TopDataWindow> controls = {
        {"Root/up/BG/Coin/Text", &TopDataWindow::txtCurrency},
        {"Root/up/BG/Coin/imgIcon", &TopDataWindow::imgCoin},
        {"Root/up/BG/Coin/BtnAdd", &TopDataWindow::btnAddMoney},
        {"Root/up/BG/Diamond/Text", &TopDataWindow::txtDiamond},
        {"Root/up/BG/Diamond/imgIcon", &TopDataWindow::imgDiamond},
        {"Root/up/BG/Diamond/BtnAdd", &TopDataWindow::btnAddDiamond},
        {"Root/up/btnClose", &TopDataWindow::btnClose},
    };
    panel::FindControls(*this, o, controls, WindowName());
    // Hidden until a ShowTopClose message names the window it should close.
    if (btnClose) Util::SetExpandActive(btnClose->gameObject(), false);
    InitNumberPanel();
}

void TopDataWindow::InitNumberPanel() {
    static const panel::Controls<TopDataWindow> controls = {{"Root/up/BG/Coin", &TopDataWindow::btnCoin}};
    panel::FindControls(*this, gameObject(), controls, {});
    numberPanel = std::make_unique<NumberPanelProxy>(panel::Child(gameObject(), "Root/NumberPanel", {}));
}

void TopDataWindow::BindNumberPanel() {
    // The lambdas read numberPanel at the time of the tap, but btnPanel is read from it while
    // binding, so InitNumberPanel must have run before.
    subs_ += BindClick(btnCoin, [this] { numberPanel->Toggle(); });
    subs_ += BindClick(numberPanel->btnPanel, [this] { numberPanel->Hide(); });
}

void TopDataWindow::InitMsg() {
    auto openShop = [](TopDataWindow&) { WindowMgr::Instance().OpenWindow("ShopWindow"); };
    static const panel::Clicks<TopDataWindow> clicks = {
        {&TopDataWindow::btnAddMoney, openShop},
        {&TopDataWindow::btnAddDiamond, openShop},
        {&TopDataWindow::btnClose, &TopDataWindow::OnCloseClick},
    };
    panel::BindClicks(*this, clicks, subs_);
    Send& send = Send::Instance();
    subs_ += send.Subscribe<SendType::GoldChange>(this, &TopDataWindow::OnGoldChange);
    subs_ += send.Subscribe<SendType::DiamondChange>(this, &TopDataWindow::OnDiamondChange);
    subs_ += send.Subscribe<SendType::ShowTopClose>(this, &TopDataWindow::OnShowTopClose);
    subs_ += send.Subscribe<SendType::ShowFlyCoin>(this, &TopDataWindow::OnShowFlyCoin);
    BindNumberPanel();
}

void TopDataWindow::RefreshCurrency() {
    const ToolMgr& tool = ToolMgr::Instance();
    Util::SetText(txtCurrency, tool.ACNum(CurrencyMgr::Instance().Gold(), false, 3));
    Util::SetText(txtDiamond, tool.ACNum(CurrencyMgr::Instance().Diamond(), false, 3));
    if (numberPanel) numberPanel->Refresh();
}

void TopDataWindow::OnShowTopClose(const ShowTopCloseArgs& args) {
    // The last sender wins: a later message replaces the name, and the one button then closes that
    // window.
    closeWindowName = args.windowName;
    if (btnClose) Util::SetExpandActive(btnClose->gameObject(), true);
}

void TopDataWindow::OnCloseClick() {
    if (closeWindowName.empty()) return;
    WindowMgr::Instance().CloseWindow(closeWindowName);
    if (btnClose) Util::SetExpandActive(btnClose->gameObject(), false);
}

void TopDataWindow::OnShowFlyCoin(const ShowFlyCoinArgs& args) {
    // A currency other than cash or diamonds, or a missing icon image, leaves the target at its
    // default value; the coin icon serves unless the currency is diamonds.
    engine::Vec3 target{};
    std::string icon = COIN_ICON;
    if (args.currency == CurrencyType::Cash) {
        if (imgCoin) target = imgCoin->gameObject()->WorldPosition();
    } else if (args.currency == CurrencyType::Diamond) {
        if (imgDiamond) target = imgDiamond->gameObject()->WorldPosition();
        icon = DIAMOND_ICON;
    }
    engine::SceneObject* root = UIRootTwoD::Instance ? UIRootTwoD::Instance->gameObject() : nullptr;
    for (int i = 0; i < args.count; ++i) {
        engine::SceneObject* fly = ObjectPool::Instance().Get("Particle", "FxFly", root, false);
        if (!fly) return;  // the pool has logged the missing template
        // A pooled object may come back with the component from an earlier flight, so one is added
        // only if missing, and SetData gives it this reward's icon.
        FxCoinProxy* coin = Util::AddMissingComponent<FxCoinProxy>(fly);
        coin->SetData(icon);
        coin->Spawn(args.from, target, FLY_RADIUS, FLY_SIZE);
    }
}
