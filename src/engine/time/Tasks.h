#pragma once
// Resumable tasks: a task is a step function that the runner calls again and again; each
// call does a piece of work and says what to wait for before the next call (a frame,
// seconds of game time, seconds of real time, another task) or that the task is done.
// A task runs its first step as soon as it is started; afterwards the runner resumes it
// once per frame, after the frame tick, when what it waits for has happened.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool Valid() const { return id_ != 0; }
    friend bool operator==(TaskHandle a, TaskHandle b) { return a.id_ == b.id_; }

private:
    std::uint64_t id_ = 0;
};

struct Wait {
    enum class Kind { Frame, GameSeconds, RealSeconds, Task, Done };
    Kind kind = Kind::Frame;
    double seconds = 0;
    TaskHandle task;

    static Wait NextFrame() { return {Kind::Frame, 0, {}}; }
    static Wait Seconds(double s) { return {Kind::GameSeconds, s, {}}; }
    static Wait RealSeconds(double s) { return {Kind::RealSeconds, s, {}}; }
    static Wait For(TaskHandle t) { return {Kind::Task, 0, t}; }
    static Wait Finished() { return {Kind::Done, 0, {}}; }
};

using TaskStep = std::function<Wait()>;

// Builds a task from steps run one after another; each step returns what to wait for
// before the next one. Finishing the last step ends the task.
TaskStep Sequence(std::vector<TaskStep> steps);

class TaskRunner {
public:
    TaskHandle Start(TaskStep step, std::string name = {});
    void Stop(TaskHandle handle);
    // Stops every running task started under this name.
    void Stop(std::string_view name);
    void StopAll();
    bool IsRunning(TaskHandle handle) const;
    std::size_t RunningCount() const;

    // Resumes every task whose wait is over; called once per frame by the host.
    void Tick(double gameTime, double realTime);

private:
    struct Task {
        std::uint64_t id;
        std::string name;
        TaskStep step;
        Wait wait;
        double resumeAt = 0;
        bool done = false;
    };
    void Resume(Task& task);
    bool Ready(const Task& task) const;
    Task* Find(std::uint64_t id);
    const Task* Find(std::uint64_t id) const;
    void FinishWaitersOf(std::uint64_t id);

    std::vector<std::unique_ptr<Task>> tasks_;
    // The tick's list of tasks to resume, kept so that a frame allocates nothing.
    std::vector<std::uint64_t> tickIds_;
    std::uint64_t nextId_ = 1;
    double gameTime_ = 0;
    double realTime_ = 0;
};

// The task runner every component's tasks run on.
TaskRunner& Tasks();

}  // namespace engine
