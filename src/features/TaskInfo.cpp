/*
 * Keeps one task's counter and completion flag in step with the local store and posts TaskComplete
 * when the target is reached.
 */
#include "features/TaskInfo.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "refdata/RefTask.h"

TaskInfo::TaskInfo(const RefTask* record) : refTask(record) { Refresh(); }

void TaskInfo::Refresh() {
    taskState = LocalSave::GetBool(SaveKeys::TaskCompleteKey(refTask->TaskId), false) ? TaskState::Complete
                                                                                     : TaskState::Doing;
    m_curValue = LocalSave::GetInt(refTask->TaskType, 0);
}

void TaskInfo::SetCurValue(int value) {
    m_curValue = value;
    // The Doing test keeps a finished task from completing again as its counter grows further.
    if (taskState == TaskState::Doing && m_curValue >= refTask->Condition) CompleteTask();
}

void TaskInfo::CompleteTask() {
    // Stored before Refresh reads it back, so listeners of TaskComplete already find the state
    // Complete.
    LocalSave::SetBool(SaveKeys::TaskCompleteKey(refTask->TaskId), true);
    Refresh();
    Send::Instance().SendMsg<SendType::TaskComplete>({refTask->TaskId});
}
