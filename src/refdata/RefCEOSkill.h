#pragma once
// One skill of a CEO. Table "refdata/ceoskill", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefCEOSkill : public RefRecord<RefCEOSkill> {
public:
    static constexpr const char* kClassName = "RefCEOSkill";

    int Index = 0;                  // key: skill ID
    ::CEOSkillType CEOSkillType{};  // what the skill changes
    std::string Desc;               // format text with one placeholder {0}
    float Add = 0;                  // amount per CEO level

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
