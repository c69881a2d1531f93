/*
 * Walks reusable customer figures through the lists of a floor. A figure from TakeCustomer joins
 * productToWaitList, EnterComplete moves it to productWaitList, RefreshProductView binds it to a
 * ProductInfo on productToiletList, ProductComplete passes it to productLeaveList and ProductLeave
 * returns it to productPool. The lists hold plain pointers, while owned_ keeps the figures alive.
 * Update does nothing until SetData has attached a floor; ClearData pools the figures and detaches
 * it, so the view can take another.
 */
#include "scene/FloorView.h"

#include <algorithm>
#include <string>

#include "core/ObjectPool.h"
#include "core/LookRandom.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "scene/Controls.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "scene/ChildLookup.h"
#include "scene/FxEarnProxy.h"
#include "scene/ProductView.h"

namespace {

// Drops every entry equal to item and keeps the order of the rest, which the queue lists depend
// on; an absent item changes nothing. Pass a copy, not a reference into the list, because the
// elements shift while they are being compared.
template <class T>
void Remove(std::vector<T>& list, const T& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

FloorView::FloorView(engine::SceneObject* go, FactoryType animalType)
    : ItemGO(go), Trans(go), AnimalType(animalType), floorUI(panel::Child(go, "productLineUI", {})) {
    if (!go) return;
    // Every part is optional: a floor model without one moves and shows the rest.
    static const panel::Controls<FloorView> controls = {
        {"Customers", &FloorView::customerParent},
        {"coinCount", &FloorView::animEarn},
        {"cash", &FloorView::psCash},
        {"StartPoint", &FloorView::startPoint},
        {"WaitPoint", &FloorView::waitPoint},
        {"ToToiletPoint", &FloorView::toToiletPoint},
        {"ToiletPoint", &FloorView::toiletPoint},
        {"ExitToiletPoint", &FloorView::exitToiletPoint},
        {"LeavePoint", &FloorView::leavePoint},
        {"floor_lock", &FloorView::goLock},
        {"floor", &FloorView::goFloor},
        {"toilet", &FloorView::trToilet},
        {"floor/door", &FloorView::trDoor},
        {"floor/door/NumberBG/Num", &FloorView::txtFloorID},
        {"boost", &FloorView::goBoost},
    };
    panel::FindControls(*this, go, controls, "FloorView");
    // ChangeDoorState turns curDoor and does nothing while it is null.
    curDoor = trDoor;
    toiletModelList = ChildrenNamed(trToilet, "toilet");
    doorModelList = ChildrenNamed(trDoor, "lv");
    propModelList = ChildrenNamed(panel::Child(go, "floor/prop", {}), "lv");
}

// Defined here because owned_ can only destroy its figures where ProductView is a complete type,
// and the header merely declares it.
FloorView::~FloorView() = default;

// Attaches the view to a floor and fills it with figures. With a null floor it stops after the
// label and the coin marker, leaving the position, State and figures as they were.
void FloorView::SetData(::FloorInfo* floorInfo, float heigh) {
    FloorInfo = floorInfo;
    floorUI.SetData(this);
    if (animEarn) animEarn->SetActive(false);
    if (!FloorInfo) return;
    const float i = static_cast<float>(FloorInfo->GetFloorIndex());
    // Storeys rise by heigh and step back by length: index 2 with a heigh of 3 gives y = 2.45 + 6
    // = 8.45 and z = 5.75.
    if (Trans) Trans->localPosition = {0, 2.45f + i * heigh, length * i};

    // Refresh once the copy has been laid out and the model has settled, in the next frame.
    engine::Tasks().Start([this, floorInfo, waited = false]() mutable -> engine::Wait {
        if (!waited) {
            waited = true;
            return engine::Wait::NextFrame();
        }
        // The view may have been cleared or given another floor during the wait; the captured
        // pointer tells whether this refresh still applies.
        if (FloorInfo == floorInfo && FloorInfo) Refresh();
        return engine::Wait::Finished();
    }, "FloorView.Refresh");

    State = ItemState::InUse;
    if (ItemGO) ItemGO->SetActive(true);
    RefreshProductView();

    const int place = FloorInfo->GetFloorID();  // 1 … 10 within the factory
    // Floor IDs count from 1 and the models from 0, so floor 3 shows model 2 and hides the others.
    for (std::size_t k = 0; k < toiletModelList.size(); ++k)
        toiletModelList[k]->SetActive(static_cast<int>(k) == place - 1);
    RefreshPreWait();
    if (place == 10 && !goFloorTop)
        goFloorTop = ObjectPool::Instance().Get("", "floor_Top", panel::Child(Trans, "Base", {}), true);
    // The built and unbuilt looks switch at once too, not only at the refresh a frame later.
    ShowBuiltLook(FloorInfo->State == FloorState::Unlock);
    if (txtFloorID) txtFloorID->SetText(std::to_string(place));
}

// Detaches the floor and parks the figures from all four working lists. They stay in owned_, so
// the next SetData reuses them instead of building new ones.
void FloorView::ClearData() {
    floorUI.ClearData();
    productDic.clear();
    for (auto* list : {&productToiletList, &productWaitList, &productLeaveList, &productToWaitList}) {
        for (ProductView* v : *list) {
            v->ClearData();
            productPool.push_back(v);
        }
        list->clear();
    }
    // Each pop-up's ClearData calls HideEarn, which erases it from earnProxyList, so the loop
    // needs a copy to walk.
    std::vector<FxEarnProxy*> showing = earnProxyList;
    for (FxEarnProxy* fx : showing) fx->ClearData();
    earnProxyList.clear();
    FloorInfo = nullptr;
    State = ItemState::None;
    if (Trans) Trans->localPosition = {0, 0, 0};
    if (ItemGO) ItemGO->SetActive(false);
}

void FloorView::Update() {
    if (!FloorInfo) return;
    // Figures on their way count as well as those already waiting, otherwise walk-ins would
    // overshoot maxWaitCount. While the queue is full the timer stands still and later resumes
    // from where it stopped.
    if (FloorInfo->State == FloorState::Unlock &&
        static_cast<int>(productToWaitList.size() + productWaitList.size()) < maxWaitCount) {
        if (createTimer < createInterval) {
            createTimer += engine::Time::DeltaTime();
        } else {
            createTimer = 0;
            CreateCustomer();
        }
    }
    // Figures move lists as they go (to the head of the queue, out to the pool): walk copies.
    boundWalk_.assign(productDic.begin(), productDic.end());
    // Bound figures run at normal speed; the boost factor below applies only to those walking in,
    // waiting or leaving.
    for (auto& [info, view] : boundWalk_)
        if (view->State == ItemState::InUse) view->Update(1.0f);
    const FactoryMgr& factories = FactoryMgr::Instance();
    const float s = factories.BoostOpen ? factories.BoostMul : 1.0f;
    for (auto* list : {&productToWaitList, &productWaitList, &productLeaveList}) {
        listWalk_.assign(list->begin(), list->end());
        for (ProductView* v : listWalk_) v->Update(s);
    }
    floorUI.UpdateHold(engine::Time::DeltaTime());
    floorUI.KeepReadable();
}

void FloorView::Refresh() {
    floorUI.Refresh();
    RefreshAnimSpeed();
    ShowStepModel();
}

void FloorView::RefreshUI() { floorUI.Refresh(); }

// Takes the queue limit from the floor again, so a changed MaxWaitCount reaches Update with the
// next Refresh.
void FloorView::RefreshAnimSpeed() {
    if (FloorInfo) maxWaitCount = FloorInfo->MaxWaitCount;
    if (goBoost) goBoost->SetActive(FactoryMgr::Instance().BoostOpen);
}

void FloorView::BindWaypoints(ProductView* view, int queueId) {
    view->SetMoveData(this, queueId, startPoint, waitPoint, toToiletPoint, toiletPoint, leavePoint, exitToiletPoint);
}

// Hands out the figure parked longest, or builds one if the pool is empty. The result is on no
// working list yet, so the caller must add it to one, or ClearData will not find it.
ProductView* FloorView::TakeCustomer() {
    if (!productPool.empty()) {
        ProductView* v = productPool.front();
        productPool.erase(productPool.begin());
        return v;
    }
    engine::SceneObject* go = ObjectPool::Instance().Get("Product", isMan ? "man" : "woman", customerParent, false);
    owned_.push_back(std::make_unique<ProductView>(go));
    // Flips only when a figure is built: the first is a woman, the second a man, and so on. Reused
    // figures keep their look.
    isMan = !isMan;
    return owned_.back().get();
}

void FloorView::CreateCustomer() {
    ProductView* view = TakeCustomer();
    productToWaitList.push_back(view);
    BindWaypoints(view, static_cast<int>(productToWaitList.size()));
    view->StartMove();
}

// Gives a figure to each active customer that has none. Those already bound are skipped through
// ViewOf, so repeated calls add no duplicates.
void FloorView::RefreshProductView() {
    if (!FloorInfo) return;
    for (::ProductInfo* info : FloorInfo->ProductInfoList()) {
        if (info->State == ItemState::None || ViewOf(info)) continue;
        ProductView* view = nullptr;
        // The head of the queue goes first. Only when nobody is waiting does a spare or new figure
        // step in, and that one needs its waypoints set, as it did not come through the queue.
        if (!productWaitList.empty()) {
            view = productWaitList.front();
            productWaitList.erase(productWaitList.begin());
            productToiletList.push_back(view);
            RefreshWaitQueue();
        } else {
            view = TakeCustomer();
            productToiletList.push_back(view);
            BindWaypoints(view, static_cast<int>(productToWaitList.size()));
        }
        productDic.emplace_back(info, view);
        view->SetData(info);
    }
}

// Fills the queue when a floor is attached. The next floor to be built gets a single figure, and
// only if nobody is queuing; a built one gets a random group.
void FloorView::RefreshPreWait() {
    if (!FloorInfo) return;
    if (FloorInfo->IsNextFloor()) {
        if (productToWaitList.empty() && productWaitList.empty()) CreateCustomer();
    } else if (FloorInfo->State == FloorState::Unlock) {
        int span = maxWaitCount - minWaitCount;
        // With a minimum of 1 and a maximum of 4, span is 3 and the draw adds 0 to 2, giving 1 to
        // 3 figures. A span of zero or less gives just the minimum.
        int count = minWaitCount + (span > 0 ? static_cast<int>(LookRandom::Below(static_cast<std::uint32_t>(span))) : 0);
        for (int i = 0; i < count; ++i) {
            ProductView* view = TakeCustomer();
            productToWaitList.push_back(view);
            BindWaypoints(view, static_cast<int>(productToWaitList.size()));
            view->SetPreWait(i + static_cast<int>(productWaitList.size()));
        }
    }
}

void FloorView::RefreshWaitQueue() {
    for (std::size_t i = 0; i < productToWaitList.size(); ++i) productToWaitList[i]->RefreshQueue(static_cast<int>(i));
}

// Ends the binding between customer and figure. A customer without a figure is ignored, so a
// repeated call for the same one has no effect.
void FloorView::ProductComplete(::ProductInfo* productInfo) {
    auto it = std::find_if(productDic.begin(), productDic.end(),
                           [productInfo](const auto& e) { return e.first == productInfo; });
    if (it == productDic.end()) return;
    ProductView* view = it->second;
    view->Complete();
    if (!Contains(productLeaveList, view)) productLeaveList.push_back(view);
    Remove(productToiletList, view);
    productDic.erase(it);
}

void FloorView::EnterComplete(ProductView* view) {
    Remove(productToWaitList, view);
    productWaitList.push_back(view);
}

// Does not check where the figure was; ProductLeave does that, so a figure reported twice is not
// pooled twice and later handed out to two customers.
void FloorView::RecycleCustomer(ProductView* view) {
    Remove(productLeaveList, view);
    productPool.push_back(view);
}

void FloorView::ProductLeave(ProductView* view) {
    if (Contains(productLeaveList, view)) RecycleCustomer(view);
}

// Adds the gain to the newest pop-up while that still accepts it, so quick payments share one
// figure: 5 followed by 3 reads as 8. Merged gains return early and do not play the cash effect.
void FloorView::ShowEarn(double gain) {
    if (!earnProxyList.empty() && earnProxyList.back()->CanMerge()) {
        earnProxyList.back()->Merge(gain);
        return;
    }
    engine::SceneObject* go = ObjectPool::Instance().Get("Particle", "coinCount", ObjectPool::Instance().PoolTrans(), false);
    if (!go) return;
    engine::Vec3 at = animEarn ? animEarn->WorldPosition() : (Trans ? Trans->WorldPosition() : engine::Vec3{});
    // Spreads pop-ups sideways around the marker: a random value of 0 shifts by -0.25, 0.5 by
    // nothing and 1 by 0.25.
    at.x += -0.25f + 0.5f * LookRandom::Value();
    go->SetWorldPosition(at);
    FxEarnProxy* fx = go->GetComponent<FxEarnProxy>();
    if (!fx) fx = go->AddComponent<FxEarnProxy>();
    fx->SetData(gain, this);
    if (!Contains(earnProxyList, fx)) earnProxyList.push_back(fx);
    if (psCash) psCash->Play();
}

void FloorView::HideEarn(FxEarnProxy* fxEarnProxy) { Remove(earnProxyList, fxEarnProxy); }

void FloorView::ChangeDoorState(bool open) {
    if (!curDoor) return;
    // Ends a turn still under way, so that opening and closing do not pull the door in two
    // directions.
    engine::tween::Kill(curDoor);
    if (open) {
        // A missing floor or a speed of zero or less counts as 1, which also avoids dividing by
        // zero. A doorSpeed of 2 opens the door in 0.2 s; closing takes 0.3 s regardless.
        float speed = FloorInfo && FloorInfo->doorSpeed > 0 ? FloorInfo->doorSpeed : 1.f;
        engine::tween::RotateLocal(curDoor, {0, -80, 0}, 0.4f / speed);
    } else {
        engine::tween::RotateLocal(curDoor, {0, -180, 0}, 0.3f);
    }
}

void FloorView::ShowStepModel() {
    if (!FloorInfo) return;
    const int level = FloorInfo->Level();
    // The look changes every 5 levels up to level 15, then every 10: level 12 gives step 2, 15
    // gives 3 and 25 gives 4.
    const int step = level <= HIDE_ANIM_LEVEL ? level / 5 : 3 + (level - HIDE_ANIM_LEVEL) / 10;
    const int factoryID = FloorInfo->factoryInfo ? FloorInfo->factoryInfo->FactoryID : 1;
    // Factories with an even ID use models five places further on, so step 4 becomes index 9. An
    // index without a model leaves the whole list hidden.
    const int index = factoryID % 2 != 0 ? step : step + 5;
    for (std::size_t k = 0; k < doorModelList.size(); ++k) doorModelList[k]->SetActive(static_cast<int>(k) == index);
    for (std::size_t k = 0; k < propModelList.size(); ++k) propModelList[k]->SetActive(static_cast<int>(k) == index);
    ShowBuiltLook(FloorInfo->State == FloorState::Unlock);
}

void FloorView::ShowBuiltLook(bool built) {
    if (goLock) goLock->SetActive(!built);
    if (goFloor) goFloor->SetActive(built);
    if (trToilet) trToilet->SetActive(built);
}

// Bound figures are counted through productToiletList; adding productDic would count them twice.
std::size_t FloorView::CustomerCount() const {
    return productToWaitList.size() + productWaitList.size() + productToiletList.size() + productLeaveList.size() +
           productPool.size();
}

// Returns null for a customer with no figure, which RefreshProductView takes as the sign to bind
// one.
ProductView* FloorView::ViewOf(const ::ProductInfo* productInfo) const {
    for (auto& [info, view] : productDic)
        if (info == productInfo) return view;
    return nullptr;
}
