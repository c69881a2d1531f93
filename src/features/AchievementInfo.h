#pragma once
// The achievements of one world and the profit multiplier they have earned together:
// the sum of the Profit of its collected rows (0 while none is collected).
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "features/AchievementData.h"

class RefAchievement;

class AchievementInfo {
public:
    explicit AchievementInfo(int world) : worldID(world) {}
    AchievementInfo(const AchievementInfo&) = delete;
    AchievementInfo& operator=(const AchievementInfo&) = delete;

    const int worldID;

    float TotalProfit() const { return m_totalProfit; }
    const std::vector<std::unique_ptr<AchievementData>>& DataList() const { return dataList; }

    void InitAchievement(const RefAchievement* record);
    void AddAchievement(AchievementType type, int productID, int value);
    // Recomputes the total; posts AchievementProfitChange when it changed.
    void CheckProfit();
    // Every open row of the world is lost (the player has moved on).
    void Skip();
    // Writes the counts that moved since the last save (every count at the first).
    void SaveData() const;
    // A count of the world moved: the next save looks at its rows.
    void MarkUnsaved() { unsaved_ = true; }

private:
    float m_totalProfit = 0;
    // Saved every frame, the rows are looked at only in frames after one counted.
    mutable bool unsaved_ = true;
    std::vector<std::unique_ptr<AchievementData>> dataList;
};
