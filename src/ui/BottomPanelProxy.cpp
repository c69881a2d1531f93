/*
 * Connects the buttons and labels of the lower main panel to the game's managers. OnOpen reads the
 * current state, attaches the click handlers and subscribes to messages; OnClose takes both away
 * again. In between, each message refreshes just the parts it concerns, and clicks mostly open a
 * window or send a message for others to act on. Collecting coin is the exception, as it changes
 * the factory directly.
 */
#include "ui/BottomPanelProxy.h"

#include <string>

#include "core/GameSounds.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "features/AchievementMgr.h"
#include "features/MissionMgr.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "BottomPanelProxy";

void Open(const char* window) { WindowMgr::Instance().OpenWindow(window); }
}  // namespace

// Only finds the controls. A button may turn out null, so the code using one checks it first;
// handlers are attached later, in OnOpen.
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

// Covers destruction without OnClose: the message hub would otherwise go on calling a destroyed
// object.
BottomPanelProxy::~BottomPanelProxy() {
    if (subscribed_) Subscribe(false);
}

void BottomPanelProxy::OnOpen() {
    // No messages arrive while the panel is closed, so everything is read afresh here.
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
    // The id of handler i goes into listeners_[i], which has room for eight. OnClose removes by
    // the same index, so a new button needs a place in both lists and a larger array.
    for (std::size_t i = 0; i < std::size(handlers); ++i)
        if (handlers[i].first) listeners_[i] = handlers[i].first->onClick.AddListener(std::move(handlers[i].second));
    Subscribe(true);
}

void BottomPanelProxy::OnClose() {
    // Must keep the order of the handlers in OnOpen. btnCollect is entry 5 in both; a swap would
    // pass one button the listener id of another.
    engine::Button* buttons[] = {btnPre, btnNext, btnPortal, btnShop, btnMission, btnCollect, btnUpgrade, btnAchievement};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        if (buttons[i]) buttons[i]->onClick.RemoveListener(listeners_[i]);
    Subscribe(false);
}

// The two branches mirror each other. A message added to one and not the other would either stay
// subscribed after closing or never arrive.
void BottomPanelProxy::Subscribe(bool on) {
    Send& s = Send::Instance();
    using T = BottomPanelProxy;
    if (on) {
        s.AddListener<SendType::WorldChange>(this, &T::OnWorldChange);
        s.AddListener<SendType::MissionTip>(this, &T::OnMissionTip);
        s.AddListener<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
        s.AddListener<SendType::FactoryChange>(this, &T::OnFactoryChange);
        s.AddListener<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
        s.AddListener<SendType::FactoryCoinChange>(this, &T::OnFactoryCoinChange);
        s.AddListener<SendType::AchievementCanComplete>(this, &T::OnAchievementCanComplete);
        s.AddListener<SendType::AchievementProfitChange>(this, &T::OnAchievementProfitChange);
    } else {
        s.RemoveListener<SendType::WorldChange>(this, &T::OnWorldChange);
        s.RemoveListener<SendType::MissionTip>(this, &T::OnMissionTip);
        s.RemoveListener<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
        s.RemoveListener<SendType::FactoryChange>(this, &T::OnFactoryChange);
        s.RemoveListener<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
        s.RemoveListener<SendType::FactoryCoinChange>(this, &T::OnFactoryCoinChange);
        s.RemoveListener<SendType::AchievementCanComplete>(this, &T::OnAchievementCanComplete);
        s.RemoveListener<SendType::AchievementProfitChange>(this, &T::OnAchievementProfitChange);
    }
    subscribed_ = on;
}

void BottomPanelProxy::Refresh() {
    RefreshMissionTip();
    RefreshCoin();
    RefreshPortal();
    RefreshAchievementTip();
    RefreshNavigation();
}

void BottomPanelProxy::RefreshMissionTip() {
    // The badge shows only from one completed mission upwards; at 0 it is hidden.
    int count = MissionMgr::Instance().CompleteCount();
    Util::SetExpandActive(missionTipTR, count > 0);
    Util::SetText(txtMissionTip, std::to_string(count));
}

void BottomPanelProxy::RefreshAchievementTip() {
    int count = AchievementMgr::Instance().GetCanCompleteCount();
    Util::SetExpandActive(achTipTR, count > 0);
    std::string text = std::to_string(count);
    // Sets the text only when it differs, so a profit change that leaves the count at 3 does not
    // touch the label.
    if (txtAchTip && txtAchTip->text != text) txtAchTip->SetText(text);
}

void BottomPanelProxy::RefreshCoin() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (!factory) return;
    Util::SetText(txtCoin, ToolMgr::Instance().ACNum(factory->Coin(), false, 3));
    // Tied to the same amount as the label: with 0 coin the collect button looks unusable.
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
    // Next also counts as usable while InPortal is set, even if there is no next factory to show.
    panel::ShowUsable(btnNext, factories.IsShowNextWorld() || factories.InPortal);
}

// Affects the shop button alone; the other buttons keep their state.
void BottomPanelProxy::ShowBtn(bool show) {
    if (btnShop) Util::SetExpandActive(btnShop->gameObject(), show);
}

// Leaves the coin and portal alone; those are refreshed by OnFactoryChange.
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
    // Brings back the top panel that OnBtnPortalClick asked to hide, once a factory change is
    // reported.
    Send::Instance().SendMsg<SendType::ShowTopPanel>();
}

void BottomPanelProxy::OnUnlockAllView(const NoArgs&) {
    ShowBtn(true);
    Refresh();
}

void BottomPanelProxy::OnBtnPreClick() {
    // Asks for the top panel itself, so its return does not depend on a FactoryChange following
    // the request.
    Send::Instance().SendMsg<SendType::ShowTopPanel>();
    Send::Instance().SendMsg<SendType::PreFactory>();
}

void BottomPanelProxy::OnBtnNextClick() { Send::Instance().SendMsg<SendType::NextFactory>(); }

void BottomPanelProxy::OnBtnPortalClick() {
    Send::Instance().SendMsg<SendType::ShowPortal>();
    Send::Instance().SendMsg<SendType::HideTopPanel>();
}

void BottomPanelProxy::OnBtnCollectClick() {
    // Sent on each click, even with no coin to collect, and before CollectCoin is called.
    Send::Instance().SendMsg<SendType::FactoryCoinCollect>();
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // With 0 coin or no current factory the click gives no effect and no sound.
    if (factory && factory->Coin() > 0) {
        factory->CollectCoin();
        if (psCoin) psCoin->Play();
        GameSounds::Play(GameSounds::COLLECT);
    }
    // This panel listens to the message too, so its label and button are updated through
    // OnFactoryCoinChange, not by a direct call.
    Send::Instance().SendMsg<SendType::FactoryCoinChange>({FactoryMgr::Instance().CurFactoryID()});
}
