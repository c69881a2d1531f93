#pragma once
// One building of a world: a tower of up to ten floors of one kind. It owns its floors
// and its pool of customers, advances them every frame, keeps the coin they earn in an
// uncollected pile (saved on SaveGame) and sums their income per second.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"

class Bonuses;
class RefFloor;

class FactoryInfo {
public:
    static constexpr int MAX_FLOOR_LEVEL = 25;

    FactoryInfo(int _factoryID, const std::vector<const RefFloor*>& refFloorList, const Bonuses& bonuses);
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    const int FactoryID;
    int MAX_FLOOR_COUNT = 10;
    int MaxFloorLevel() const { return MAX_FLOOR_LEVEL; }

    double Coin() const { return m_coin; }
    void SetCoin(double value);
    int SID() const { return m_sid; }
    double FloorsPerSecondIncome() const { return floorsPerSecondIncome; }
    // What the pile grows by per second right now: the floors' income (the speed boost
    // included) times the multiple of the running inventory boosts. Every figure that
    // tells the player what this factory earns shows this one.
    double EarnPerSecond() const;

    // Floors in design order.
    const std::vector<std::unique_ptr<FloorInfo>>& Floors() const { return floors_; }
    const std::vector<std::unique_ptr<ProductInfo>>& TotalProductList() const { return totalProductList; }

    // Advances every floor by a frame of `dt` seconds, running `speedMul` times as fast.
    void Update(float dt, float speedMul);
    void AddCoin(double gain);
    void CollectCoin();
    // Stores the pile when it moved since the last save (checked every frame).
    void SaveData() {
        if (savedCoin_ != m_coin) WriteCoin();
    }
    FloorInfo* GetFloorInfoFromID(int floorID) const;
    // The floor with that number within this factory (1 to 10), whatever its FloorID.
    FloorInfo* GetFloorByNumber(int number) const;
    void RefreshProfit();
    void RefreshFloorData();
    void RefreshSecondIncome();
    ProductInfo* GetProductInfo();
    FloorInfo* GetLastFloor(bool isUnlock) const;
    // Credits the time away at the offline rate, with the boosts that ran meanwhile
    // (counted once: not again with the ones running now).
    void OffTimeGain(std::int64_t offTime);
    bool IsUnlock() const;
    bool IsCompleted() const;
    void UnlockAll();
    int GetCanUpgradeCount() const;
    bool IsCurrntChooseFactory() const;

private:
    std::string GetSaveKey() const;
    void WriteCoin();
    void SetSID(int value) { m_sid = value == 2147483647 ? 0 : value; }

    const Bonuses* bonuses_;
    double m_coin = 0;
    // The pile as last handed to the store: saved every frame, formatted only when it moved.
    std::optional<double> savedCoin_;
    int m_sid = 0;
    double floorsPerSecondIncome = 0;
    std::vector<std::unique_ptr<FloorInfo>> floors_;
    std::vector<std::unique_ptr<ProductInfo>> totalProductList;
};
