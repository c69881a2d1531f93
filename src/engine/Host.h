#pragma once
// The host loop: steps frames, advancing frame time, game time and the wall clock, and
// delivers the engine's notifications to the scene's components: first frame, every
// frame, focus changes and quit. Resumable tasks are resumed after the frame tick and
// the preference store's transaction is committed at the end of every frame.
#include <cstdint>
#include <optional>

#include "engine/Tasks.h"

namespace engine {

struct HostConfig {
    // Headless: frames are stepped at a fixed step as fast as the machine allows.
    bool headless = true;
    double fixedStep = 1.0 / 60.0;
    // Stop after this many frames (through the quit notification).
    std::optional<std::uint64_t> maxFrames;
};

// The task runner every component's tasks run on.
TaskRunner& Tasks();

class Host {
public:
    explicit Host(HostConfig config);
    // Runs frames until a quit is requested or the frame limit is reached, then delivers
    // the quit notification. Returns the number of frames run.
    std::uint64_t Run();
    // Runs exactly one frame (tests drive the loop this way).
    void StepFrame(double seconds);
    void Focus(bool focus);
    void Quit();

    static void RequestQuit();
    static bool QuitRequested();
    // SIGINT and SIGTERM ask the loop to quit cleanly.
    static void InstallSignalHandlers();

private:
    HostConfig config_;
};

}  // namespace engine
