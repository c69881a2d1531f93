/*
 * Reads one guide tip; Time is read as a float, so "2.5" keeps its fraction, while text gives 0.
 */
#include "refdata/RefTipGuide.h"

void RefTipGuide::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}
