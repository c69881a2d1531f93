#pragma once
// The visible storey of a factory: its room, door and station, the queue in front of it,
// the coin pop-ups and its label. It keeps the crowd in step with the floor model: walk-ins
// top up the queue, the head of the queue is handed to each customer the simulation
// starts, and every figure is parked for reuse when it has left. A view is only ever
// reused for floors of the kind its template was made for.
#include <memory>
#include <utility>
#include <vector>

#include "core/GameEnums.h"
#include "scene/FloorUI.h"

namespace engine {
class SceneObject;
class ParticleEffect;
class Text;
}  // namespace engine
class FloorInfo;
class ProductInfo;
class ProductView;
class FxEarnProxy;

class FloorView {
public:
    static constexpr int HIDE_ANIM_LEVEL = 15;

    FloorView(engine::SceneObject* go, FactoryType animalType);
    virtual ~FloorView();
    FloorView(const FloorView&) = delete;
    FloorView& operator=(const FloorView&) = delete;

    engine::SceneObject* ItemGO = nullptr;
    engine::SceneObject* Trans = nullptr;
    FactoryType AnimalType;
    ::FloorInfo* FloorInfo = nullptr;
    ItemState State = ItemState::None;
    ::FloorUI floorUI;

    engine::SceneObject* customerParent = nullptr;
    engine::SceneObject* animEarn = nullptr;
    engine::ParticleEffect* psCash = nullptr;
    engine::SceneObject* startPoint = nullptr;
    engine::SceneObject* waitPoint = nullptr;
    engine::SceneObject* toToiletPoint = nullptr;
    engine::SceneObject* toiletPoint = nullptr;
    engine::SceneObject* exitToiletPoint = nullptr;
    engine::SceneObject* leavePoint = nullptr;
    engine::SceneObject* goLock = nullptr;
    engine::SceneObject* goFloor = nullptr;
    engine::SceneObject* trToilet = nullptr;
    std::vector<engine::SceneObject*> toiletModelList;
    engine::SceneObject* trDoor = nullptr;
    engine::SceneObject* curDoor = nullptr;
    engine::Text* txtFloorID = nullptr;
    std::vector<engine::SceneObject*> doorModelList;
    std::vector<engine::SceneObject*> propModelList;
    engine::SceneObject* goFloorTop = nullptr;
    engine::SceneObject* goBoost = nullptr;  // optional speed-boost look

    std::vector<FxEarnProxy*> earnProxyList;
    // Customers bound to an active customer of the model, in binding order.
    std::vector<std::pair<::ProductInfo*, ProductView*>> productDic;
    std::vector<ProductView*> productToWaitList;
    std::vector<ProductView*> productWaitList;
    std::vector<ProductView*> productToiletList;
    std::vector<ProductView*> productLeaveList;
    std::vector<ProductView*> productPool;

    int maxWaitCount = 4;
    int minWaitCount = 1;
    float createInterval = 1;
    float createTimer = 0;
    bool isMan = false;
    float length = 2.875f;

    void SetData(::FloorInfo* floorInfo, float heigh);
    void ClearData();
    void Update();
    virtual void Refresh();
    void RefreshUI();
    void RefreshAnimSpeed();
    void RefreshProductView();
    void RefreshPreWait();
    void RefreshWaitQueue();
    void ProductComplete(::ProductInfo* productInfo);
    void EnterComplete(ProductView* view);
    void RecycleCustomer(ProductView* view);
    void ProductLeave(ProductView* view);
    void ShowEarn(double gain);
    void HideEarn(FxEarnProxy* fxEarnProxy);
    void ChangeDoorState(bool open);

    // Every customer figure this view owns, whatever it is doing (tests, state dump).
    std::size_t CustomerCount() const;
    ProductView* ViewOf(const ::ProductInfo* productInfo) const;

private:
    void CreateCustomer();
    ProductView* TakeCustomer();
    void ShowStepModel();
    // The room, door and station of a built floor, or the look of one not built yet.
    void ShowBuiltLook(bool built);
    void BindWaypoints(ProductView* view, int queueId);

    std::vector<std::unique_ptr<ProductView>> owned_;
    // The frame walks copies of the lists (figures move between them as they go); the
    // copies are kept so that a frame allocates nothing.
    std::vector<std::pair<::ProductInfo*, ProductView*>> boundWalk_;
    std::vector<ProductView*> listWalk_;
};
