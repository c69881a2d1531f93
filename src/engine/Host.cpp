/*
 * Steps the game frame by frame and holds the process-wide quit flag and task runner. Signals and
 * RequestQuit only set the flag; Run reads it between frames, so a frame under way finishes first.
 */
#include "engine/Host.h"

#include <atomic>
#include <csignal>

#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/WallClock.h"

namespace engine {
namespace {
std::atomic<bool> g_quit{false};
extern "C" void OnSignal(int) { g_quit.store(true); }
}  // namespace

TaskRunner& Tasks() {
    static TaskRunner runner;
    return runner;
}

Host::Host(HostConfig config) : config_(config) {}

void Host::RequestQuit() { g_quit.store(true); }
bool Host::QuitRequested() { return g_quit.load(); }

void Host::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void Host::StepFrame(double seconds) {
    // The clocks move first so that components and tasks see this frame's time; the commit comes
    // last so that it covers writes made by both.
    Time::BeginFrame(static_cast<float>(seconds));
    WallClock::Advance(seconds);
    Scene::Current().Tick();
    Tasks().Tick(Time::GameTime(), Time::RealTime());
    Prefs().Commit();
}

void Host::Focus(bool focus) {
    Scene::Current().Focus(focus);
    Prefs().Commit();
}

void Host::Quit() {
    Scene::Current().Quit();
    Prefs().Commit();
}

std::uint64_t Host::Run() {
    std::uint64_t frames = 0;
    while (!QuitRequested()) {
        // The limit is tested for presence, so a limit of 0 runs no frames.
        if (config_.maxFrames && frames >= *config_.maxFrames) break;
        StepFrame(config_.fixedStep);
        ++frames;
    }
    Quit();
    return frames;
}

}  // namespace engine
