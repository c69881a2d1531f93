/*
 * Fills an achievement record from one table row, column by column.
 */
#include "refdata/RefAchievement.h"

void RefAchievement::LoadByLine(const TableRow& _value, int _line) {
    // Must come first: it sets the row that the getters below read.
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    AchievementType = GetEnum<::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}
