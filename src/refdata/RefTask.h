#pragma once
// A task (the table is not loaded: this stays empty). Table "refdata/task", keyed by TaskId.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefTask : public RefRecord<RefTask> {
public:
    static constexpr const char* kClassName = "RefTask";

    int TaskId = 0;         // key: task ID
    ::TaskType TaskType{};  // what is counted
    int Condition = 0;      // target

    std::string GetFirstKeyName() const override { return "TaskId"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
