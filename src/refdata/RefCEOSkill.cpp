/*
 * Fills one CEO skill record; an unknown CEOSkillType cell is reported and becomes member 0.
 */
#include "refdata/RefCEOSkill.h"

void RefCEOSkill::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetFloat("Add");
}
