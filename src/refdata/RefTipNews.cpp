/*
 * Reads a news row's key and two texts, base call first.
 */
#include "refdata/RefTipNews.h"

void RefTipNews::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    Title = GetString("Title");
    Desc = GetString("Desc");
}
