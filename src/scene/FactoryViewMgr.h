#pragma once
// Shows exactly one factory at a time. Owns one view per factory ever shown (kept for
// reuse), slides factories in and out when the player switches, shows the world portal,
// and turns the economy's messages into updates of the current view, its floors and
// its labels. Start-up calls Init once the factories exist and Update every simulated
// frame; everything else arrives as a message. The bonus messages (research, CEOs,
// achievements, boosts) refresh every figure of the current view; the factory manager
// hears them first, having subscribed at start-up before the scene, so the figures read
// are the new ones.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"

namespace engine {
class SceneObject;
}
class FactoryInfo;
class FactoryView;

class FactoryViewMgr : public Singleton<FactoryViewMgr> {
public:
    static constexpr float FLOOR_HEIGHT = 2.5f;
    static constexpr float FLOOR_WIDTH = 2.875f;

    ~FactoryViewMgr();

    void Init();
    void Clear() { ClearMsg(); }
    void Update();
    void InitMsg();
    void ClearMsg();

    FactoryView* CurrentFactoryView() const { return currentFactoryView; }
    FactoryView* ViewOf(int factoryID) const;
    bool InChange() const { return inChange; }
    engine::SceneObject* Portal(const std::string& key) const;

private:
    friend class Singleton<FactoryViewMgr>;
    FactoryViewMgr();

    void InitFactory();
    FactoryView* CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim, bool isRight,
                            std::function<void()> action);
    void NextFactor(bool isNext);
    void SetPortal(const std::string& nameKey);
    // The portal comes with the new-world window, asked of the presentation by message.
    void ShowPortal();
    void LeavePortal();
    void MoveComplete(int FloorID, const std::string& ProductSID, ProductInfo* productInfo);
    void RefreshUI();

    void OnHidePortal(const NoArgs&);
    void OnPreFactory(const NoArgs&);
    void OnShowPortal(const NoArgs&);
    void OnGoldChange(const GoldChangeArgs&);
    void OnWorldChange(const WorldChangeArgs&);
    void OnFloorUnlock(const NoArgs&);
    void OnNextFactory(const NoArgs&);
    void OnShowNewFloor(const ShowNewFloorArgs&);
    void OnFloorUpgrade(const FloorUpgradeArgs&);
    void OnUnlockAllView(const NoArgs&);
    void OnDiamondChange(const PayloadOf<SendType::DiamondChange>&);
    void OnFloorEarnCoin(const FloorEarnCoinArgs&);
    void OnFactoryChange(const NoArgs&);
    void OnSpeedBoostOpen(const SpeedBoostOpenArgs&);
    void OnRefreshFloorView(const NoArgs&);
    void OnFactoryCoinChange(const FactoryCoinChangeArgs&);
    void OnProductInfoChange(const ProductInfoChangeArgs&);
    void OnUnlockFloorSuccess(const UnlockFloorSuccessArgs&);
    void OnProductMoveComplete(const ProductMoveCompleteArgs&);
    void OnFloorPrestigeUpgrade(const PayloadOf<SendType::FloorPrestigeUpgrade>&);
    void OnCheckUnlockTimeChange(const NoArgs&);
    void OnDoorStateChange(const ChangeDoorStateArgs&);
    void OnShowFlyMoney(const ShowFlyMoneyArgs&);
    void OnFactoryCoinCollect(const PayloadOf<SendType::FactoryCoinCollect>&);
    void OnBonusChange(const NoArgs&);

    std::map<std::string, engine::SceneObject*> portalDic;
    std::map<int, std::unique_ptr<FactoryView>> factoryViewDic;
    FactoryView* currentFactoryView = nullptr;
    FactoryInfo* lastFactoryInfo = nullptr;
    bool inChange = false;
    engine::Subscriptions subs_;  // the messages it follows from Init on
};
