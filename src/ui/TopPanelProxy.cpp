/*
 * Ties together the main screen's buttons and the three panels on its left side. The constructor
 * finds the controls and builds the panels; OnOpen starts the panels, brings the button and label
 * up to date and attaches the listeners, and OnClose takes all of that down again. The two must
 * therefore be called in pairs. Messages reach the panel only between them, through the one list
 * in Subscribe. Update passes the frame on to the timers.
 */
#include "ui/TopPanelProxy.h"

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "features/BoostMgr.h"
#include "scene/CameraViewMgr.h"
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
    // The three panel objects are built even when their scene child is not found, so the other
    // methods can call them without a null check.
    ceoPanelProxy = std::make_unique<CEOPanelProxy>(panel::Child(root, "LeftPanel/CEO", PANEL));
    tipPanelProxy = std::make_unique<TipPanelProxy>(panel::Child(root, "LeftPanel/Tip", PANEL));
    timePanelProxy = std::make_unique<TimePanelProxy>(panel::Child(root, "LeftPanel/TimeProgress", PANEL));
}

TopPanelProxy::~TopPanelProxy() {
    // OnClose has already cleared the flag in the usual order; this covers a panel destroyed while
    // open, whose pointer Send would still hold.
    if (subscribed_) Subscribe(false);
}

void TopPanelProxy::OnOpen() {
    tipPanelProxy->SetData();
    ceoPanelProxy->SetData();
    timePanelProxy->SetData();
    // Sets the button and the multiplier label from the current state, so they are right on
    // opening without waiting for a message.
    RefreshNewFloor();
    RefreshMultiple();
    // None of the three click handlers captures this object; they act through the window manager
    // or a message.
    if (btnSpin) spinListener_ = btnSpin->onClick.AddListener([] { WindowMgr::Instance().OpenWindow("SpinWindow"); });
    if (btnMultiple)
        multipleListener_ = btnMultiple->onClick.AddListener([] { WindowMgr::Instance().OpenWindow("ShopWindow"); });
    if (btnNewFloor)
        newFloorListener_ =
            btnNewFloor->onClick.AddListener([] { Send::Instance().SendMsg<SendType::CameraToLastLockFloor>(); });
    Subscribe(true);
}

void TopPanelProxy::OnClose() {
    tipPanelProxy->ClearData();
    ceoPanelProxy->ClearData();
    timePanelProxy->ClearData();
    if (btnSpin) btnSpin->onClick.RemoveListener(spinListener_);
    if (btnMultiple) btnMultiple->onClick.RemoveListener(multipleListener_);
    if (btnNewFloor) btnNewFloor->onClick.RemoveListener(newFloorListener_);
    Subscribe(false);
}

// Adding and removing stand side by side because each pair must name the same message and the same
// method. A new subscription needs a line in both halves, or it would survive OnClose.
void TopPanelProxy::Subscribe(bool on) {
    Send& s = Send::Instance();
    using T = TopPanelProxy;
    if (on) {
        s.AddListener<SendType::GoldChange>(this, &T::OnGoldChange);
        s.AddListener<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
        s.AddListener<SendType::FactoryChange>(this, &T::OnFactoryChange);
        s.AddListener<SendType::ShowTopPanel>(this, &T::OnShowTopPanel);
        s.AddListener<SendType::HideTopPanel>(this, &T::OnHideTopPanel);
        s.AddListener<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
        s.AddListener<SendType::CameraClosetChange>(this, &T::OnCameraClosetChange);
        s.AddListener<SendType::TotalBoostMulChange>(this, &T::OnTotalBoostMulChange);
    } else {
        s.RemoveListener<SendType::GoldChange>(this, &T::OnGoldChange);
        s.RemoveListener<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
        s.RemoveListener<SendType::FactoryChange>(this, &T::OnFactoryChange);
        s.RemoveListener<SendType::ShowTopPanel>(this, &T::OnShowTopPanel);
        s.RemoveListener<SendType::HideTopPanel>(this, &T::OnHideTopPanel);
        s.RemoveListener<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
        s.RemoveListener<SendType::CameraClosetChange>(this, &T::OnCameraClosetChange);
        s.RemoveListener<SendType::TotalBoostMulChange>(this, &T::OnTotalBoostMulChange);
    }
    // Recorded in both directions, so the destructor knows whether anything is left to remove.
    subscribed_ = on;
}

void TopPanelProxy::RefreshNewFloor() {
    if (!btnNewFloor) return;
    const FactoryMgr& factories = FactoryMgr::Instance();
    // All three must hold: the last floor can be unlocked, the camera is at its closest, and no
    // portal is active. With the first two true and InPortal set, the button is still hidden.
    bool show = factories.IsLastFloorCanUnlock() && CameraViewMgr::Instance().IsClosest() && !factories.InPortal;
    Util::SetExpandActive(btnNewFloor->gameObject(), show);
}

void TopPanelProxy::RefreshMultiple() { Util::SetText(txtMultiple, BoostMgr::Instance().GetBoostMulDes()); }

// Switches the whole root, so the left panels vanish with the buttons. Subscriptions stay in
// place, but the timers' Update returns early while their root is inactive in the hierarchy.
void TopPanelProxy::ShowBtn(bool show) { Util::SetExpandActive(root, show); }

// The timers are the one panel driven by frames from here; if this call is left out, their labels
// change only when a bonus starts or ends.
void TopPanelProxy::Update() { timePanelProxy->Update(); }
