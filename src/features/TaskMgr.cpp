/*
 * Keeps one TaskInfo per task record and refreshes its progress from counters saved per task type.
 * Init builds the list and subscribes to TaskValueChange. A change of value is saved first and
 * then announced, and the message leads back to OnTaskValueChange, where the tasks read the saved
 * counter.
 */
#include "features/TaskMgr.h"

#include <string>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "refdata/RefTask.h"

void TaskMgr::Init() {
    taskInfoList.clear();
    for (const auto& [key, record] : RefTask::cacheMap) taskInfoList.push_back(std::make_unique<TaskInfo>(&record));
    subs_ += Send::Instance().Subscribe<SendType::TaskValueChange>(this, &TaskMgr::OnTaskValueChange);
}

// Ends the subscription but keeps the list, so lookups still answer afterwards.
void TaskMgr::Clear() { subs_.Reset(); }

TaskInfo* TaskMgr::GetTaskInfo(int taskId) const {
    for (auto& task : taskInfoList)
        if (task->refTask->TaskId == taskId) return task.get();
    return nullptr;
}

bool TaskMgr::TaskHasComplete(int taskId) const {
    TaskInfo* task = GetTaskInfo(taskId);
    if (!task) {
        engine::Log::Error(fmt::format("taskinfo is null:{}", taskId));
        return false;
    }
    return task->taskState == TaskState::Complete;
}

void TaskMgr::TaskValueChange(TaskType type, int value) {
    LocalSave::SetInt(type, value);
    // hasType is false, so the handler skips no task; the counter must already be saved by now.
    Send::Instance().SendMsg<SendType::TaskValueChange>({false, TaskType::Nothing});
}

void TaskMgr::OnTaskValueChange(const TaskValueChangeArgs& args) {
    // Without a type every task re-reads its counter.
    for (auto& task : taskInfoList) {
        if (args.hasType && task->refTask->TaskType != args.type) continue;
        task->SetCurValue(LocalSave::GetInt(task->refTask->TaskType, 0));
    }
}
