#pragma once
// A generic task: a counter of one task type (shared by every task of that type, stored
// under the type's name) and a target; reaching it completes the task for good and
// posts TaskComplete, which the shop turns into an unlock.
#include "core/EnumNames.h"
#include "core/GameEnums.h"

class RefTask;

enum class TaskState { Doing = 0, Complete = 1 };

template <>
struct EnumTraits<TaskState> {
    static constexpr const char* typeName = "TaskState";
    static constexpr std::pair<TaskState, const char*> members[] = {{TaskState::Doing, "Doing"},
                                                                    {TaskState::Complete, "Complete"}};
};

class TaskInfo {
public:
    explicit TaskInfo(const RefTask* record);

    const RefTask* refTask;
    TaskState taskState = TaskState::Doing;

    int CurValue() const { return m_curValue; }
    void SetCurValue(int value);
    // Re-reads the state and the counter.
    void Refresh();
    void CompleteTask();

private:
    int m_curValue = 0;
};
