/*
 * Reads one research row; BaseCost and Max take whole numbers only, while Profit keeps fractions.
 */
#include "refdata/RefUpgrade.h"

void RefUpgrade::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<::ProfitType>("ProfitType");
    Max = GetInt("Max");
    // Read as a float, unlike the RefFloor column of the same name.
    GrindRate = GetFloat("GrindRate");
}
