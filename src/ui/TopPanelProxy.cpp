#include "ui/TopPanelProxy.h"

#include "core/Send.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "economy/FactoryMgr.h"
#include "features/BoostMgr.h"
#include "scene/CameraViewMgr.h"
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
    multipleTimer = panel::Child(root, "btnMultiple/Timer", PANEL);
    txtMultipleTime = panel::Control<engine::Text>(root, "btnMultiple/Timer/Text", PANEL, "label");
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
    subs_ += s.Subscribe<SendType::BoostTime>(this, &T::OnBoostTime);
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
    bool show = factories.IsLastFloorCanUnlock() && CameraViewMgr::Instance().IsClosest() && !factories.InPortal;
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
    for (const auto& timer : BoostMgr::Instance().TimerList()) {
        const std::int64_t left = timer->TotalTime() - now;
        if (timer->inUse && left > 0 && (soonest == 0 || left < soonest)) soonest = left;
    }
    return soonest;
}

void TopPanelProxy::RefreshMultipleTime() {
    const std::int64_t left = SoonestBoostLeft();
    if (left > 0) Util::SetText(txtMultipleTime, ToolMgr::Instance().GetTimeDesc(static_cast<float>(left), true));
    Util::SetExpandActive(multipleTimer, left > 0);
}

void TopPanelProxy::ShowBtn(bool show) { Util::SetExpandActive(root, show); }

void TopPanelProxy::Update() { timePanelProxy->Update(); }
