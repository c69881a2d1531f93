/*
 * Owns the upper panel's buttons and its three child proxies and keeps them current while open.
 * OnOpen starts the children, draws the present state and then subscribes; from there messages
 * drive the refreshes, and OnClose clears the children and drops the subscriptions. The new-floor
 * button is also checked on each Update, since camera movement alone can change the answer.
 */
#include "ui/TopPanelProxy.h"

#include "core/Send.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "economy/FactoryMgr.h"
#include "features/BoostMgr.h"
#include "scene/CameraViewMgr.h"
#include "scene/Controls.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "ui/ButtonBindings.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "TopPanelProxy";
}

TopPanelProxy::TopPanelProxy(engine::SceneObject* go) : root(go) {
    using T = TopPanelProxy;
    static const panel::Controls<T> controls = {
        {"btnSpin", &T::btnSpin, "button"},
        {"btnMultiple", &T::btnMultiple, "button"},
        {"btnMultiple/txtMultiple", &T::txtMultiple, "label"},
        {"btnNewFloor", &T::btnNewFloor, "button"},
        {"btnMultiple/Timer", &T::multipleTimer, "object"},
        {"btnMultiple/Timer/Text", &T::txtMultipleTime, "label"},
    };
    panel::FindControls(*this, root, controls, PANEL);
    // The three children live as long as this panel and are used elsewhere without a null check,
    // so each must be made here.
    ceoPanelProxy = std::make_unique<CEOPanelProxy>(panel::Child(root, "LeftPanel/CEO", PANEL));
    tipPanelProxy = std::make_unique<TipPanelProxy>(panel::Child(root, "LeftPanel/Tip", PANEL));
    timePanelProxy = std::make_unique<TimePanelProxy>(panel::Child(root, "LeftPanel/TimeProgress", PANEL));
}

TopPanelProxy::~TopPanelProxy() = default;

void TopPanelProxy::OnOpen() {
    tipPanelProxy->SetData();
    ceoPanelProxy->SetData();
    timePanelProxy->SetData();
    // Drawn once by hand, since messages sent before the subscriptions below were not seen.
    RefreshNewFloor();
    RefreshMultiple();
    using T = TopPanelProxy;
    static const panel::Clicks<T> clicks = {
        {&T::btnSpin, [](T&) { WindowMgr::Instance().OpenWindow("SpinWindow"); }},
        {&T::btnMultiple, [](T&) { WindowMgr::Instance().OpenWindow("ShopWindow"); }},
        {&T::btnNewFloor, [](T&) { Send::Instance().SendMsg<SendType::CameraToLastLockFloor>(); }},
    };
    panel::BindClicks(*this, clicks, subs_);
    Send& s = Send::Instance();
    subs_ += s.Subscribe<SendType::GoldChange>(this, &T::OnGoldChange);
    subs_ += s.Subscribe<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
    subs_ += s.Subscribe<SendType::FactoryChange>(this, &T::OnFactoryChange);
    subs_ += s.Subscribe<SendType::ShowTopPanel>(this, &T::OnShowTopPanel);
    subs_ += s.Subscribe<SendType::HideTopPanel>(this, &T::OnHideTopPanel);
    subs_ += s.Subscribe<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
    subs_ += s.Subscribe<SendType::CameraClosetChange>(this, &T::OnCameraClosetChange);
    subs_ += s.Subscribe<SendType::TotalBoostMulChange>(this, &T::OnTotalBoostMulChange);
    subs_ += s.Subscribe<SendType::BoostTime>(this, &T::OnBoostTime);
}

void TopPanelProxy::OnClose() {
    tipPanelProxy->ClearData();
    ceoPanelProxy->ClearData();
    timePanelProxy->ClearData();
    // OnOpen binds everything anew, so leftovers would make one tap or message act twice after
    // reopening.
    subs_.Reset();
}

void TopPanelProxy::RefreshNewFloor() {
    if (!btnNewFloor) return;
    const FactoryMgr& factories = FactoryMgr::Instance();
    // The offer itself in view is its own way up: the button would only cover the tower.
    const FactoryView* view = FactoryViewMgr::Instance().CurrentFactoryView();
    // A null view does not hide the button; only a view with its offer in sight does.
    bool show = factories.IsLastFloorCanUnlock() && CameraViewMgr::Instance().IsClosest() && !factories.InPortal &&
                !(view && view->FactoryUI.OfferInView());
    Util::SetExpandActive(btnNewFloor->gameObject(), show);
}

void TopPanelProxy::RefreshMultiple() {
    Util::SetText(txtMultiple, BoostMgr::Instance().GetBoostMulDes());
    RefreshMultipleTime();
}

std::int64_t TopPanelProxy::SoonestBoostLeft() {
    // From the end times, not the timers' once-a-second figure, so a boost just bought shows at once.
    const std::int64_t now = TimeMgr::GetTimeStamp(true);
    std::int64_t soonest = 0;
    // Zero stands for no boost found yet, so the first running one is taken as it is. With now at
    // 1000 and boosts in use ending at 1300, 1120 and 900, the remainders are 300, 120 and -100:
    // soonest becomes 300, then 120, and the ended one is skipped.
    for (const auto& timer : BoostMgr::Instance().TimerList()) {
        const std::int64_t left = timer->TotalTime() - now;
        if (timer->inUse && left > 0 && (soonest == 0 || left < soonest)) soonest = left;
    }
    return soonest;
}

void TopPanelProxy::RefreshMultipleTime() {
    const std::int64_t left = SoonestBoostLeft();
    // At zero the old text stays, unseen, because the whole timer is hidden.
    if (left > 0) Util::SetText(txtMultipleTime, ToolMgr::Instance().GetTimeDesc(static_cast<float>(left), true));
    Util::SetExpandActive(multipleTimer, left > 0);
}

void TopPanelProxy::ShowBtn(bool show) { Util::SetExpandActive(root, show); }

void TopPanelProxy::Update() {
    timePanelProxy->Update();
    // The camera glides: whether the next floor's offer is in view changes between messages.
    RefreshNewFloor();
}
