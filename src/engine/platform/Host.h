#pragma once
// The host loop: steps frames, advancing frame time, game time and the wall clock, and
// delivers the engine's notifications to the scene's components: first frame, every
// frame, focus changes and quit. One frame, in order: the platform's events (with a
// window), scripted input, the layout pass and the interface's pointer dispatch, the
// components' ticks, the resumable tasks, the tweens, drawing (with a window), and the
// commit of the preference store's transaction.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Frontend;
class SceneRenderer;

struct HostConfig {
    // Headless: frames are stepped at a fixed step as fast as the machine allows.
    bool headless = true;
    double fixedStep = 1.0 / 60.0;
    // Stop after this many frames (through the quit notification).
    std::optional<std::uint64_t> maxFrames;
    // Stop once this much game time has passed (windowed runs, whose frames vary).
    std::optional<double> maxSeconds;
    // A window: its events are read every frame, frames follow the real clock, and each
    // frame is drawn into it.
    Frontend* frontend = nullptr;
    // Runs at the start of every frame, before the pointer is dispatched (scripted input).
    std::function<void()> beforeInput;
    // Chooses each frame's step from the one measured (recording and playing back runs).
    std::function<double(double measured)> frameStep;
    // Told where the frame has got to: its time and the calendar clock have moved (before
    // any event), the components have ticked, the tasks have run, the tweens have run.
    enum class Point { Start, AfterTick, AfterTasks, AfterTweens };
    std::function<void(Point)> framePoint;
    // Runs before a focus change is delivered to the scene.
    std::function<void(bool focus)> beforeFocus;
    // Runs once the last frame is done, before the quit notification.
    std::function<void()> beforeQuit;
};

class Host {
public:
    explicit Host(HostConfig config);
    ~Host();
    // Runs frames until a quit is requested or the frame limit is reached, then delivers
    // the quit notification. Returns the number of frames run.
    std::uint64_t Run();
    // One turn of that loop, for platforms that call the game once per display frame (a
    // browser): runs a frame and returns true, or, once a quit is requested or a limit
    // reached, delivers the quit notification and returns false from then on.
    bool RunFrame();
    std::uint64_t FramesRun() const { return frames_; }
    // Runs exactly one frame (tests drive the loop this way).
    void StepFrame(double seconds);
    void Focus(bool focus);
    void Quit();

    static void RequestQuit();
    static bool QuitRequested();
    // SIGINT and SIGTERM ask the loop to quit cleanly.
    static void InstallSignalHandlers();

    // Longest frame the real clock may report: a stall (a dragged window, a debugger)
    // counts as this much, as a phone's engine would report it.
    static constexpr double MAX_REAL_FRAME = 0.25;

private:
    HostConfig config_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::uint64_t frames_ = 0;
    bool finished_ = false;
    std::chrono::steady_clock::time_point last_;
    // The whole second of the clock reading last handed to the store.
    std::int64_t seenSecond_ = -1;
};

}  // namespace engine
