#pragma once
// Research: the summed profit of each research type for the current world. Until the
// research items are bought nothing is added.
#include "core/GameEnums.h"
#include "core/Singleton.h"

class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    void Init() {}
    // Summed research profit of a type for the current world (0: no research).
    float GetProfit(ProfitType /*type*/) const { return 0.f; }

private:
    friend class Singleton<UpgradeMgr>;
    UpgradeMgr() = default;
};
