#pragma once
// Every factory of the game and the player's place among them: the current world and
// the chosen factory (both stored). Every frame it advances the factories of the current
// world and runs the speed boost (everything three times as fast for 300 s) and
// auto-collect (every pile of the world collected once a second for 600 s); research
// lengthens both by its minutes. It keeps the total income per second, re-summed whenever
// a floor's figures change, and answers the navigation questions of the main screen.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "economy/Bonuses.h"
#include "economy/FactoryInfo.h"

class RefMap;
class RefWorld;

class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr int MAX_BOOST_TIME = 300;
    static constexpr int MAX_COLLEC_TIME = 600;

    bool InPortal = false;
    float BoostMul = 3.0f;
    bool BoostOpen = false;
    bool AutoCollect = false;
    const RefWorld* refWorld = nullptr;
    double FactorysPerSecondIncome = 0;

    // Builds the factories from the design tables and the store; they take their bonuses
    // from `bonuses`, which outlives them.
    void Init(const Bonuses& bonuses);
    // Advances the current world's factories, the speed boost and auto-collect by a frame
    // of `dt` seconds.
    void Update(float dt);
    void Clear() { ClearMsg(); }
    void InitMsg();
    void ClearMsg();

    int CurFactoryID() const { return m_curFactoryID; }
    void SetCurFactoryID(int value);
    int CurWorldID() const { return m_curWorldID; }
    void SetCurWorldID(int value);

    // Factories in design order.
    const std::vector<std::unique_ptr<FactoryInfo>>& Factories() const { return factories_; }
    FactoryInfo* GetCurrentFactory() const;
    FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
    bool IsCurrntChooseFactory(int factoryID) const { return factoryID == m_curFactoryID; }
    int GetNextFactoryID(bool isNext) const;
    FactoryInfo* GetNextFactory(bool isNext) const;
    int GetWorldID(int factoryID) const;
    const RefMap* GetCurrentMap() const;
    const RefMap* GetMapFromID(int id) const;
    int GetUnlcokFloorCount() const;
    int GetPointCount() const;
    bool IsFactoryInfoComplete(int index) const;
    // Moves to the next world; every coin pile left outside it is banked into cash first.
    // Returns the cash banked.
    double EnterNextWorld();
    int GetPortalID() const;
    bool IsShowNextWorld() const;
    bool IsShowPreWorld() const;
    bool IShowPortalworld() const;
    bool IsCanPortal() const;
    bool IsLastFloorCanUnlock() const;
    bool HasIncome() const { return FactorysPerSecondIncome > 0; }
    float GetBoostSpeedMul() const { return BoostOpen ? BoostMul : 1.0f; }
    // Whole seconds left of auto-collect and of the speed boost.
    int GetCollectTime() const { return static_cast<int>(MaxCollectTime() - collectTime); }
    int GetBoostTime() const { return static_cast<int>(MaxBoostTime() - boostTime); }
    // Length in seconds of one auto-collect and one speed boost, research minutes included.
    float MaxCollectTime() const { return MAX_COLLEC_TIME + extraAutoTime; }
    float MaxBoostTime() const { return MAX_BOOST_TIME + extraBoostTime; }
    void RefreshTotalPerSecondIncome();
    // Factor of every free cash handout (flying bonus, gifts, chests): 1 + FreeCash research.
    double FreeCashMul() const;
    void RefreshProfit();
    void UnlockAll();
    void TotalCollect();
    int MaxWorldID() const { return maxWorldID; }
    // Whether a factory belongs to the current world (every factory without one).
    bool InCurrentWorld(int factoryID) const;

    void OnSaveGame(const NoArgs&);
    void OnOpenBoost(const NoArgs&);
    void OnOpenAutoCollect(const NoArgs&);
    void OnCEOUpgrade(const NoArgs&);
    void OnUpgradeRefresh(const NoArgs&);
    void OnAchievementProfitChange(const NoArgs&);
    void OnOfflineTimeGain(const OfflineTimeGainArgs& args);
    // Moves the pile of every factory whose id is outside [firstFactory, lastFactory] into
    // cash and stores the emptied piles; returns the cash banked.
    double BankPilesOutside(int firstFactory, int lastFactory);
    void OnTrySetTotalSecondIncome(const NoArgs&);

private:
    friend class Singleton<FactoryMgr>;
    FactoryMgr() = default;
    // A factory by ID, or nothing (quietly: the public lookups log).
    FactoryInfo* Find(int factoryID) const;
    // Re-sums every factory's and the total income (after the boost changes the figures).
    void RefreshIncomeSums();
    // The stored world and factory held to ones the game can show (edited saves).
    int HeldWorld(int stored, int storedFactory) const;
    int HeldFactory(int stored) const;

    const Bonuses* bonuses_ = &Bonuses::None();
    int m_curFactoryID = 0;
    int m_curWorldID = 0;
    float collectTime = 0;
    float lastCollectTime = 0;
    float offsetCollectTime = 1.0f;
    float boostTime = 0;
    float extraAutoTime = 0;   // seconds of AutoCollectTime research
    float extraBoostTime = 0;  // seconds of BoostTime research
    int maxWorldID = 0;
    std::map<int, const RefWorld*> refWorldDic;
    std::vector<std::unique_ptr<FactoryInfo>> factories_;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
