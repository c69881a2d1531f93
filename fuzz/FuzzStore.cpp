// Save files of any bytes, opened as the game opens its store (kept, moved aside or
// refused) and, once open, read the way a start of the game reads them: every manager
// built on the store in start-up's order, the time away settled, a few seconds played,
// the state dumped, then saved and closed. So edited and damaged values reach the code
// that reads them, not only the opening of the file. An input may carry a write-ahead log
// after the store's bytes (see WAL_MARKER); the seeds are fuzz/seeds/FuzzStore, remade by
// tools/fuzz_store_seeds.py.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/Presentation.h"
#include "app/StateDump.h"
#include "core/CoDelegator.h"
#include "core/ObjectPool.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/FeatureBonuses.h"
#include "features/GameStateMgr.h"
#include "features/GradeMgr.h"
#include "features/Launch.h"
#include "features/MissionMgr.h"
#include "features/RateMgr.h"
#include "features/SettingsMgr.h"
#include "features/ShopMgr.h"
#include "features/SpinMgr.h"
#include "features/TipMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefDataMgr.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryViewMgr.h"
#include "sdk/SdkReset.h"
#include "ui/WindowMgr.h"

namespace {

// A fixed "now" keeps runs repeatable; a store that has seen a later moment moves it on,
// as the game's clock does.
constexpr std::int64_t NOW_MICROS = 1'800'000'000'000'000;
constexpr double FRAME = 1.0 / 60;
// Splits an input into the store and its write-ahead log (tools/fuzz_store_seeds.py).
constexpr std::string_view WAL_MARKER = "IDLEFACTORY-WAL:";

void LoadTablesOnce() {
    engine::TaskHandle task = CoDelegator::Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    for (int frame = 1; frame <= 600 && engine::Tasks().IsRunning(task); ++frame)
        engine::Tasks().Tick(frame * FRAME, frame * FRAME);
}

// What a new run of the game starts from: no objects, no tasks, no managers yet.
void FreshRun() {
    engine::Scene::Current().Clear();
    VantoGames::ResetSdkForTests();
    engine::Tasks().StopAll();
    engine::Tasks().Tick(0, 0);
    engine::Time::Reset();
    Send::ResetForTests();
    GameStateMgr::ResetForTests();
    BattleMgr::ResetForTests();
    WindowMgr::ResetForTests();
    ObjectPool::ResetForTests();
    FactoryViewMgr::ResetForTests();
    CameraViewMgr::ResetForTests();
    SettingsMgr::ResetForTests();
    GradeMgr::ResetForTests();
    CurrencyMgr::ResetForTests();
    MissionMgr::ResetForTests();
    CEOMgr::ResetForTests();
    UpgradeMgr::ResetForTests();
    AchievementMgr::ResetForTests();
    BoostMgr::ResetForTests();
    ShopMgr::ResetForTests();
    OfflineMgr::ResetForTests();
    FactoryMgr::ResetForTests();
    RateMgr::ResetForTests();
    TimeMgr::ResetForTests();
    TipMgr::ResetForTests();
    // The windows the model asks for open as in the game (the offline offer reads the store).
    WirePresentation();
}

void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Time::BeginFrame(FRAME);
        engine::WallClock::Advance(FRAME);
        TimeMgr::Instance().Update(engine::Time::DeltaTime());
        FactoryMgr::Instance().Update(engine::Time::DeltaTime());
        BoostMgr::Instance().Update(engine::Time::DeltaTime());
        TipMgr::Instance().Update(engine::Time::DeltaTime());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = [] {
        engine::Log::SetStderrEnabled(false);
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
        engine::SetAudio(engine::MakeSilentAudio());
        LoadTablesOnce();
        // In memory where there is such a folder: the store syncs every commit to its disk.
        std::error_code shm;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", shm)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        return base / ("idlefactory-fuzz-store-" + std::to_string(::getpid()));
    }();
    // Made for each input and removed after it, since the fuzzer ends without cleaning up.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    // The store's bytes, and after the marker those of a log left beside it.
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t marker = input.find(WAL_MARKER);
    auto file = dir / "progress.db";
    std::string_view db = input.substr(0, marker);
    std::ofstream(file, std::ios::binary).write(db.data(), static_cast<std::streamsize>(db.size()));
    if (marker != std::string_view::npos) {
        std::string_view wal = input.substr(marker + WAL_MARKER.size());
        std::ofstream(dir / "progress.db-wal", std::ios::binary)
            .write(wal.data(), static_cast<std::streamsize>(wal.size()));
    }

    FreshRun();
    engine::PrefStore& store = engine::Prefs();
    engine::PrefStore::OpenOptions options;
    options.busyTimeoutMs = 0;
    if (store.Open(file, options)) {
        std::int64_t seen = store.GetMeta(engine::WallClock::SEEN_META).value_or(0);
        // (the game refuses a calendar past its last year rather than run on it)
        if (seen / 1'000'000 <= engine::WallClock::MAX_SECONDS) {
            engine::WallClock::SetSimulatedMicros(std::max(seen, NOW_MICROS));
            engine::WallClock::SetFloorMicros(seen);
            Launch::InitManagers();
            BattleMgr::Instance().StartBattle();  // pays the time away
            Play(120);
            (void)DumpState();
            OfflineMgr::Instance().OnPause(true);
            Send::Instance().SendMsg<SendType::SaveGame>();
            store.SetMeta(engine::WallClock::SEEN_META, engine::WallClock::NowMicros());
        }
    }
    store.Close();
    std::filesystem::remove_all(dir, ec);
    return 0;
}
