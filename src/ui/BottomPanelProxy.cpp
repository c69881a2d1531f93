#include "ui/BottomPanelProxy.h"

#include <string>

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "features/AchievementMgr.h"
#include "features/FloorCommands.h"
#include "features/MissionMgr.h"
#include "ui/ButtonBindings.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "BottomPanelProxy";

void Open(const char* window) { WindowMgr::Instance().OpenWindow(window); }
}  // namespace

BottomPanelProxy::BottomPanelProxy(engine::SceneObject* go) : root(go) {
    auto button = [&](const char* path) { return panel::Control<engine::Button>(root, path, PANEL, "button"); };
    auto label = [&](const char* path) { return panel::Control<engine::Text>(root, path, PANEL, "label"); };
    btnShop = button("btnShop");
    btnMission = button("btnMisson");
    missionTipTR = panel::Child(root, "btnMisson/tip", PANEL);
    txtMissionTip = label("btnMisson/tip/Text");
    btnCollect = button("btnCollect");
    txtCoin = label("btnCollect/txtGold");
    psCoin = panel::Control<engine::ParticleEffect>(root, "btnCollect/FX_box_ui", PANEL, "particle effect");
    btnUpgrade = button("btnUpgrade");
    btnAchievement = button("btnAchievement");
    achTipTR = panel::Child(root, "btnAchievement/tip", PANEL);
    txtAchTip = label("btnAchievement/tip/Text");
    btnPre = button("btnPre");
    btnNext = button("btnNext");
    btnPortal = button("btnPortal");
}

BottomPanelProxy::~BottomPanelProxy() = default;

void BottomPanelProxy::OnOpen() {
    Refresh();
    std::pair<engine::Button*, std::function<void()>> handlers[] = {
        {btnPre, [this] { OnBtnPreClick(); }},
        {btnNext, [this] { OnBtnNextClick(); }},
        {btnPortal, [this] { OnBtnPortalClick(); }},
        {btnShop, [] { Open("ShopWindow"); }},
        {btnMission, [] { Open("MissionWindow"); }},
        {btnCollect, [this] { OnBtnCollectClick(); }},
        {btnUpgrade, [] { Open("UpgradeWindow"); }},
        {btnAchievement, [] { Open("AchievementWindow"); }},
    };
    for (auto& [button, handler] : handlers) subs_ += BindClick(button, std::move(handler));
    Send& s = Send::Instance();
    using T = BottomPanelProxy;
    subs_ += s.Subscribe<SendType::WorldChange>(this, &T::OnWorldChange);
    subs_ += s.Subscribe<SendType::MissionTip>(this, &T::OnMissionTip);
    subs_ += s.Subscribe<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
    subs_ += s.Subscribe<SendType::FactoryChange>(this, &T::OnFactoryChange);
    subs_ += s.Subscribe<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
    subs_ += s.Subscribe<SendType::FactoryCoinChange>(this, &T::OnFactoryCoinChange);
    subs_ += s.Subscribe<SendType::AchievementCanComplete>(this, &T::OnAchievementCanComplete);
    subs_ += s.Subscribe<SendType::AchievementProfitChange>(this, &T::OnAchievementProfitChange);
}

void BottomPanelProxy::OnClose() { subs_.Reset(); }

void BottomPanelProxy::Refresh() {
    RefreshMissionTip();
    RefreshCoin();
    RefreshPortal();
    RefreshAchievementTip();
    RefreshNavigation();
}

void BottomPanelProxy::RefreshMissionTip() {
    int count = MissionMgr::Instance().CompleteCount();
    Util::SetExpandActive(missionTipTR, count > 0);
    Util::SetText(txtMissionTip, std::to_string(count));
}

void BottomPanelProxy::RefreshAchievementTip() {
    int count = AchievementMgr::Instance().GetCanCompleteCount();
    Util::SetExpandActive(achTipTR, count > 0);
    std::string text = std::to_string(count);
    if (txtAchTip && txtAchTip->text != text) txtAchTip->SetText(text);
}

void BottomPanelProxy::RefreshCoin() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return;
    Util::SetText(txtCoin, ToolMgr::Instance().ACNum(factory->Coin(), false, 3));
    panel::ShowUsable(btnCollect, factory->Coin() > 0);
}

void BottomPanelProxy::RefreshPortal() {
    // Offered at the last factory of a world (while a later world exists and the portal is not
    // showing yet): it is the only way on to the next world, so it must not hide exactly there.
    if (btnPortal) Util::SetExpandActive(btnPortal->gameObject(), FactoryMgr::Instance().IShowPortalworld());
}

void BottomPanelProxy::RefreshNavigation() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    panel::ShowUsable(btnPre, factories.IsShowPreWorld());
    panel::ShowUsable(btnNext, factories.IsShowNextWorld() || factories.InPortal);
}

void BottomPanelProxy::ShowBtn(bool show) {
    if (btnShop) Util::SetExpandActive(btnShop->gameObject(), show);
}

void BottomPanelProxy::OnWorldChange(const WorldChangeArgs&) {
    RefreshAchievementTip();
    RefreshNavigation();
}

void BottomPanelProxy::OnFloorUnlock(const NoArgs&) {
    RefreshPortal();
    RefreshNavigation();
}

void BottomPanelProxy::OnFactoryChange(const NoArgs&) {
    RefreshCoin();
    RefreshPortal();
    RefreshNavigation();
    Send::Instance().SendMsg<SendType::ShowTopPanel>();
}

void BottomPanelProxy::OnUnlockAllView(const NoArgs&) {
    ShowBtn(true);
    Refresh();
}

void BottomPanelProxy::OnBtnPreClick() {
    Send::Instance().SendMsg<SendType::ShowTopPanel>();
    Send::Instance().SendMsg<SendType::PreFactory>();
}

void BottomPanelProxy::OnBtnNextClick() { Send::Instance().SendMsg<SendType::NextFactory>(); }

void BottomPanelProxy::OnBtnPortalClick() {
    Send::Instance().SendMsg<SendType::ShowPortal>();
    Send::Instance().SendMsg<SendType::HideTopPanel>();
}

void BottomPanelProxy::OnBtnCollectClick() {
    Send::Instance().SendMsg<SendType::FactoryCoinCollect>();
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (commands::Ok(commands::CollectFactory(factory))) {
        if (psCoin) psCoin->Play();
        GameSounds::Play(GameSounds::COLLECT);
    }
    Send::Instance().SendMsg<SendType::FactoryCoinChange>({FactoryMgr::Instance().CurFactoryID()});
}
