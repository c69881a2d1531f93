#include "engine/platform/Host.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>

#include "engine/animation/Tween.h"
#include "engine/controls/EventSystem.h"
#include "engine/controls/Input.h"
#include "engine/platform/Frontend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {
std::atomic<bool> g_quit{false};
extern "C" void OnSignal(int) { g_quit.store(true); }
}  // namespace

Host::Host(HostConfig config) : config_(std::move(config)) {
    if (config_.frontend) renderer_ = std::make_unique<SceneRenderer>(config_.frontend->Device());
}

Host::~Host() = default;

void Host::RequestQuit() { g_quit.store(true); }
bool Host::QuitRequested() { return g_quit.load(); }

void Host::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

void Host::StepFrame(double seconds) {
    Time::BeginFrame(static_cast<float>(seconds));
    WallClock::Advance(seconds);
    if (config_.framePoint) config_.framePoint(HostConfig::Point::Start);
    Input::BeginFrame();
    if (config_.frontend)
        config_.frontend->PollEvents({[this](bool focus) { Focus(focus); }, [] { RequestQuit(); }});
    if (config_.beforeInput) config_.beforeInput();
    Scene& scene = Scene::Current();
    Layout::Run(scene);
    EventSystem::Current().Process();
    scene.Tick();
    if (config_.framePoint) config_.framePoint(HostConfig::Point::AfterTick);
    Tasks().Tick(Time::GameTime(), Time::RealTime());
    if (config_.framePoint) config_.framePoint(HostConfig::Point::AfterTasks);
    Tweens().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
    if (config_.framePoint) config_.framePoint(HostConfig::Point::AfterTweens);
    if (renderer_) renderer_->Render(scene);
    // The clock's reading goes with the frame's writes, so that a run after a kill starts
    // no earlier than the stamps this frame wrote; a frame that wrote nothing else leaves
    // the disk alone. Stamps are whole seconds, so the first reading of each second
    // vouches for every stamp of that second (and keeps the commits to one page).
    const std::int64_t now = WallClock::NowMicros();
    if (now / 1'000'000 != seenSecond_) {
        seenSecond_ = now / 1'000'000;
        Prefs().SetMetaWithWrites(WallClock::SEEN_META, now);
    }
    Prefs().Commit();
}

void Host::Focus(bool focus) {
    if (config_.beforeFocus) config_.beforeFocus(focus);
    Scene::Current().Focus(focus);
    Prefs().Commit();
}

void Host::Quit() {
    Scene::Current().Quit();
    Prefs().Commit();
}

bool Host::RunFrame() {
    if (finished_) return false;
    if (QuitRequested() || (config_.maxFrames && frames_ >= *config_.maxFrames) ||
        (config_.maxSeconds && Time::GameTime() >= *config_.maxSeconds - 1e-9)) {
        finished_ = true;
        if (config_.beforeQuit) config_.beforeQuit();
        Quit();
        return false;
    }
    double step = config_.fixedStep;
    if (config_.frontend) {
        auto now = std::chrono::steady_clock::now();
        // The first frame has no previous one to measure from.
        if (frames_ > 0) step = std::clamp(std::chrono::duration<double>(now - last_).count(), 0.0, MAX_REAL_FRAME);
        last_ = now;
    }
    if (config_.frameStep) step = config_.frameStep(step);
    StepFrame(step);
    ++frames_;
    if (config_.frontend) config_.frontend->Pace();
    return true;
}

std::uint64_t Host::Run() {
    while (RunFrame()) {
    }
    return frames_;
}

}  // namespace engine
