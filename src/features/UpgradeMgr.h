#pragma once
// All research items. The economy asks for the summed bonus of a profit type in the
// current world; research of another world does not count, research of world 0 counts
// everywhere.
#include <map>
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "core/Singleton.h"
#include "features/UpgradeInfo.h"

class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    float GetProfit(ProfitType type) const;
    // The research window's tab: every epic item; the common items of the current world
    // and of the following worlds up to world 102.
    std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
    int GetCanUpgradeCount() const;
    void ResetAll();
    // Every item in table order.
    const std::vector<std::unique_ptr<UpgradeInfo>>& All() const { return all_; }

private:
    friend class Singleton<UpgradeMgr>;
    UpgradeMgr() = default;
    std::vector<std::unique_ptr<UpgradeInfo>> all_;
    std::map<UpgradeType, std::vector<UpgradeInfo*>> upgradeDic;
};
