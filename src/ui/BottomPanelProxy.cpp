/*
 * Keeps a bottom panel's buttons, badges and coin label in step with the game. Opening refreshes
 * everything, then binds the clicks and subscribes to messages; the handlers read the managers
 * again for the parts a message concerns, so the panel keeps no figures of its own. Most clicks
 * open a window by name or send a message, while collecting coins runs a command directly.
 */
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
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "BottomPanelProxy";

void Open(const char* window) { WindowMgr::Instance().OpenWindow(window); }
}  // namespace

// The paths are relative to the object passed in, and the controls are looked up once, here.
// Nothing reacts to clicks or messages until `OnOpen`.
BottomPanelProxy::BottomPanelProxy(engine::SceneObject* go) : root(go) {
    using T = BottomPanelProxy;
    static const panel::Controls<T> controls = {
        {"btnShop", &T::btnShop, "button"},
        {"btnMisson", &T::btnMission, "button"},
        {"btnMisson/tip", &T::missionTipTR, "object"},
        {"btnMisson/tip/Text", &T::txtMissionTip, "label"},
        {"btnCollect", &T::btnCollect, "button"},
        {"btnCollect/txtGold", &T::txtCoin, "label"},
        {"btnCollect/FX_box_ui", &T::psCoin, "particle effect"},
        {"btnUpgrade", &T::btnUpgrade, "button"},
        {"btnAchievement", &T::btnAchievement, "button"},
        {"btnAchievement/tip", &T::achTipTR, "object"},
        {"btnAchievement/tip/Text", &T::txtAchTip, "label"},
        {"btnPre", &T::btnPre, "button"},
        {"btnNext", &T::btnNext, "button"},
        {"btnPortal", &T::btnPortal, "button"},
    };
    panel::FindControls(*this, root, controls, PANEL);
}

BottomPanelProxy::~BottomPanelProxy() = default;

void BottomPanelProxy::OnOpen() {
    // Messages sent while the panel was closed were not heard, so everything is read afresh before
    // listening starts.
    Refresh();
    using T = BottomPanelProxy;
    static const panel::Clicks<T> clicks = {
        {&T::btnPre, &T::OnBtnPreClick},
        {&T::btnNext, &T::OnBtnNextClick},
        {&T::btnPortal, &T::OnBtnPortalClick},
        {&T::btnShop, [](T&) { Open("ShopWindow"); }},
        {&T::btnMission, [](T&) { Open("MissionWindow"); }},
        {&T::btnCollect, &T::OnBtnCollectClick},
        {&T::btnUpgrade, [](T&) { Open("UpgradeWindow"); }},
        {&T::btnAchievement, [](T&) { Open("AchievementWindow"); }},
    };
    // Clicks and messages share `subs_`, which this method only adds to. `OnClose` has to come
    // before the next `OnOpen`, or each handler would be attached twice.
    panel::BindClicks(*this, clicks, subs_);
    Send& s = Send::Instance();
    subs_ += s.Subscribe<SendType::WorldChange>(this, &T::OnWorldChange);
    subs_ += s.Subscribe<SendType::MissionTip>(this, &T::OnMissionTip);
    subs_ += s.Subscribe<SendType::FloorUnlock>(this, &T::OnFloorUnlock);
    subs_ += s.Subscribe<SendType::FactoryChange>(this, &T::OnFactoryChange);
    subs_ += s.Subscribe<SendType::UnlockAllView>(this, &T::OnUnlockAllView);
    subs_ += s.Subscribe<SendType::FactoryCoinChange>(this, &T::OnFactoryCoinChange);
    subs_ += s.Subscribe<SendType::AchievementCanComplete>(this, &T::OnAchievementCanComplete);
    subs_ += s.Subscribe<SendType::AchievementProfitChange>(this, &T::OnAchievementProfitChange);
}

// Drops the button handlers along with the message subscriptions, so a closed panel neither reacts
// to clicks nor refreshes.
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
    // The badge shows only from a count of 1; at 0 it is hidden, though its text is still written.
    Util::SetExpandActive(missionTipTR, count > 0);
    Util::SetText(txtMissionTip, std::to_string(count));
}

void BottomPanelProxy::RefreshAchievementTip() {
    int count = AchievementMgr::Instance().GetCanCompleteCount();
    Util::SetExpandActive(achTipTR, count > 0);
    std::string text = std::to_string(count);
    // The label is touched only when the number differs: a message that leaves the count at 3 does
    // not set the text again.
    if (txtAchTip && txtAchTip->text != text) txtAchTip->SetText(text);
}

void BottomPanelProxy::RefreshCoin() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // With no current factory the label and the button keep what they showed last.
    if (!factory) return;
    Util::SetText(txtCoin, ToolMgr::Instance().ACNum(factory->Coin(), false, 3));
    // Collecting is offered only when there is something to collect; at exactly 0 the button is
    // not usable.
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
    // Inside the portal, Next stays usable even when the manager reports no next world to show.
    panel::ShowUsable(btnNext, factories.IsShowNextWorld() || factories.InPortal);
}

// Despite its general name, this affects the shop button alone.
void BottomPanelProxy::ShowBtn(bool show) {
    if (btnShop) Util::SetExpandActive(btnShop->gameObject(), show);
}

// The coin label and the portal button are not redrawn here; `OnFactoryChange` does that.
void BottomPanelProxy::OnWorldChange(const WorldChangeArgs&) {
    RefreshAchievementTip();
    RefreshNavigation();
}

// Unlocking a floor redraws only the two parts that ask `FactoryMgr` what can be reached; coins
// and badges are left alone.
void BottomPanelProxy::OnFloorUnlock(const NoArgs&) {
    RefreshPortal();
    RefreshNavigation();
}

void BottomPanelProxy::OnFactoryChange(const NoArgs&) {
    RefreshCoin();
    RefreshPortal();
    RefreshNavigation();
    // Brings back the top panel that `OnBtnPortalClick` asks to hide, once the player is at
    // another factory.
    Send::Instance().SendMsg<SendType::ShowTopPanel>();
}

void BottomPanelProxy::OnUnlockAllView(const NoArgs&) {
    // The shop button is not part of `Refresh`, so it needs its own call.
    ShowBtn(true);
    Refresh();
}

void BottomPanelProxy::OnBtnPreClick() {
    Send::Instance().SendMsg<SendType::ShowTopPanel>();
    Send::Instance().SendMsg<SendType::PreFactory>();
}

// The click only sends a request. The arrows are redrawn when a world, floor or factory message
// arrives, not here.
void BottomPanelProxy::OnBtnNextClick() { Send::Instance().SendMsg<SendType::NextFactory>(); }

// The portal is requested first and the top panel sent away after it; a later factory change asks
// for that panel again.
void BottomPanelProxy::OnBtnPortalClick() {
    Send::Instance().SendMsg<SendType::ShowPortal>();
    Send::Instance().SendMsg<SendType::HideTopPanel>();
}

void BottomPanelProxy::OnBtnCollectClick() {
    // Sent before the collection is tried, so listeners hear of the click even when the command
    // then refuses.
    Send::Instance().SendMsg<SendType::FactoryCoinCollect>();
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // The effect and the sound belong to a successful collection; a refused one passes without
    // either.
    if (commands::Ok(commands::CollectFactory(factory))) {
        if (psCoin) psCoin->Play();
        GameSounds::Play(GameSounds::COLLECT);
    }
    // Sent whether or not the collection succeeded, with the current factory's ID so that
    // listeners can tell which factory is meant. This panel subscribes to the message too.
    Send::Instance().SendMsg<SendType::FactoryCoinChange>({FactoryMgr::Instance().CurFactoryID()});
}
