#pragma once
// Generic tasks. The game never starts this manager (its task table is not loaded), so
// the list stays empty and every lookup answers "no such task", which keeps the shop's
// task-unlocked items locked.
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/TaskInfo.h"

class TaskMgr : public Singleton<TaskMgr> {
public:
    void Init();
    void Clear();

    TaskInfo* GetTaskInfo(int taskId) const;
    // False, with the error "taskinfo is null:" and the id, for an unknown task.
    bool TaskHasComplete(int taskId) const;
    // Stores a task type's counter and has every task re-read it.
    void TaskValueChange(TaskType type, int value);

    const std::vector<std::unique_ptr<TaskInfo>>& TaskInfoList() const { return taskInfoList; }

    void OnTaskValueChange(const TaskValueChangeArgs& args);

private:
    friend class Singleton<TaskMgr>;
    TaskMgr() = default;
    std::vector<std::unique_ptr<TaskInfo>> taskInfoList;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
