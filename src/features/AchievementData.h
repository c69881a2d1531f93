#pragma once
// One achievement row: a production goal in its world. Progress counts in memory and
// reaches the store when the game saves; the state (open, skipped because the player
// left the world, collected) is stored at every change.
#include <optional>

#include "core/EnumNames.h"
#include "core/GameEnums.h"

class AchievementInfo;
class RefAchievement;

enum class AchievementState { Doing = 1, Skip = 2, Complete = 3 };

template <>
struct EnumTraits<AchievementState> {
    static constexpr const char* typeName = "AchievementState";
    static constexpr std::pair<AchievementState, const char*> members[] = {
        {AchievementState::Doing, "Doing"}, {AchievementState::Skip, "Skip"}, {AchievementState::Complete, "Complete"}};
};

class AchievementData {
public:
    AchievementData(AchievementInfo* owner, const RefAchievement* record);

    AchievementInfo* achInfo;
    const RefAchievement* refAchievement;

    int CurValue() const { return m_curValue; }
    AchievementState State() const { return m_state; }
    void SetState(AchievementState value);

    // Condition × Difficulty in single precision, truncated.
    int GetCondition() const;
    // Counts a production of `productID` (a row of product 0 counts every product) until
    // the goal; posts AchievementCanComplete when the goal is reached.
    void AddValue(AchievementType type, int productID, int value);
    bool CanComplete() const;
    // Collects a reached goal and updates the world's profit.
    void Complete();
    void Skip();
    float GetProgress() const;
    void SaveData() const;

private:
    int m_curValue = 0;
    // The count as last handed to the store: saved every frame, its key built only when
    // the count moved.
    mutable std::optional<int> savedValue_;
    AchievementState m_state = AchievementState::Doing;
};
