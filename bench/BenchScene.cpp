// The whole game frame with the factory scene: a fully built first factory (ten floors at
// level 25, queues full), simulation plus scene update plus an offscreen frame at
// 1080 x 1920, against a 60 Hz phone's 16.6 ms; the same with the research list
// scrolling over it. And the memory the process holds after ten minutes of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "BenchFolder.h"
#include "app/FirstScene.h"
#include "app/Presentation.h"
#include "core/LocalSave.h"
#include "core/Random.h"
#include "core/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"
#include "engine/platform/Host.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Screen.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"
#include "features/Launch.h"
#include "sdk/LocalServices.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowMgr.h"

namespace {

// Resident memory of this process in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1 << 20);
}

// Frame times in milliseconds of processor time (the machines that run these are shared,
// and waiting for a core is not the frame's cost); a frame budget is about the slow
// frames, not the mean.
class FrameTimes {
public:
    template <class F>
    void Time(F&& frame) {
        const double start = CpuMs();
        frame();
        ms_.push_back(CpuMs() - start);
    }
    void Report(benchmark::State& state, double scale = 1) {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        auto at = [&](double q) { return ms_[std::min(ms_.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms_.size())))]; };
        state.counters["p50"] = at(0.5) * scale;
        state.counters["p99"] = at(0.99) * scale;
    }

private:
    static double CpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    std::vector<double> ms_;
};

struct BuiltGame {
    BenchFolder folder{"idlefactory-bench-scene"};
    std::filesystem::path dir = folder.Path();
    std::unique_ptr<engine::Host> host;

    BuiltGame() {
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
        engine::Scene::Current().Clear();
        engine::Prefs().Open(dir / "progress.db");
        for (int id = 1; id <= 10; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 25);
        LocalSave::SetString(SaveKeys::Gold, "0");
        engine::Prefs().Commit();
        engine::WallClock::UseSimulatedClock(0, 0);
        engine::Screen::SetSize(1080, 1920);
        Random::Seed(7);
        host = std::make_unique<engine::Host>(engine::HostConfig{});
        WirePresentation();
        engine::Scene::Current().CreateRoot("Launch")->AddComponent<Launch>();
        BuildFirstScene();
        std::string why;
        services::InstallLocalServices({dir, ""}, why);
    }
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) host->StepFrame(1.0 / 60);
    }
};

// The game's managers live for the whole process, as in the game, so every benchmark
// run plays on the one game started here (and never torn down). Only its folder goes at
// the end, after the store in it was closed.
BuiltGame& Game() {
    static BuiltGame* game = [] {
        auto* g = new BuiltGame();
        g->Play(60);  // every floor's queue filled
        std::atexit([] {
            engine::Prefs().Close();
            game->folder.Remove();
        });
        return g;
    }();
    return *game;
}

void BM_FrameFullFactory1080x1920(benchmark::State& state) {
    BuiltGame& game = Game();
    std::string error;
    auto device = engine::MakeOffscreenDevice(1080, 1920, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SceneRenderer renderer(*device);
    renderer.Render(engine::Scene::Current());
    double rasterised = 0;
    FrameTimes times;
    for (auto _ : state) {
        times.Time([&] {
            game.host->StepFrame(1.0 / 60);
            renderer.Render(engine::Scene::Current());
        });
        rasterised += renderer.LastStats().rasterised;
    }
    times.Report(state);  // ms
    state.counters["items"] = renderer.LastStats().items;
    state.counters["rasterised_per_frame"] = rasterised / static_cast<double>(state.iterations());
    state.counters["budget_ms"] = 16.6;
}
BENCHMARK(BM_FrameFullFactory1080x1920)->Unit(benchmark::kMillisecond)->MinTime(3);

// The headless frame: simulation, scene and layout with nothing drawn.
void BM_SimulationAndSceneOnly(benchmark::State& state) {
    BuiltGame& game = Game();
    FrameTimes times;
    for (auto _ : state) times.Time([&] { game.host->StepFrame(1.0 / 60); });
    times.Report(state, 1000);  // µs
}
BENCHMARK(BM_SimulationAndSceneOnly)->Unit(benchmark::kMicrosecond)->MinTime(2);

// Heap allocations of one steady frame of the full factory, undrawn (simulation, scene
// and layout) and drawn offscreen at 1080 x 1920: the mean over the run and the most any
// one frame made.
void ReportAllocations(benchmark::State& state, std::uint64_t total, std::uint64_t most, std::uint64_t bytes) {
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["allocs_per_frame"] = static_cast<double>(total) / frames;
    state.counters["allocs_max"] = static_cast<double>(most);
    state.counters["bytes_per_frame"] = static_cast<double>(bytes) / frames;
}

void BM_AllocationsUndrawnFrame(benchmark::State& state) {
    BuiltGame& game = Game();
    game.Play(1);  // settled after whatever ran before
    std::uint64_t total = 0, most = 0, bytes = 0;
    for (auto _ : state) {
        alloccount::Scope frame;
        game.host->StepFrame(1.0 / 60);
        total += frame.Count();
        bytes += frame.Bytes();
        most = std::max(most, frame.Count());
    }
    ReportAllocations(state, total, most, bytes);
}
BENCHMARK(BM_AllocationsUndrawnFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_AllocationsDrawnFrame(benchmark::State& state) {
    BuiltGame& game = Game();
    std::string error;
    auto device = engine::MakeOffscreenDevice(1080, 1920, error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SceneRenderer renderer(*device);
    renderer.Render(engine::Scene::Current());  // the textures made once
    game.Play(1);
    std::uint64_t total = 0, most = 0, bytes = 0;
    for (auto _ : state) {
        alloccount::Scope frame;
        game.host->StepFrame(1.0 / 60);
        renderer.Render(engine::Scene::Current());
        total += frame.Count();
        bytes += frame.Bytes();
        most = std::max(most, frame.Count());
    }
    ReportAllocations(state, total, most, bytes);
}
BENCHMARK(BM_AllocationsDrawnFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// The first frame a fresh renderer draws of the full factory, every texture made anew
// (what start-up with --screenshot pays).
void BM_FirstDrawnFrame(benchmark::State& state) {
    BuiltGame& game = Game();
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        std::string error;
        auto device = engine::MakeOffscreenDevice(width, height, error);
        if (!device) {
            state.SkipWithError(error.c_str());
            return;
        }
        engine::SceneRenderer renderer(*device);
        game.host->StepFrame(1.0 / 60);
        renderer.Render(engine::Scene::Current());
        state.counters["rasterised"] = renderer.LastStats().rasterised;
        state.counters["texture_MiB"] = static_cast<double>(renderer.LastStats().cachedBytes) / (1 << 20);
    }
}
BENCHMARK(BM_FirstDrawnFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond)->Iterations(5);

// The research window open over the full factory, its Common list (every row of the
// world and the two after it) moved down and up by a third of a row every frame: the rows
// are reused as they scroll, so the list's items stay as many as fit in view. Argument 1
// draws each frame offscreen, 0 measures the game's own frame only.
void BM_FrameResearchListScrolling(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    BuiltGame& game = Game();
    WindowMgr::Instance().OpenWindow<UpgradeWindow>();
    game.Play(0.5);  // grown in
    engine::SceneObject* panel = engine::Scene::Current().FindAnywhere("Win_UpgradeWindow/Root/BG/Common/panel");
    auto* scroll = panel ? panel->GetComponent<engine::ScrollRect>() : nullptr;
    auto* list = panel ? panel->GetComponent<engine::RecyclingList>() : nullptr;
    std::string error;
    auto device = engine::MakeOffscreenDevice(1080, 1920, error);
    if (!scroll || !list || !device) {
        state.SkipWithError(device ? "no research list" : error.c_str());
        return;
    }
    engine::SceneRenderer renderer(*device);
    float position = 1, step = 0.025f;
    double rasterised = 0;
    for (auto _ : state) {
        position += step;
        if (position > 1 || position < 0) {
            step = -step;
            position += 2 * step;
        }
        scroll->SetNormalizedPosition({0, position});
        game.host->StepFrame(1.0 / 60);
        if (!draw) continue;
        renderer.Render(engine::Scene::Current());
        rasterised += renderer.LastStats().rasterised;
    }
    if (draw) {
        state.counters["rasterised_per_frame"] = rasterised / static_cast<double>(state.iterations());
        state.counters["drawn"] = renderer.LastStats().items;
    }
    state.counters["rows"] = list->Count();
    state.counters["items"] = static_cast<double>(scroll->Content()->ChildCount() - 1);
    state.counters["budget_ms"] = 16.6;
    WindowMgr::Instance().CloseWindow<UpgradeWindow>();
    game.Play(0.5);
}
BENCHMARK(BM_FrameResearchListScrolling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_MemoryAfterTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        BuiltGame& game = Game();
        std::string error;
        auto device = engine::MakeOffscreenDevice(1080, 1920, error);
        engine::SceneRenderer renderer(*device);
        const double before = ResidentMiB();
        // Ten more minutes at 60 frames a second, drawn twice a second.
        for (int frame = 0; frame < 60 * 600; ++frame) {
            game.host->StepFrame(1.0 / 60);
            if (frame % 30 == 0) renderer.Render(engine::Scene::Current());
        }
        state.counters["fresh_rss_MiB"] = before;
        state.counters["rss_MiB"] = ResidentMiB();
        state.counters["grown_MiB"] = ResidentMiB() - before;
        state.counters["texture_cache_MiB"] = static_cast<double>(renderer.LastStats().cachedBytes) / (1 << 20);
        state.counters["text_cache_MiB"] = static_cast<double>(renderer.LastStats().textBytes) / (1 << 20);
    }
}
BENCHMARK(BM_MemoryAfterTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

namespace {

// Bytes the allocator hands out at present, in MiB: what the game holds, against which the
// resident figure also shows the allocator's own keep (freed room not returned).
double HeapInUseMiB() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1 << 20);
}

// An hour of play, drawn twice a second, in six ten-minute stretches: whatever the caches
// take, they take in the first stretch; after it the resident memory must stay level
// (`grown_after_10min_MiB` near zero), however long the game stays open.
void BM_MemoryOverAnHour(benchmark::State& state) {
    for (auto _ : state) {
        BuiltGame& game = Game();
        std::string error;
        auto device = engine::MakeOffscreenDevice(1080, 1920, error);
        engine::SceneRenderer renderer(*device);
        const double fresh = ResidentMiB();
        double afterTen = 0, mostAfterTen = 0;
        for (int stretch = 1; stretch <= 6; ++stretch) {
            for (int frame = 0; frame < 60 * 600; ++frame) {
                game.host->StepFrame(1.0 / 60);
                if (frame % 30 == 0) renderer.Render(engine::Scene::Current());
            }
            const double rss = ResidentMiB();
            state.counters["rss_" + std::to_string(stretch * 10) + "min_MiB"] = rss;
            if (stretch == 1) afterTen = rss;
            mostAfterTen = std::max(mostAfterTen, rss);
        }
        state.counters["fresh_rss_MiB"] = fresh;
        state.counters["grown_after_10min_MiB"] = mostAfterTen - afterTen;
        state.counters["heap_in_use_MiB"] = HeapInUseMiB();
        state.counters["texture_cache_MiB"] = static_cast<double>(renderer.LastStats().cachedBytes) / (1 << 20);
        state.counters["text_cache_MiB"] = static_cast<double>(renderer.LastStats().textBytes) / (1 << 20);
    }
}
BENCHMARK(BM_MemoryOverAnHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
