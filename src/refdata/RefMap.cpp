/*
 * Reads one factory row; a ShowZoo cell of "1" gives false and is reported.
 */
#include "refdata/RefMap.h"

void RefMap::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    FactoryType = GetEnum<::FactoryType>("FactoryType");
}
