#pragma once
// The prize wheel: its segments in table order and the weighted draw. Each spin is paid
// for by a rewarded ad (placement "Spin"); the spin window draws, turns the wheel to the
// drawn segment and pays it. A scene component, as the wheel's window expects.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "features/SpinInfo.h"

class SpinMgr : public SingletonMonoBehavior<SpinMgr> {
public:
    void Init();

    // The Index of a segment drawn by weight (the last segment's if the weights fall
    // short, 0 for an empty wheel).
    int GetSpinIndex() const;
    SpinInfo* GetSpinInfo(int index) const;

    const std::vector<std::unique_ptr<SpinInfo>>& InfoList() const { return infoList; }
    int TotalProbability() const { return totalProbability; }

private:
    std::vector<std::unique_ptr<SpinInfo>> infoList;
    int totalProbability = 0;
};
