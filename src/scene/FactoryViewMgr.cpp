/*
 * Keeps one factory view on screen and leads economy messages to it. FactoryChange and the
 * player's next or previous step both end in CreateView, which finds or builds the view for a
 * factory model and remembers that model, so a repeated request for it changes nothing.
 * InitFactory swaps views at once, while NextFactor slides them and holds inChange until the slide
 * reports its end. The message handlers act on the current view alone, except that a world change
 * clears every stored view first. Init builds the first view before it subscribes.
 */
#include "scene/FactoryViewMgr.h"

#include "core/ObjectPool.h"
#include "core/Send.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "features/FloorCommands.h"
#include "refdata/RefMap.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryView.h"
#include "scene/FloorView.h"

namespace {
constexpr const char* NO_VIEW = "current Factory View is null!";
}

// Defined here and not in the header because the map of owned views needs the full FactoryView
// type to destroy its elements, and the header only forward-declares it.
FactoryViewMgr::FactoryViewMgr() = default;
FactoryViewMgr::~FactoryViewMgr() = default;

void FactoryViewMgr::Init() {
    InitFactory();
    InitMsg();
}

// Only the current view gets frames from here. A view that has been replaced no longer advances
// through this call, even if it is still sliding out.
void FactoryViewMgr::Update() {
    if (currentFactoryView) currentFactoryView->Update();
}

// Each row pairs a message kind with the method that handles it. A new message needs a row here
// and a handler that takes that kind's payload. Four kinds share OnBonusChange, since each of them
// can alter all the figures of the building.
#define FVM_MESSAGES(X)                                  \
    X(HidePortal, OnHidePortal)                          \
    X(PreFactory, OnPreFactory)                          \
    X(ShowPortal, OnShowPortal)                          \
    X(GoldChange, OnGoldChange)                          \
    X(WorldChange, OnWorldChange)                        \
    X(FloorUnlock, OnFloorUnlock)                        \
    X(NextFactory, OnNextFactory)                        \
    X(ShowNewFloor, OnShowNewFloor)                      \
    X(FloorUpgrade, OnFloorUpgrade)                      \
    X(UnlockAllView, OnUnlockAllView)                    \
    X(DiamondChange, OnDiamondChange)                    \
    X(FloorEarnCoin, OnFloorEarnCoin)                    \
    X(FactoryChange, OnFactoryChange)                    \
    X(SpeedBoostOpen, OnSpeedBoostOpen)                  \
    X(RefreshFloorView, OnRefreshFloorView)              \
    X(FactoryCoinChange, OnFactoryCoinChange)            \
    X(ProductInfoChange, OnProductInfoChange)            \
    X(UnlockFloorSuccess, OnUnlockFloorSuccess)          \
    X(ProductMoveComplete, OnProductMoveComplete)        \
    X(FloorPrestigeUpgrade, OnFloorPrestigeUpgrade)      \
    X(CheckUnlockTimeChange, OnCheckUnlockTimeChange)    \
    X(ChangeDoorState, OnDoorStateChange)                \
    X(ShowFlyMoney, OnShowFlyMoney)                      \
    X(FactoryCoinCollect, OnFactoryCoinCollect)          \
    X(ResearchRefresh, OnBonusChange)                    \
    X(CEOUpgrade, OnBonusChange)                         \
    X(AchievementProfitChange, OnBonusChange)            \
    X(TotalBoostMulChange, OnBonusChange)

// Expands the table into one subscription per row, all held in subs_. A second call without
// ClearMsg in between would add them again, and each handler would then run twice per message.
void FactoryViewMgr::InitMsg() {
#define ADD(KIND, HANDLER) subs_ += Send::Instance().Subscribe<SendType::KIND>(this, &FactoryViewMgr::HANDLER);
    FVM_MESSAGES(ADD)
#undef ADD
}

void FactoryViewMgr::ClearMsg() { subs_.Reset(); }

// Returns null for a factory that has not been shown yet. The manager keeps ownership of the view
// it returns.
FactoryView* FactoryViewMgr::ViewOf(int factoryID) const {
    auto it = factoryViewDic.find(factoryID);
    return it == factoryViewDic.end() ? nullptr : it->second.get();
}

engine::SceneObject* FactoryViewMgr::Portal(const std::string& key) const {
    auto it = portalDic.find(key);
    return it == portalDic.end() ? nullptr : it->second;
}

// Brings the screen in line with the factory manager's current factory, without a slide. When that
// factory is already the one last shown, CreateView returns null and the current view is left as
// it is; this also covers the FactoryChange sent on entering and leaving the portal.
void FactoryViewMgr::InitFactory() {
    FactoryMgr& mgr = FactoryMgr::Instance();
    FactoryInfo* model = mgr.GetFacotryInfoFromID(mgr.CurFactoryID());
    if (!model) return;
    FactoryView* old = currentFactoryView;
    if (FactoryView* view = CreateView(model, mgr.CurFactoryID(), false, false, {})) {
        // A factory chosen without the slide (a scripted player, a restored save) replaces
        // the one on screen: the old one is taken off, or both towers would be drawn.
        if (old && old != view && old->State == ItemState::InUse) old->HideFactoryView(false, false);
        currentFactoryView = view;
    }
}

// Returns the view bound to the given model, building it on first use, or null if this model was
// the last one asked for. On null the action is not called, so a caller that waits for it must
// undo its own waiting state.
FactoryView* FactoryViewMgr::CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim, bool isRight,
                                        std::function<void()> action) {
    if (factoryInfo == lastFactoryInfo) return nullptr;
    lastFactoryInfo = factoryInfo;
    // Looked up by ID and not by model pointer, so a different model with the same ID takes over
    // the existing view.
    FactoryView* view = ViewOf(factoryInfo->FactoryID);
    if (!view) {
        // The scene template is named by the factory's map entry. Without an entry, or when the
        // pool has nothing under that name, Factory_1_1 is used; the second test avoids asking for
        // that same name twice.
        const RefMap* map = FactoryMgr::Instance().GetMapFromID(factoryID);
        const std::string name = map ? map->MapName : std::string("Factory_1_1");
        ObjectPool& pool = ObjectPool::Instance();
        engine::SceneObject* go = pool.Get("Factory", name, pool.PoolTrans(), false);
        if (!go && name != "Factory_1_1") go = pool.Get("Factory", "Factory_1_1", pool.PoolTrans(), false);
        auto made = std::make_unique<FactoryView>(go);
        // The raw pointer is taken before the move and stays valid, because the map then owns the
        // same object.
        view = made.get();
        factoryViewDic[factoryInfo->FactoryID] = std::move(made);
    }
    view->SetData(factoryInfo, isShowAnim, isRight, std::move(action));
    return view;
}

// Steps to the neighbouring factory. Requests made during a slide are dropped, not queued. From
// the portal, either direction just returns to the current factory.
void FactoryViewMgr::NextFactor(bool isNext) {
    if (inChange) return;
    FactoryMgr& mgr = FactoryMgr::Instance();
    if (mgr.InPortal) {
        LeavePortal();
        return;
    }
    // An ID of 0 means there is no factory in that direction, and the step ends before anything on
    // screen has moved.
    const int nextID = mgr.GetNextFactoryID(isNext);
    FactoryInfo* model = nextID != 0 ? mgr.GetFacotryInfoFromID(nextID) : nullptr;
    if (!model || model->FactoryID == 0) return;
    // Set before CreateView, so that if the callback runs at once, its false is not overwritten
    // afterwards. Both views get the same isNext, which keeps the two slides in one direction.
    inChange = true;
    if (currentFactoryView) currentFactoryView->HideFactoryView(true, isNext);
    FactoryView* view = CreateView(model, model->FactoryID, true, isNext, [this] { inChange = false; });
    if (view) {
        // The new view becomes current before the command runs, so messages sent by the command
        // reach the new view. A FactoryChange for this same model then stops at the check in
        // CreateView.
        currentFactoryView = view;
        commands::GoToFactory(model->FactoryID);
    } else {
        // No view means no callback will come, so the lock is released here; otherwise all later
        // steps would be refused.
        inChange = false;
    }
}

// Shows the named portal and hides the others; an empty key hides them all. A portal is fetched
// once and then kept. If the fetch fails nothing is stored, so the next call tries again.
void FactoryViewMgr::SetPortal(const std::string& nameKey) {
    if (!nameKey.empty() && !portalDic.count(nameKey)) {
        ObjectPool& pool = ObjectPool::Instance();
        if (engine::SceneObject* portal = pool.Get("Portal", nameKey, pool.PoolTrans(), false))
            portalDic[nameKey] = portal;
    }
    for (auto& [key, portal] : portalDic) portal->SetActive(key == nameKey);
}

// InPortal is set before the messages go out, so their listeners already read the new state.
// LeavePortal keeps the same order.
void FactoryViewMgr::ShowPortal() {
    FactoryMgr::Instance().InPortal = true;
    CameraViewMgr::Instance().ShowCamera(false);
    SetPortal("Portal");
    Send::Instance().SendMsg<SendType::FactoryChange>();
    Send::Instance().SendMsg<SendType::ShowNewWorldScreen>();
}

void FactoryViewMgr::LeavePortal() {
    FactoryMgr::Instance().InPortal = false;
    SetPortal({});
    CameraViewMgr::Instance().ShowCamera(true);
    Send::Instance().SendMsg<SendType::FactoryChange>();
    Send::Instance().SendMsg<SendType::HideNewWorldScreen>();
}

// Passes a finished product to its floor in the current view. A floor ID which that view does not
// have is ignored.
void FactoryViewMgr::MoveComplete(int FloorID, const std::string& /*ProductSID*/, ProductInfo* productInfo) {
    if (!currentFactoryView) {
        engine::Log::Error(NO_VIEW);
        return;
    }
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(FloorID)) floor->ProductComplete(productInfo);
}

void FactoryViewMgr::RefreshUI() {
    if (currentFactoryView) currentFactoryView->RefreshUI();
}

void FactoryViewMgr::OnHidePortal(const NoArgs&) {
    if (FactoryMgr::Instance().InPortal) LeavePortal();
}
void FactoryViewMgr::OnPreFactory(const NoArgs&) {
    if (currentFactoryView) NextFactor(false);
}
void FactoryViewMgr::OnShowPortal(const NoArgs&) {
    if (currentFactoryView) ShowPortal();
}
void FactoryViewMgr::OnGoldChange(const GoldChangeArgs&) { RefreshUI(); }
// Parked views are cleared along with the current one, as they too are bound to models from before
// the change. They stay in the map, ready for CreateView to bind them again by ID.
void FactoryViewMgr::OnWorldChange(const WorldChangeArgs&) {
    if (!currentFactoryView) return;
    SetPortal({});
    for (auto& [id, view] : factoryViewDic) view->ClearData();
    InitFactory();
}
void FactoryViewMgr::OnFloorUnlock(const NoArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}
void FactoryViewMgr::OnNextFactory(const NoArgs&) {
    if (currentFactoryView) NextFactor(true);
}
// Touches no view: it only passes the floor on as a greeting message.
void FactoryViewMgr::OnShowNewFloor(const ShowNewFloorArgs& args) {
    Send::Instance().SendMsg<SendType::ShowNewFloorGreeting>({args.floor});
}
void FactoryViewMgr::OnFloorUpgrade(const FloorUpgradeArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}
// Floor views are created first, so that the refresh covers the new ones too.
void FactoryViewMgr::OnUnlockAllView(const NoArgs&) {
    if (!currentFactoryView) return;
    currentFactoryView->CreateFloorView();
    currentFactoryView->RefreshFloor();
}
void FactoryViewMgr::OnDiamondChange(const PayloadOf<SendType::DiamondChange>&) { RefreshUI(); }
void FactoryViewMgr::OnFloorEarnCoin(const FloorEarnCoinArgs& args) {
    if (!currentFactoryView) return;
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(args.floorId)) floor->ShowEarn(args.coin);
}
void FactoryViewMgr::OnFactoryChange(const NoArgs&) { InitFactory(); }
// The boost alters both the pace of the floors and their income, so two separate refreshes are
// needed.
void FactoryViewMgr::OnSpeedBoostOpen(const SpeedBoostOpenArgs&) {
    if (!currentFactoryView) return;
    currentFactoryView->RefreshSpeed();
    currentFactoryView->RefreshFigures();  // the income labels triple, or drop back
}
void FactoryViewMgr::OnBonusChange(const NoArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshFigures();
}
void FactoryViewMgr::OnRefreshFloorView(const NoArgs&) { RefreshUI(); }
void FactoryViewMgr::OnFactoryCoinChange(const FactoryCoinChangeArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshCollectCoin();
}
void FactoryViewMgr::OnProductInfoChange(const ProductInfoChangeArgs& args) {
    if (!currentFactoryView) return;
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(args.floorId)) floor->RefreshProductView();
}
void FactoryViewMgr::OnUnlockFloorSuccess(const UnlockFloorSuccessArgs&) {}
void FactoryViewMgr::OnProductMoveComplete(const ProductMoveCompleteArgs& args) {
    MoveComplete(args.floorId, args.sid, args.product);
}
void FactoryViewMgr::OnFloorPrestigeUpgrade(const PayloadOf<SendType::FloorPrestigeUpgrade>&) {
    if (currentFactoryView) currentFactoryView->RefreshFloor();
}
void FactoryViewMgr::OnCheckUnlockTimeChange(const NoArgs&) {
    if (currentFactoryView) currentFactoryView->RefreshUnlock();
}
// A missing view is logged as an error here, as in MoveComplete, while the other handlers just
// return.
void FactoryViewMgr::OnDoorStateChange(const ChangeDoorStateArgs& args) {
    if (!currentFactoryView) {
        engine::Log::Error(NO_VIEW);
        return;
    }
    if (FloorView* floor = currentFactoryView->GetFloorViewWithID(args.floorId)) floor->ChangeDoorState(args.open);
}
void FactoryViewMgr::OnShowFlyMoney(const ShowFlyMoneyArgs& args) {
    if (currentFactoryView) currentFactoryView->ShowFlyMoney(args.position);
}
void FactoryViewMgr::OnFactoryCoinCollect(const PayloadOf<SendType::FactoryCoinCollect>&) {
    if (currentFactoryView) currentFactoryView->CollectCoin();
}
