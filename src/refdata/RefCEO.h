#pragma once
// A manager the player can hire. Table "refdata/ceo", keyed by Index.
#include <string>

#include "refdata/RefRecord.h"

class RefCEO : public RefRecord<RefCEO> {
public:
    static constexpr const char* kClassName = "RefCEO";

    int Index = 0;             // key: CEO ID
    std::string Name;          // title shown
    std::string Skills;        // RefCEOSkill keys separated by commas (split by the CEO model)
    int Probability = 0;       // weight in the random hire
    int Cost = 0;              // base diamond price of a level-up
    std::string Icon;          // sprite name
    std::string Desc;          // description
    int BuildingID = 0;        // building the CEO belongs to
    std::string BuildingName;  // name of that building

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
