/*
 * Times three small pieces of the game's core: posting a message to five subscribers, formatting
 * numbers, and saving a frame's worth of changed values. Each benchmark does its setting up before
 * the timed loop. The first two work on process-wide instances, the last on a store and folder of
 * its own.
 */
#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "engine/store/PrefStore.h"

namespace {

struct Receiver {
    double sum = 0;
    void OnGold(const GoldChangeArgs& a) { sum += a.gold; }
};

void BM_BusPostFiveSubscribers(benchmark::State& state) {
    Receiver r[5];
    engine::Subscriptions listening;
    for (auto& x : r) listening += Send::Instance().Subscribe<SendType::GoldChange>(&x, &Receiver::OnGold);
    double v = 0;
    for (auto _ : state) {
        Send::Instance().SendMsg<SendType::GoldChange>({1.0, v});
        v += 1;
    }
    listening.Reset();
    benchmark::DoNotOptimize(r[0].sum);
}
BENCHMARK(BM_BusPostFiveSubscribers);

void BM_ACNum(benchmark::State& state) {
    ToolMgr::Instance().SetUnits({"K", "M", "B", "T", "aa", "ab", "ac", "ad", ""});
    // The loop takes these in turn through i++ % 6, so the result is a mean over small and very
    // large numbers.
    double values[] = {999, 1500, 123456, 1234567, 9.87e12, 4.2e20};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToolMgr::Instance().ACNum(values[i++ % 6], false, 3));
    }
}
BENCHMARK(BM_ACNum);

void BM_FrameWith100StoreWrites(benchmark::State& state) {
    BenchFolder dir("idlefactory-bench");
    engine::PrefStore store;
    store.Open(dir.Path() / "bench.db");
    int frame = 0;
    for (auto _ : state) {
        // Adding the frame makes each key's value differ from the one before: key 5 gets 5, then
        // 6, then 7.
        for (int k = 0; k < 100; ++k) store.SetInt("FLOOR_LEVEL_" + std::to_string(k) + "_1", frame + k);
        store.Commit();
        ++frame;
    }
    store.Close();
}
BENCHMARK(BM_FrameWith100StoreWrites);

}  // namespace
