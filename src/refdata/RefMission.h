#pragma once
// A mission. Table "refdata/mission", keyed by MissionId.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefMission : public RefRecord<RefMission> {
public:
    static constexpr const char* kClassName = "RefMission";

    int MissionId = 0;                // key: mission ID
    ::MissionType MissionType{};      // what is counted
    ::MissionMethod MissionMethod{};  // read but not used by the mission logic
    int FactorId = 0;                 // 0, or the factory the mission is about
    int Condition = 0;                // target value
    std::string Desc;                 // description format text
    ::RewardType RewardType{};        // read but not used (missions reward diamonds)
    int RewardValue = 0;              // diamonds rewarded

    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
