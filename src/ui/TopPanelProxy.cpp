#include "ui/TopPanelProxy.h"

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "features/BoostMgr.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "ui/ButtonBindings.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "TopPanelProxy";
}

TopPanelProxy::TopPanelProxy(engine::SceneObject* go) : root(go) {
    btnSpin = panel::Control<engine::Button>(root, "btnSpin", PANEL, "button");
    btnMultiple = panel::Control<engine::Button>(root, "btnMultiple", PANEL, "button");
    txtMultiple = panel::Control<engine::Text>(root, "btnMultiple/txtMultiple", PANEL, "label");
    btnNewFloor = panel::Control<engine::Button>(root, "btnNewFloor", PANEL, "button");
    ceoPanelProxy = std::make_unique<CEOPanelProxy>(panel::Child(root, "LeftPanel/CEO", PANEL));
    tipPanelProxy = std::make_unique<TipPanelProxy>(panel::Child(root, "LeftPanel/Tip", PANEL));
    timePanelProxy = std::make_unique<TimePanelProxy>(panel::Child(root, "LeftPanel/TimeProgress", PANEL));
}

TopPanelProxy::~TopPanelProxy() = default;

void TopPanelProxy::OnOpen() {
    tipPanelProxy->SetData();
    ceoPanelProxy->SetData();
    timePanelProxy->SetData();
    RefreshNewFloor();
    RefreshMultiple();
    subs_ += BindClick(btnSpin, [] { WindowMgr::Instance().OpenWindow("SpinWindow"); });
    subs_ += BindClick(btnMultiple, [] { WindowMgr::Instance().OpenWindow("ShopWindow"); });
    subs_ += BindClick(btnNewFloor, [] { Send::Instance().SendMsg<SendType::CameraToLastLockFloor>(); });
    Send& s = Send::Instance();
    using T = TopPanelProxy;
    subs_ += s.Subscribe<SendType::GoldChange>(this, &T::OnGoldChange);
    subs_ += s.Subscribe<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
    subs_ += s.Subscribe<SendType::FactoryChange>(this, &T::OnFactoryChange);
    subs_ += s.Subscribe<SendType::ShowTopPanel>(this, &T::OnShowTopPanel);
    subs_ += s.Subscribe<SendType::HideTopPanel>(this, &T::OnHideTopPanel);
    subs_ += s.Subscribe<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
    subs_ += s.Subscribe<SendType::CameraClosetChange>(this, &T::OnCameraClosetChange);
    subs_ += s.Subscribe<SendType::TotalBoostMulChange>(this, &T::OnTotalBoostMulChange);
}

void TopPanelProxy::OnClose() {
    tipPanelProxy->ClearData();
    ceoPanelProxy->ClearData();
    timePanelProxy->ClearData();
    subs_.Reset();
}

void TopPanelProxy::RefreshNewFloor() {
    if (!btnNewFloor) return;
    const FactoryMgr& factories = FactoryMgr::Instance();
    // The offer itself in view is its own way up: the button would only cover the tower.
    const FactoryView* view = FactoryViewMgr::Instance().CurrentFactoryView();
    bool show = factories.IsLastFloorCanUnlock() && CameraViewMgr::Instance().IsClosest() && !factories.InPortal &&
                !(view && view->FactoryUI.OfferInView());
    Util::SetExpandActive(btnNewFloor->gameObject(), show);
}

void TopPanelProxy::RefreshMultiple() { Util::SetText(txtMultiple, BoostMgr::Instance().GetBoostMulDes()); }

void TopPanelProxy::ShowBtn(bool show) { Util::SetExpandActive(root, show); }

void TopPanelProxy::Update() {
    timePanelProxy->Update();
    // The camera glides: whether the next floor's offer is in view changes between messages.
    RefreshNewFloor();
}
