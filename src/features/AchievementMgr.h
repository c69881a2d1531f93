#pragma once
// Per-world production goals. Every service of a floor counts toward the current
// world's achievements; a collected achievement adds its Profit to its world's total,
// which the floors of that world take as their profit multiplier once it exceeds 1.
// Leaving a world loses its uncollected achievements. Progress is stored on SaveGame,
// states and totals at once.
//
// Posts AchievementCanComplete when a goal is reached and AchievementProfitChange when a
// world's total changes.
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/AchievementInfo.h"

class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init();
    void Clear();

    // Profit multiplier of a world; floors only take values above their own 1.0.
    float GetProfit(int worldId) const;
    AchievementInfo* GetInfo(int worldId) const;
    // The achievement window's rows: the current world's, in table order, leaving out the
    // goals of a building the player has not opened yet (the world's first one is open
    // from the start). Other worlds' goals cannot
    // progress from here, and a goal that cannot move yet only crowds the ones that can.
    std::vector<AchievementData*> GetDataList() const;
    // Rows of the current world that can be collected now.
    int GetCanCompleteCount() const;
    // Worlds in table order.
    const std::vector<std::unique_ptr<AchievementInfo>>& InfoDic() const { return infoDic; }

    void OnSaveGame(const NoArgs&);
    void OnWorldChange(const WorldChangeArgs& args);
    void OnAddAchievement(const AddAchievementArgs& args);

private:
    friend class Singleton<AchievementMgr>;
    AchievementMgr() = default;
    std::vector<std::unique_ptr<AchievementInfo>> infoDic;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
