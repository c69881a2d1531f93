/*
 * Runs the picture of one factory: its floor views, two label panels, coin piles, flying coins and
 * passers-by. SetData binds a factory, builds the floor views and brings the model in; Update then
 * ticks floors, timers and walkers; HideFactoryView ends in ClearData, which stores the parts for
 * the next SetData. Floor views in use sit in floorViewDic by floor id and spare ones in
 * floorViewList, while walkers move between randomMoveList and randomMovePool. These containers
 * hold plain pointers; ownedFloors_ and ownedWalkers_ own the objects.
 */
#include "scene/FactoryView.h"

#include <algorithm>
#include <cmath>

#include "core/EnumNames.h"
#include "core/ObjectPool.h"
#include "core/LookRandom.h"
#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "refdata/RefFloor.h"
#include "scene/ChildLookup.h"
#include "scene/Controls.h"
#include "scene/FloorView.h"
#include "scene/ProductView.h"

FactoryView::FactoryView(engine::SceneObject* go)
    : ItemGO(go),
      Trans(go),
      FactoryUI(panel::Child(go, "FactoryUI", {})),
      FactoryCollectUI(panel::Child(go, "Office/collectUI", {})) {
    if (!go) return;
    // Every part is optional: a factory model without one moves and shows the rest.
    static const panel::Controls<FactoryView> controls = {
        {"Floors", &FactoryView::FloorParent},
        {"Office/money", &FactoryView::moneyParent},
        {"Office/FX_money", &FactoryView::psMoney},
        {"Office/prop/StartPoint", &FactoryView::startPoint},
        {"Office/prop/EndPoint", &FactoryView::endPoint},
    };
    panel::FindControls(*this, go, controls, "FactoryView");
    if (FloorParent) FloorParent->localPosition = {0, 0, 0};
    moneyList = ChildrenNamed(moneyParent, "money");
    for (engine::SceneObject* pile : moneyList) pile->SetActive(false);
}

FactoryView::~FactoryView() = default;

// How many piles the unpaid coin is worth, one per showTime seconds of income. 100 coins at 10 per
// second and 5 seconds a pile give 2. Zero income makes the quotient infinite or NaN and yields 0,
// and the cap is applied before the conversion to int, so a huge figure cannot overflow it.
int FactoryView::PileCount(double coin, double perSecondIncome, float showTime, int piles) {
    double q = coin / perSecondIncome / static_cast<double>(showTime);
    if (!std::isfinite(q)) return 0;
    q = std::trunc(q);
    if (q < 0) return 0;
    return q > piles ? piles : static_cast<int>(q);
}

void FactoryView::SetData(::FactoryInfo* factoryInfo, bool showAnim, bool isRight, std::function<void()> action) {
    // Has to come first: the floor views and both label panels below read the factory through this
    // member.
    FactoryInfo = factoryInfo;
    State = ItemState::InUse;
    CreateFloorView();
    FactoryUI.SetData(this);
    FactoryCollectUI.SetData(this);
    Show(showAnim, isRight, std::move(action));
    if (ItemGO) ItemGO->SetActive(true);
    curMoneyCount = FactoryInfo ? PileCount(FactoryInfo->Coin(), FactoryInfo->FloorsPerSecondIncome(), moneyShowTime,
                                            static_cast<int>(moneyList.size()))
                                : 0;
    ShowMoney(curMoneyCount);
}

void FactoryView::CreateFloorView() {
    if (!FactoryInfo) return;
    for (const auto& floor : FactoryInfo->Floors()) {
        const int key = floor->RefFloorID();
        // Floors that already have a view are left alone, so repeated calls add only what is new.
        if (floorViewDic.count(key)) continue;
        const FactoryType kind = floor->refFloor->FactoryType;
        FloorView* view = nullptr;
        // A spare view is reused only for a floor of the same type, since its model was fetched by
        // that type's name, and only if it no longer holds a floor.
        auto it = std::find_if(floorViewList.begin(), floorViewList.end(),
                               [kind](FloorView* v) { return !v->FloorInfo && v->AnimalType == kind; });
        if (it != floorViewList.end()) {
            view = *it;
            floorViewList.erase(it);
        } else {
            std::string name = std::string("Floor_") + EnumName(kind);
            engine::SceneObject* go = ObjectPool::Instance().Get("Floor", name, FloorParent, false);
            ownedFloors_.push_back(std::make_unique<FloorView>(go, kind));
            view = ownedFloors_.back().get();
        }
        floorViewDic[key] = view;
        view->SetData(floor.get(), 2.5f);
    }
}

// The action is called at the end of a slide; a factory that is placed directly does not call it.
void FactoryView::Show(bool anim, bool right, std::function<void()> action) {
    if (!Trans) return;
    if (anim) {
        moveTW.Kill(false);
        // With right set, the new factory enters from the positive side, and HideFactoryView sends
        // the old one to the negative side for the same flag, so the two travel the same way.
        Trans->SetWorldPosition({right ? offsetPosX : -offsetPosX, 0, 0});
        moveTW = engine::tween::MoveLocalX(Trans, 0, time);
        if (action) moveTW.OnComplete(std::move(action));
    } else {
        Trans->SetWorldPosition({0, 0, 0});
    }
}

void FactoryView::HideFactoryView(bool anim, bool right) {
    if (!anim || !Trans) {
        ClearData();
        return;
    }
    moveTW.Kill(false);
    moveTW = engine::tween::MoveLocalX(Trans, right ? -offsetPosX : offsetPosX, time);
    // Clearing waits for the end of the slide, so the factory keeps its contents while it is still
    // moving out.
    moveTW.OnComplete([this] { ClearData(); });
}

void FactoryView::ClearData() {
    moveTW.Kill(false);
    State = ItemState::None;
    FactoryUI.ClearData();
    FactoryCollectUI.ClearData();
    // The search keeps a view from entering the spare list twice, which would let two floors share
    // it.
    for (auto& [id, view] : floorViewDic)
        if (std::find(floorViewList.begin(), floorViewList.end(), view) == floorViewList.end())
            floorViewList.push_back(view);
    floorViewDic.clear();
    for (FloorView* view : floorViewList) view->ClearData();
    if (ItemGO) ItemGO->SetActive(false);
    for (engine::SceneObject* coin : flyMoneyList) {
        // The flight is stopped before the coin goes back to the pool; otherwise it would keep
        // moving an object that may be handed out again.
        engine::tween::Kill(coin);
        ObjectPool::Instance().Recycle(coin, false);
    }
    flyMoneyList.clear();
    CollectCoin();
    for (ProductView* walker : randomMoveList) {
        // Stopping the walk also keeps its completion from putting the same walker into the pool a
        // second time.
        engine::tween::Kill(walker->Trans);
        if (walker->ItemGO) walker->ItemGO->SetActive(false);
        randomMovePool.push_back(walker);
    }
    randomMoveList.clear();
}

void FactoryView::Update() {
    const float dt = engine::Time::DeltaTime();
    for (auto& [id, view] : floorViewDic)
        if (view->State == ItemState::InUse) view->Update();
    // Both timers are cooldowns: at zero or below, the next landing coin may add a pile or shake
    // the heap.
    if (curMoneyTime > 0) curMoneyTime -= dt;
    if (curScaleTime > 0) curScaleTime -= dt;
    if (randomMoveTimer > 0) {
        randomMoveTimer -= dt;
    } else {
        // Varies the gap between passers-by: a draw of 0 gives 0.6 of randomMoveTime, 0.5 gives
        // exactly that time.
        randomMoveTimer = randomMoveTime * (0.6f + 0.8f * LookRandom::Value());
        CreateRandomMove();
    }
    // Walks over a copy, so a change to randomMoveList during a walker's Update cannot invalidate
    // the loop.
    randomMoveWalk_.assign(randomMoveList.begin(), randomMoveList.end());
    for (ProductView* walker : randomMoveWalk_) walker->Update(1.0f);
}

void FactoryView::RefreshSpeed() {
    for (auto& [id, view] : floorViewDic) view->RefreshAnimSpeed();
}

// The full redraw after floors change: unlocked floors refresh completely, others just their
// waiting look. RefreshUI and RefreshFigures are the lighter variants that touch labels only.
void FactoryView::RefreshFloor() {
    FactoryUI.RefreshUI();
    if (FactoryInfo)
        for (const auto& floor : FactoryInfo->Floors()) {
            FloorView* view = GetFloorViewWithInfo(floor.get());
            if (!view) continue;
            if (floor->State == FloorState::Unlock)
                view->Refresh();
            else
                view->RefreshPreWait();
        }
    FactoryCollectUI.RefreshIncome();
}

void FactoryView::RefreshUI() {
    FactoryUI.RefreshUI();
    for (auto& [id, view] : floorViewDic) view->floorUI.Refresh();
}

void FactoryView::RefreshFigures() {
    RefreshUI();
    FactoryCollectUI.RefreshIncome();
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    auto it = floorViewDic.find(floorID);
    return it == floorViewDic.end() ? nullptr : it->second;
}

// Matches by floor id, not by pointer.
FloorView* FactoryView::GetFloorViewWithInfo(const ::FloorInfo* floorInfo) const {
    return floorInfo ? GetFloorViewWithID(floorInfo->RefFloorID()) : nullptr;
}

void FactoryView::HideFloorView(int FloorID) {
    auto it = floorViewDic.find(FloorID);
    if (it == floorViewDic.end()) return;
    it->second->ClearData();
    floorViewList.push_back(it->second);
    floorViewDic.erase(it);
}

void FactoryView::CollectCoin() {
    for (engine::SceneObject* pile : moneyList) pile->SetActive(false);
    curMoneyCount = 0;
    curMoneyTime = 0;
    if (psMoney) psMoney->Play();
}

void FactoryView::ShowMoney(int count) {
    // A count above the number of piles shows them all; zero or less hides them all.
    for (std::size_t i = 0; i < moneyList.size(); ++i) moneyList[i]->SetActive(static_cast<int>(i) < count);
}

// The pile a flying coin aims at. With five piles, a count of 2 gives index 2, the first still
// hidden, and 7 gives 4, the last. Without piles it returns 0, which is no valid index, so the
// caller checks for an empty list first.
int FactoryView::GetLastMoney() const {
    const int n = static_cast<int>(moneyList.size());
    return std::clamp(std::min(curMoneyCount, n - 1), 0, std::max(n - 1, 0));
}

void FactoryView::ShowFlyMoney(engine::Vec3 startPos) {
    if (moneyList.empty()) return;
    engine::SceneObject* coin = ObjectPool::Instance().Get("", "money", ObjectPool::Instance().PoolTrans(), false);
    if (!coin) return;
    flyMoneyList.push_back(coin);
    coin->SetWorldPosition(startPos);
    const engine::Vec3 target = moneyList[GetLastMoney()]->WorldPosition();
    const engine::Vec3 middle = target + engine::Vec3{0, 3, 0};
    // Path length over ten, so coins from near and far fly equally fast: legs of 3 and 17 give 2.
    const float duration = ((target - middle).Length() + (startPos - middle).Length()) / 10.f;
    engine::tween::MovePath(coin, {middle, target}, duration, engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, coin] {
            // Coins that land within moneyShowTime of the last new pile add none. The count may
            // run past the number of piles; ShowMoney and GetLastMoney both allow for that.
            if (curMoneyTime <= 0) {
                curMoneyTime = moneyShowTime;
                ++curMoneyCount;
                ShowMoney(curMoneyCount);
            }
            if (curScaleTime <= 0 && moneyParent) {
                engine::tween::ShakeScale(moneyParent, 0.1f, 0.1f, 1, 90, true);
                // Slightly longer than the shake itself, so a new one does not start on top of a
                // running one.
                curScaleTime = 0.11f;
            }
            ObjectPool::Instance().Recycle(coin, false);
            flyMoneyList.erase(std::remove(flyMoneyList.begin(), flyMoneyList.end(), coin), flyMoneyList.end());
        });
}

void FactoryView::CreateRandomMove() {
    ProductView* walker = nullptr;
    if (!randomMovePool.empty()) {
        // The walker that has rested longest goes first.
        walker = randomMovePool.front();
        randomMovePool.erase(randomMovePool.begin());
    } else {
        // Walkers belong to their office, so that they slide with it when the factory changes.
        engine::SceneObject* holder = startPoint && startPoint->Parent() ? startPoint->Parent() : ObjectPool::Instance().PoolTrans();
        engine::SceneObject* go = ObjectPool::Instance().Get("Product", "man", holder, false);
        // Without a figure this turn is skipped; the timer is already set, so Update tries again
        // later.
        if (!go) return;
        ownedWalkers_.push_back(std::make_unique<ProductView>(go));
        walker = ownedWalkers_.back().get();
    }
    randomMoveList.push_back(walker);
    if (walker->ItemGO) walker->ItemGO->SetActive(true);
    walker->customerState = CustomerState::None;
    const engine::Vec3 from = startPoint ? startPoint->WorldPosition() : engine::Vec3{};
    // Without an end point the walk has no length and stays at the start.
    const engine::Vec3 to = endPoint ? endPoint->WorldPosition() : from;
    walker->Trans->SetWorldPosition(from);
    walker->Trans->SetWorldEulerAngles({0, -90, 0});
    if (walker->anim) walker->anim->Play("m_walk");
    walker->RandomSkin();
    walker->ShowFill(false);
    // The walk is planned in the office's own space: a factory sliding in or out takes its
    // passers-by along instead of leaving them on the spot.
    engine::SceneObject* holder = walker->Trans->Parent();
    // The end point's local position is only a usable goal if walker, start and end share one
    // parent; otherwise the walk runs in world space.
    const bool inOffice = holder && startPoint && endPoint && holder == startPoint->Parent() && holder == endPoint->Parent();
    // The distance serves as the duration, so walkers cover one unit per unit of time whatever the
    // length of the path.
    engine::Tween walk = inOffice ? engine::tween::MoveLocal(walker->Trans, endPoint->localPosition, (to - from).Length())
                                  : engine::tween::Move(walker->Trans, to, (to - from).Length());
    // An arrived walker is hidden and kept for a later turn instead of being destroyed.
    walk.OnComplete([this, walker] {
        if (walker->ItemGO) walker->ItemGO->SetActive(false);
        randomMovePool.push_back(walker);
        randomMoveList.erase(std::remove(randomMoveList.begin(), randomMoveList.end(), walker), randomMoveList.end());
    });
}
