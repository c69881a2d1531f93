#pragma once
// One storey of a factory: its level (0 = not built), prestige level and unlock
// countdown, all stored; and what follows from them, the design record and the bonuses
// of research, CEOs and achievements: the gain of one service, the services of one visit,
// the customer interval, income per second (what the floor really earns, every service of
// a visit counted), the next level's price and the unlock price (paid once, when a
// countdown starts; the finished floor then opens for free). Level-ups, unlocking
// with its real-time countdown, skipping it and prestige are its operations.
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameEnums.h"

class Bonuses;
class FactoryInfo;
class ProductInfo;
class RefFloor;

class FloorInfo {
public:
    static constexpr float BASE_SPEED = 0.5f;
    static constexpr int BASE_GAIN = 10;
    static constexpr int BASE_LEVEL_GAIN = 7;
    static constexpr int BASE_DATA_MUL = 8;
    static constexpr int STEP_MUL = 5;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr int INCOME_BOOST_MUL = 3;
    static constexpr int INCOME_NORMAL_MUL = 1;
    static constexpr int MAX_FLOOR_COUNT = 10;
    static constexpr float REFRESH_TIME = 1.f;

    FloorInfo(FactoryInfo* owner, const RefFloor* record, const Bonuses& bonuses);

    // Stored properties.
    int Level() const { return m_level; }
    void SetLevel(int value);
    std::int64_t UnlockTime() const { return m_unlockTime; }
    void SetUnlockTime(std::int64_t value);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int value);

    const RefFloor* refFloor;
    FactoryInfo* factoryInfo;
    float ProductMoveTime = 15.4f;
    int CurStepLevel = 1;
    FloorState State = FloorState::Lock;
    ::FactoryType FactoryType{};
    float TotalUnlockTime = 0;
    bool IsAdUnlock = false;
    int PoopCount = 1;
    float doorSpeed = 1.f;
    int MaxWaitCount = 0;
    double CurPrestigeProfit = 1.0;
    float ConveyorSpeedMul = 1.f;

    const std::vector<ProductInfo*>& ProductInfoList() const { return productInfoList; }
    double Gain() const { return gain; }
    float ProductTime() const { return productTime; }
    float AchieveProfit() const { return achieveProfit; }
    float CurTime() const { return curTime; }

    // Advances the floor by a frame of `dt` seconds, running `speedMul` times as fast.
    void Update(float dt, float speedMul);
    void RefreshProfit();
    void RefreshData();

    double GetPerSecondIncome() const;
    double GetUpgradeCost() const;
    double GetUnlockCost() const;
    bool IsFreeCost() const;
    bool CanUnlock() const;
    bool CanUpgrade() const;
    bool IsMax() const { return m_level > 24; }
    bool TryUpgrade();
    void UpgradeSuccess();
    int GetShowStep() const;
    float GetStepProgress() const;
    int GetFloorIndex() const;  // 0-based position in the factory
    int GetFloorID() const;     // 1..10 within the factory
    int GetProductID() const;
    bool IsNextFloor() const;
    int RefFloorID() const;     // the design FloorID

    // Unlocking, the countdown and prestige.
    bool TryUnlock(bool skipTime, bool _isAdUnlock);
    float GetUnlockTimeProgress() const;
    bool IsFreeFloor() const;
    double GetSkipUnlockTimeCost() const;
    bool CanSkipUnlockTime() const;
    bool TrySkipUnlockTime(UnLockType unLockType);
    bool IsPrestigeMax() const;
    double GetPrestigeProfit(int _lv) const;
    void PrestigeUpgrade();
    // Seconds left of a running countdown (0 when none).
    double UnlockSecondsLeft() const;

    // Customers.
    void Produce();
    void RemoveProductInfo(ProductInfo* p);
    void AddCoin();

private:
    void AddProductInfo(ProductInfo* p);
    void CheckUnlockTimeProgress();
    bool CutDown(float step, float target);
    void GetSpeed();
    double GetGain() const;
    float GetUnlockTime() const;
    int N10() const;
    int NF() const;
    void DrawFirstCustomerDelay();

    const Bonuses* bonuses_;
    int m_level = 0;
    std::int64_t m_unlockTime = 0;
    int m_prestigeLv = 0;
    std::vector<ProductInfo*> productInfoList;
    float achieveProfit = 1.f;
    double gain = 0;
    float productTime = 0;
    float minuteToSecond = 60.f;
    int baseCost = 10;
    int baseCostMul = 2;
    float curTime = 0;
    float productPriceMul = 1.f;
    float revenueMul = 1.f;
    float efficiencyMul = 1.f;  // 1 + Efficiency research, floors 1 to 3 of a factory
};
