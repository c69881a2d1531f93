#pragma once
// An achievement of a world. Table "refdata/achievement", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefAchievement : public RefRecord<RefAchievement> {
public:
    static constexpr const char* kClassName = "RefAchievement";

    int Index = 0;                        // key: achievement ID (also part of its save keys)
    int WorldID = 0;                      // the world
    ::AchievementType AchievementType{};  // kind of count
    std::string Desc;                     // format text, {0} = the goal
    int ProductID = 0;                    // product counted; 0 counts every product
    int Condition = 0;                    // base goal
    float Profit = 0;                     // profit multiplier granted
    float Difficulty = 0;                 // factor on the goal

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
