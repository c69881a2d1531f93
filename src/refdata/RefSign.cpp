/*
 * Reads one sign-in row; an empty RewardNum cell gives an amount of 0.
 */
#include "refdata/RefSign.h"

void RefSign::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Day = GetInt("Day");
    RewardType = GetEnum<::RewardType>("RewardType");
    RewardNum = GetInt("RewardNum");
}
