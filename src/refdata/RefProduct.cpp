/*
 * Reads one level row; Speed may have a fraction, Lv may not.
 */
#include "refdata/RefProduct.h"

void RefProduct::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
}
