/*
 * Measures how fast reference tables load, first from a large generated text and then from the
 * shipped files. The two benchmarks on the generated text share one string and differ in a single
 * step: one stops at the parsed table, the other also converts its rows into a typed cache, so the
 * gap between them is the cost of converting. The shipped load runs the game's own loading
 * coroutine to its end in each iteration.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/CoDelegator.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Tasks.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefTables.h"

namespace {

// A floor table of about ten megabytes, with keys well past the shipped data's.
const std::string& BigFloorTable() {
    // Built on the first call and kept for the process, so both benchmarks read the same text and
    // neither times the making of it.
    static const std::string text = [] {
        std::string t =
            "FloorID: key\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tProductType\tTipModel\n"
            "FloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tProductType\tTipModel\r\n";
        static const char* kinds[] = {"\tToilet\t", "\tCow\t", "\tSheep\t"};
        static const char* products[] = {"\tEgg\t", "\tMilk\t", "\tWool\t"};
        // The size is checked before each row, so the text ends with a whole row and runs slightly
        // past 10 MiB.
        for (int id = 1; t.size() < 10u * 1024 * 1024; ++id) {
            // Ten floors go to each factory. Floor 25 gives factory 24 / 10 + 1 = 3 and kind 0, so
            // its row has grind rate 6, unlock time 75, Toilet, product 1003, Egg and tip 5.
            int factory = (id - 1) / 10 + 1, kind = factory % 3;
            t += std::to_string(id) + '\t' + std::to_string(factory) + '\t' + std::to_string(id % 10 + 1) + '\t' +
                 std::to_string(id % 10 * 15) + kinds[kind] + std::to_string(1000 + factory) + products[kind] +
                 std::to_string((id - 1) % 10 + 1) + "\r\n";
        }
        return t;
    }();
    return text;
}

void BM_TableParse10MB(benchmark::State& state) {
    const std::string& text = BigFloorTable();
    for (auto _ : state) {
        D2Table table = D2TableMgr::LoadTableByText("floor", text);
        benchmark::DoNotOptimize(table.rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TableParse10MB)->Unit(benchmark::kMillisecond);

void BM_TableParseAndConvert10MB(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const std::string& text = BigFloorTable();
    for (auto _ : state) {
        // A new cache for each iteration, so every conversion starts from empty; freeing the cache
        // is part of the time.
        RefCache<RefFloor> floors;
        D2TableMgr::LoadByTable(floors, D2TableMgr::LoadTableByText("floor", text));
        benchmark::DoNotOptimize(floors.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TableParseAndConvert10MB)->Unit(benchmark::kMillisecond);

// The start-up loading of the sixteen shipped tables, from the files.
void BM_RefdataLoadShipped(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
#ifdef IDLEFACTORY_ASSETS
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
#else
    // Without the define, the assets folder is found from this source file: up from the file to
    // bench, up again to the project's root, then down to assets.
    engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "assets");
#endif
    std::size_t records = 0;
    for (auto _ : state) {
        // Emptied at the start of each iteration, so the load never meets records of the previous
        // one.
        ClearAllRefTables();
        engine::TaskHandle task = CoDelegator::Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
        while (engine::Tasks().IsRunning(task)) engine::Tasks().Tick(0, 0);
        // Set back each time, so the counter tells the records of one load and does not grow with
        // the iterations.
        records = 0;
        ForEachLoadedRefTable([&](auto tag) { records += decltype(tag)::type::cacheMap.size(); });
    }
    state.counters["records"] = static_cast<double>(records);
    if (records == 0) state.SkipWithError("no shipped tables found");
}
BENCHMARK(BM_RefdataLoadShipped)->Unit(benchmark::kMillisecond);

}  // namespace
