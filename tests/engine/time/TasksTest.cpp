/*
 * Drives a TaskRunner by hand and checks in which call each step of a task runs. A step is a
 * callable whose returned Wait says when the runner should resume it, and Sequence chains several
 * into one task. The first step runs inside Start, later ones inside Tick once their wait is over.
 * Time comes only from the values given to Tick, so nothing here sleeps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Tasks.h"

namespace {

using engine::TaskRunner;
using engine::Wait;

TEST(TasksTest, WaitsForFramesGameTimeRealTimeAndOtherTasks) {
    TaskRunner runner;
    std::vector<std::string> log;
    double game = 0, real = 0;
    // Takes the time passed since the last frame, but Tick is given the running totals.
    auto frame = [&](double g, double r) {
        game += g;
        real += r;
        runner.Tick(game, real);
    };

    auto inner = runner.Start(engine::Sequence({
        [&] { log.push_back("inner-1"); return Wait::NextFrame(); },
        [&] { log.push_back("inner-2"); return Wait::Finished(); },
    }));
    runner.Start(engine::Sequence({
        [&] { log.push_back("outer-1"); return Wait::For(inner); },
        [&] { log.push_back("outer-2"); return Wait::Seconds(1.0); },
        [&] { log.push_back("outer-3"); return Wait::RealSeconds(1.0); },
        [&] { log.push_back("outer-4"); return Wait::Finished(); },
    }));
    // First steps run at once when started.
    EXPECT_EQ(log, (std::vector<std::string>{"inner-1", "outer-1"}));
    frame(0.5, 0.5);  // inner ends; the waiting outer continues in the same frame
    EXPECT_EQ(log.back(), "outer-2");
    frame(0.4, 2.0);
    EXPECT_EQ(log.back(), "outer-2");  // only 0.4 s of game time
    // Game time since outer-2 is now 0.4 + 0.6 = 1.0 s. The 2.0 real seconds of the previous frame
    // did not count towards it.
    frame(0.6, 0.0);
    EXPECT_EQ(log.back(), "outer-3");
    // The real-time wait starts at outer-3, when the real clock reads 2.5, so it ends at 3.5 even
    // though game time stands still.
    frame(0.0, 0.5);
    EXPECT_EQ(log.back(), "outer-3");
    frame(0.0, 0.5);
    EXPECT_EQ(log.back(), "outer-4");
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST(TasksTest, WaitingForAFinishedTaskContinuesAtOnce) {
    TaskRunner runner;
    int steps = 0;
    // Ends within Start, so the handle already refers to a finished task.
    auto done = runner.Start([] { return Wait::Finished(); });
    runner.Start(engine::Sequence({
        [&] { ++steps; return Wait::For(done); },
        [&] { ++steps; return Wait::Finished(); },
    }));
    // Both steps ran inside Start, without a Tick.
    EXPECT_EQ(steps, 2);
}

TEST(TasksTest, StopByHandleAndByName) {
    TaskRunner runner;
    int a = 0, b = 0, c = 0;
    auto ha = runner.Start([&] { ++a; return Wait::NextFrame(); });
    runner.Start([&] { ++b; return Wait::NextFrame(); }, "named");
    runner.Start([&] { ++c; return Wait::NextFrame(); }, "named");
    runner.Tick(0, 0);
    runner.Stop(ha);
    runner.Stop("named");
    runner.Tick(0, 0);
    runner.Tick(0, 0);
    // One run in Start and one in the first Tick; the two ticks after the stops add nothing. The
    // shared name stopped both of its tasks.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(runner.IsRunning(ha));
    runner.Stop(ha);  // stopping an ended task does nothing
}

TEST(TasksTest, ATaskStartedDuringATickRunsItsFirstStepOnlyThen) {
    TaskRunner runner;
    int child = 0;
    bool spawned = false;
    runner.Start([&] {
        if (!spawned) {
            spawned = true;
            // Calls Start while the runner is still inside the parent's own Start, so the runner
            // has to cope with its tasks changing during a step.
            runner.Start([&] { ++child; return Wait::NextFrame(); });
        }
        return Wait::NextFrame();
    });
    EXPECT_EQ(child, 1);
    runner.Tick(0, 0);
    // One more run for one Tick.
    EXPECT_EQ(child, 2);
}

}  // namespace

namespace {

TEST(TasksTest, AStepKeepsItsOwnStateBetweenResumes) {
    engine::TaskRunner runner;
    int calls = 0;
    bool waited = false;
    // The flag is captured by value and lives in the callable itself. If each resume used a fresh
    // copy, waited would be false every time and the task would never finish.
    runner.Start([&calls, waited]() mutable -> engine::Wait {
        ++calls;
        if (!waited) {
            waited = true;
            return engine::Wait::NextFrame();
        }
        return engine::Wait::Finished();
    });
    runner.Tick(0, 0);
    // Nothing is left to resume, so calls stays at 2.
    runner.Tick(0, 0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

}  // namespace
