#pragma once
// A clean game world for each test: empty scene, no tasks, fresh managers, an in-memory
// preference store and a fixed simulated clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Presentation.h"
#include "core/ObjectPool.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Host.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/GameStateMgr.h"
#include "features/GradeMgr.h"
#include "features/Haptics.h"
#include "features/MissionMgr.h"
#include "features/NativeRating.h"
#include "features/PendingOffers.h"
#include "features/RateMgr.h"
#include "features/ScoreMgr.h"
#include "features/SettingsMgr.h"
#include "features/ShopMgr.h"
#include "features/SignMgr.h"
#include "features/TaskMgr.h"
#include "features/TipMgr.h"
#include "features/UpgradeMgr.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryViewMgr.h"
#include "scene/SceneViews.h"
#include "scene/SoundCues.h"
#include "sdk/SdkReset.h"
#include "ui/SafeAdapt.h"
#include "ui/WindowMgr.h"
#include "ui/WindowRouter.h"

// Every manager built afresh, as in a new run of the game; the store is kept.
inline void ResetManagers() {
    Send::ResetForTests();
    GameStateMgr::ResetForTests();
    BattleMgr::ResetForTests();
    WindowMgr::ResetForTests();
    OfflineMgr::ResetForTests();
    TimeMgr::ResetForTests();
    ObjectPool::ResetForTests();
    FactoryViewMgr::ResetForTests();
    CameraViewMgr::ResetForTests();
    SoundCues::ResetForTests();
    CurrencyMgr::ResetForTests();
    FactoryMgr::ResetForTests();
    UpgradeMgr::ResetForTests();
    CEOMgr::ResetForTests();
    BoostMgr::ResetForTests();
    MissionMgr::ResetForTests();
    AchievementMgr::ResetForTests();
    ShopMgr::ResetForTests();
    TipMgr::ResetForTests();
    PendingOffers::ResetForTests();
    RateMgr::ResetForTests();
    SettingsMgr::ResetForTests();
    TaskMgr::ResetForTests();
    GradeMgr::ResetForTests();
    SignMgr::ResetForTests();
    ScoreMgr::ResetForTests();
    NativeRating::Install(nullptr);
    Haptics::Install(nullptr);
    // The presentation follows the model as in the game.
    SceneViews::ResetForTests();
    WindowRouter::ResetForTests();
    WirePresentation();
}

inline void ResetWorld() {
    engine::Scene::Current().Clear();
    VantoGames::ResetSdkForTests();
    SafeAdapt::ResetPlatformForTests();
    engine::Tasks().StopAll();
    engine::Tasks().Tick(0, 0);
    engine::Time::Reset();
    engine::WallClock::SetSimulatedMicros(1'700'000'000'000'000);
    engine::Prefs().Open(":memory:");
    engine::Resources::SetRoot(IDLEFACTORY_ASSETS);
    engine::SetAudio(engine::MakeSilentAudio());  // a fresh record of what was asked
    ResetManagers();
}

class GameTest : public testing::Test {
protected:
    // Reset in the constructor, so that members of derived fixtures bind to the fresh
    // managers.
    GameTest() { ResetWorld(); }
    ~GameTest() override { ResetWorld(); }
    // The game closed and started again on the same store.
    static void ResetWorldKeepingStore() { ResetManagers(); }
};

// A fresh, empty folder removed again at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "idlefactory-test-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
