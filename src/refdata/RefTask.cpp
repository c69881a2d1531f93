/*
 * Reads one task row; an empty Condition cell gives a target of 0.
 */
#include "refdata/RefTask.h"

void RefTask::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<::TaskType>("TaskType");
    Condition = GetInt("Condition");
}
