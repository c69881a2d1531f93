#pragma once
// One research item: a permanent bonus bought level by level, with cash (common) or
// diamonds (epic). Its level is stored as "<index>_UpgradeLv".
#include <string>

#include "core/GameEnums.h"

class RefUpgrade;

class UpgradeInfo {
public:

    explicit UpgradeInfo(const RefUpgrade* record);

    const RefUpgrade* refUpgrade;
    int Lv() const { return m_Lv; }
    void SetLv(int value);

    bool IsMax() const;
    float GetLvProgress() const;
    bool IsUnLock() const;  // belongs to the current world (or to every world)
    double GetCost() const;
    bool CanUpgrade() const;
    float GetProfit(int _lv) const;  // _lv 0: the current level
    std::string GetProfitStr(int _lv) const;
    // Pays (unless free), raises the level and announces the research change.
    void Upgrade(bool isFree);
    int CanFreeUpgradeCount() const;
    void ResetAll();

private:
    int m_Lv = 0;
};
