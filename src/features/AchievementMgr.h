#pragma once
// Achievements: the profit multiplier each world has earned by collected achievements.
#include "core/Singleton.h"

class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init() {}
    // Profit multiplier of a world; floors only take values above their own 1.0.
    float GetProfit(int /*worldId*/) const { return 0.f; }

private:
    friend class Singleton<AchievementMgr>;
    AchievementMgr() = default;
};
