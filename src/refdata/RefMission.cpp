/*
 * Reads one mission row; a misspelt name in any of the three enum columns is reported and becomes
 * member 0, and the other columns are still read.
 */
#include "refdata/RefMission.h"

void RefMission::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<::MissionType>("MissionType");
    MissionMethod = GetEnum<::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}
