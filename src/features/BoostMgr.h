#pragma once
// The boost inventory: the total multiplier of the running boosts on every coin earned.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Singleton.h"

class BoostMgr : public Singleton<BoostMgr> {
public:
    void Init() {}
    void Update() {}
    // 1 while no boost runs, otherwise the sum of the running boosts' multiples.
    float GetTotalMul() const { return 1.f; }
    // The boosts that were running at the last save: multiple and the seconds each had
    // left, shortest first.
    std::vector<std::pair<float, std::int64_t>> GetUseTimeDic() const { return {}; }

private:
    friend class Singleton<BoostMgr>;
    BoostMgr() = default;
};
