/*
 * Converts one floor row; the base call comes first because the getters read the row it sets.
 */
#include "refdata/RefFloor.h"

void RefFloor::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    // A cell of "1.5" gives 0 here, not 1.
    UnlockTime = static_cast<float>(GetInt("UnlockTime"));
    FactoryType = GetEnum<::FactoryType>("FactoryType");
    ProductID = GetInt("ProductID");
    ProductType = GetEnum<::ProductType>("ProductType");
    TipModel = GetInt("TipModel");
}
