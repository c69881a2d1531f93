#include "engine/time/Tasks.h"

#include <algorithm>

namespace engine {

TaskStep Sequence(std::vector<TaskStep> steps) {
    auto shared = std::make_shared<std::vector<TaskStep>>(std::move(steps));
    auto index = std::make_shared<std::size_t>(0);
    return [shared, index]() -> Wait {
        if (*index >= shared->size()) return Wait::Finished();
        Wait w = (*shared)[(*index)++]();
        if (w.kind == Wait::Kind::Done) return w;
        if (*index >= shared->size()) return Wait::Finished();
        return w;
    };
}

TaskHandle TaskRunner::Start(TaskStep step, std::string name) {
    if (!step) return {};
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->name = std::move(name);
    task->step = std::move(step);
    Task* raw = task.get();
    tasks_.push_back(std::move(task));
    TaskHandle handle(raw->id);
    Resume(*Find(handle.Id()));
    return handle;
}

TaskRunner::Task* TaskRunner::Find(std::uint64_t id) {
    for (auto& t : tasks_)
        if (t->id == id) return t.get();
    return nullptr;
}

const TaskRunner::Task* TaskRunner::Find(std::uint64_t id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return t.get();
    return nullptr;
}

bool TaskRunner::IsRunning(TaskHandle handle) const {
    const Task* t = Find(handle.Id());
    return t && !t->done;
}

std::size_t TaskRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

void TaskRunner::Stop(TaskHandle handle) {
    if (Task* t = Find(handle.Id()); t && !t->done) {
        t->done = true;
        FinishWaitersOf(t->id);
    }
}

void TaskRunner::Stop(std::string_view name) {
    for (auto& t : tasks_) {
        if (!t->done && t->name == name) {
            t->done = true;
            FinishWaitersOf(t->id);
        }
    }
}

void TaskRunner::StopAll() {
    for (auto& t : tasks_) t->done = true;
}

bool TaskRunner::Ready(const Task& task) const {
    switch (task.wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::GameSeconds: return gameTime_ >= task.resumeAt;
        case Wait::Kind::RealSeconds: return realTime_ >= task.resumeAt;
        case Wait::Kind::Task: {
            const Task* other = Find(task.wait.task.Id());
            return !other || other->done;
        }
        case Wait::Kind::Done: return false;
    }
    return false;
}

void TaskRunner::Resume(Task& task) {
    // A step that waits for a task which has already ended continues at once, as does
    // one whose waited-for task ends inside this step.
    std::uint64_t id = task.id;
    for (;;) {
        Task* t = Find(id);
        if (!t || t->done) return;
        // Tasks are held by pointer, so starting others inside the step leaves this one in
        // place; the step is called where it lives, keeping its captured state.
        Wait w = t->step();
        t = Find(id);
        if (!t || t->done) return;
        t->wait = w;
        switch (w.kind) {
            case Wait::Kind::Done:
                t->done = true;
                FinishWaitersOf(id);
                return;
            case Wait::Kind::GameSeconds: t->resumeAt = gameTime_ + w.seconds; return;
            case Wait::Kind::RealSeconds: t->resumeAt = realTime_ + w.seconds; return;
            case Wait::Kind::Frame: return;
            case Wait::Kind::Task:
                if (Ready(*t)) continue;
                return;
        }
    }
}

void TaskRunner::FinishWaitersOf(std::uint64_t id) {
    std::vector<std::uint64_t> waiters;
    for (auto& t : tasks_)
        if (!t->done && t->wait.kind == Wait::Kind::Task && t->wait.task.Id() == id)
            waiters.push_back(t->id);
    for (auto w : waiters)
        if (Task* t = Find(w)) Resume(*t);
}

void TaskRunner::Tick(double gameTime, double realTime) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    // Only tasks that existed before this tick are resumed in it; a task started now has
    // already run its first step.
    std::vector<std::uint64_t> ids = std::move(tickIds_);  // a nested tick gets its own
    ids.clear();
    for (auto& t : tasks_)
        if (!t->done) ids.push_back(t->id);
    for (auto id : ids) {
        Task* t = Find(id);
        if (t && !t->done && t->wait.kind != Wait::Kind::Task && Ready(*t)) Resume(*t);
    }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->done; }),
                 tasks_.end());
    tickIds_ = std::move(ids);
}

TaskRunner& Tasks() {
    // Never destroyed: components stop their tasks from their destructors, which may run
    // during the program's exit.
    static auto* runner = new TaskRunner();
    return *runner;
}

}  // namespace engine
