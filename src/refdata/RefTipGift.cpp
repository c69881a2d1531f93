/*
 * Reads one gift tip; an empty TipGiftType cell gives member 0 without a report.
 */
#include "refdata/RefTipGift.h"

void RefTipGift::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}
