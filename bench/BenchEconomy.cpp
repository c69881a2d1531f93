// The economy tick at 60 frames a second: one hour of game time per iteration, with one
// fully built factory, and with every factory of the first world built.
#include <benchmark/benchmark.h>

#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "refdata/RefDataMgr.h"

namespace {

// 216,000 frames, one game hour.
constexpr int kFramesPerHour = 3600 * 60;

// Brings the process-wide managers to a known state, so each run starts alike whatever ran before.
// factoriesBuilt must not exceed the number of factories the manager holds, as the index below is
// not checked.
void LoadShippedGame(int factoriesBuilt) {
    engine::Log::SetStderrEnabled(false);
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
    engine::Prefs().Open(":memory:");
    engine::Tasks().Start(RefDataMgr::Instance().Init());
    Send::ResetForTests();
    CurrencyMgr::ResetForTests();
    FactoryMgr::ResetForTests();
    CurrencyMgr::Instance().Init();
    FactoryMgr& fm = FactoryMgr::Instance();
    fm.Init(Bonuses::None());
    for (int i = 0; i < factoriesBuilt; ++i) {
        FactoryInfo* f = fm.Factories()[static_cast<std::size_t>(i)].get();
        f->UnlockAll();
        // Works from the inside out: each floor gets its level and then its data, next the
        // factory's income is refreshed, and after the loop the total over the factories. A new
        // step that changes a floor belongs before those refreshes.
        for (auto& floor : f->Floors()) {
            floor->SetLevel(25);
            floor->RefreshData();
        }
        f->RefreshSecondIncome();
    }
    fm.RefreshTotalPerSecondIncome();
}

void RunHours(benchmark::State& state, int factoriesBuilt) {
    LoadShippedGame(factoriesBuilt);
    FactoryMgr& fm = FactoryMgr::Instance();
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerHour; ++i) {
            // The frame is begun first because Update is given the delta time read after it.
            engine::Time::BeginFrame(1.0f / 60);
            fm.Update(engine::Time::DeltaTime());
        }
    }
    // A rate counter is divided by the measured seconds. If one iteration takes 0.01 s, this shows
    // 216,000 / 0.01 = 21.6 million frames a second, and x_realtime shows 3600 / 0.01 = 360,000.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerHour,
                                                        benchmark::Counter::kIsRate);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 3600, benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(fm.GetCurrentFactory()->Coin());
}

void BM_EconomyHourOneFactory(benchmark::State& state) { RunHours(state, 1); }
void BM_EconomyHourWholeWorld(benchmark::State& state) { RunHours(state, 3); }
BENCHMARK(BM_EconomyHourOneFactory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EconomyHourWholeWorld)->Unit(benchmark::kMillisecond);

}  // namespace
