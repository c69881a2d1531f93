/*
 * Reads one wheel segment; an empty Probability cell gives it a weight of 0.
 */
#include "refdata/RefSpin.h"

void RefSpin::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Index = GetInt("Index");
    RewardType = GetEnum<::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}
