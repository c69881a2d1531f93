#pragma once
// One factory on screen: the building with its office and its stack of floor views.
// It builds and parks floor views, slides in and out when the player switches factory,
// keeps the office's coin piles in step with the unpaid coin (one pile for every two
// seconds of income, growing only as coins fly in from served customers), and sends a
// passer-by through the office now and then. Views are parked, never destroyed.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "engine/animation/Tween.h"
#include "engine/base/Math.h"
#include "scene/FactoryCollectUI.h"
#include "scene/FactoryUI.h"

namespace engine {
class SceneObject;
class ParticleEffect;
}  // namespace engine
class FactoryInfo;
class FloorInfo;
class FloorView;
class ProductView;

class FactoryView {
public:
    explicit FactoryView(engine::SceneObject* go);
    ~FactoryView();
    FactoryView(const FactoryView&) = delete;
    FactoryView& operator=(const FactoryView&) = delete;

    engine::SceneObject* ItemGO = nullptr;
    engine::SceneObject* Trans = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    ::FactoryUI FactoryUI;
    ::FactoryCollectUI FactoryCollectUI;
    ItemState State = ItemState::None;
    engine::SceneObject* FloorParent = nullptr;
    float offsetPosX = 25;
    float time = 0.25f;
    engine::Tween moveTW;
    std::map<int, FloorView*> floorViewDic;
    std::vector<FloorView*> floorViewList;
    float moneyShowTime = 2;
    engine::SceneObject* moneyParent = nullptr;
    std::vector<engine::SceneObject*> moneyList;
    int curMoneyCount = 0;
    float curMoneyTime = 0;
    float curScaleTime = 0;
    std::vector<engine::SceneObject*> flyMoneyList;
    engine::ParticleEffect* psMoney = nullptr;
    engine::SceneObject* startPoint = nullptr;
    engine::SceneObject* endPoint = nullptr;
    std::vector<ProductView*> randomMoveList;
    // The frame walks a copy (walkers leave the list as they finish), kept between frames.
    std::vector<ProductView*> randomMoveWalk_;
    std::vector<ProductView*> randomMovePool;
    float randomMoveTimer = 0;
    float randomMoveTime = 20;

    void SetData(::FactoryInfo* factoryInfo, bool showAnim, bool isRight, std::function<void()> action);
    void ClearData();
    void Update();
    void CreateFloorView();
    void Show(bool anim, bool right, std::function<void()> action);
    void HideFactoryView(bool anim, bool right);
    void RefreshSpeed();
    void RefreshFloor();
    void RefreshUI();
    // Every figure of the building: the next floor's offer, each floor's label and the
    // office's income. For changes of a bonus or a boost, which touch all of them at once.
    void RefreshFigures();
    void RefreshIncome() { FactoryCollectUI.RefreshIncome(); }
    void RefreshCollectCoin() { FactoryCollectUI.RefreshCoin(); }
    void RefreshUnlock() { FactoryUI.RefreshUnlock(); }
    FloorView* GetFloorViewWithID(int floorID) const;
    FloorView* GetFloorViewWithInfo(const ::FloorInfo* floorInfo) const;
    void HideFloorView(int FloorID);
    void CollectCoin();
    void ShowFlyMoney(engine::Vec3 startPos);

    // Coin piles that stand for the unpaid coin: two seconds of income each, at most
    // `piles`; none when there is no income.
    static int PileCount(double coin, double perSecondIncome, float moneyShowTime, int piles);

private:
    void ShowMoney(int count);
    int GetLastMoney() const;
    void CreateRandomMove();

    std::vector<std::unique_ptr<FloorView>> ownedFloors_;
    std::vector<std::unique_ptr<ProductView>> ownedWalkers_;
};
