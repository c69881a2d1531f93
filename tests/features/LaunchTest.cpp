#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/CoDelegator.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SoundMgr.h"
#include "engine/templates/ComponentRegistry.h"
#include "features/Launch.h"
#include "ui/BaseWindow.h"

#include <fstream>
#include <map>

#include <fmt/format.h>

namespace {

class LaunchTest : public GameTest {
protected:
    void OnSave(const NoArgs&) {
        saves.push_back(OfflineMgr::Instance().IsPaused());
    }
    void StartGame() {
        listening_ += Send::Instance().Subscribe<SendType::SaveGame>(this, &LaunchTest::OnSave);
        launch = engine::Scene::Current().CreateRoot("Launch")->AddComponent<Launch>();
    }
    engine::Host host{engine::HostConfig{}};
    Launch* launch = nullptr;
    std::vector<bool> saves;  // pause state seen by each SaveGame
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(LaunchTest, CreationPreparesTheProcessWithItsThreeLines) {
    engine::LogCapture capture;
    StartGame();
    ASSERT_GE(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, " Launch Awake Begin......");
    EXPECT_EQ(capture.Lines()[1].text, " VantoFrameWork Version:0.1.5");
    EXPECT_EQ(capture.Lines()[2].text, " Factory Version:1.1.0");
    EXPECT_NE(launch->gameObject()->GetComponent<CoDelegator>(), nullptr);
    EXPECT_NE(launch->gameObject()->GetComponent<SoundMgr>(), nullptr);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::None);
}

TEST_F(LaunchTest, FirstFrameRunsStartUpThenTheGameStateIsMain) {
    StartGame();
    host.StepFrame(1.0 / 60);
    EXPECT_TRUE(launch->LogicReady());
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(GameStateMgr::Instance().PreState(), GameState::Loading);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_EQ(WindowMgr::Instance().OpenList(), (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    EXPECT_FALSE(OfflineMgr::Instance().IsPaused());
    EXPECT_NE(engine::Scene::Current().FindRoot("Pool"), nullptr);
}

TEST_F(LaunchTest, QuitPausesThenSavesExactlyOnce) {
    StartGame();
    for (int i = 0; i < 10; ++i) host.StepFrame(1.0 / 60);
    host.Quit();
    EXPECT_EQ(saves, std::vector<bool>{true});
}

TEST_F(LaunchTest, FocusLossPausesAndSavesFocusGainOnlyResumes) {
    StartGame();
    // Before the first frame nothing is loaded yet; the pause and the save still happen.
    host.Focus(false);
    EXPECT_EQ(saves, std::vector<bool>{true});
    host.StepFrame(1.0 / 60);
    host.Focus(true);
    EXPECT_FALSE(OfflineMgr::Instance().IsPaused());
    EXPECT_EQ(saves.size(), 1u);
    host.Focus(false);
    EXPECT_EQ(saves, (std::vector<bool>{true, true}));
}

TEST_F(LaunchTest, StateSwitchClosesEveryGroupAndOpensTheStatesWindows) {
    // Test windows in groups 1 and 4 beside the shipped ones, from an overlay folder.
    TempDir overlay;
    std::filesystem::create_directories(overlay.Path() / "ui");
    for (auto [name, group] : {std::pair{"TipWindow", 4}, std::pair{"PanelWindow", 1}}) {
        engine::ComponentRegistry::RegisterPlain<BaseWindow>(name);
        std::ofstream(overlay.Path() / "ui" / (std::string("Win_") + name + ".json"))
            << R"({"components": [{"type": ")" << name << R"("}, {"type": "WindowInfo", "group": )" << group << "}]}";
    }
    engine::Resources::SetOverlay(overlay.Path());
    engine::LogCapture capture;
    GameStateMgr& gs = GameStateMgr::Instance();
    WindowMgr::Instance().OpenWindow("TipWindow");
    gs.SwitchState(GameState::Loading);
    EXPECT_EQ(WindowMgr::Instance().OpenList(), std::vector<std::string>{"LoadingWindow"});
    gs.SwitchState(GameState::Loading);
    EXPECT_TRUE(capture.Contains("The Same State, Please Check Code"));
    EXPECT_EQ(WindowMgr::Instance().OpenList(), std::vector<std::string>{"LoadingWindow"});
    WindowMgr::Instance().OpenWindow("PanelWindow");
    gs.SwitchState(static_cast<GameState>(9));
    EXPECT_TRUE(capture.Contains("Undefined:9"));
    EXPECT_TRUE(WindowMgr::Instance().OpenList().empty());
    // The game has no battle and no game over: those states open nothing.
    gs.SwitchState(GameState::Battle);
    gs.SwitchState(GameState::GameOver);
    EXPECT_TRUE(WindowMgr::Instance().OpenList().empty());
    EXPECT_FALSE(capture.Contains("open window fail"));
    gs.SwitchState(GameState::None);
    EXPECT_TRUE(WindowMgr::Instance().OpenList().empty());
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
}

}  // namespace

namespace {

// Values their owners keep in memory reach the store with every frame, not only on
// SaveGame; a frame whose commit the disk refuses is shown to the player as a tip.
TEST_F(LaunchTest, EveryFrameStoresThePilesAndAFailedSaveBecomesATip) {
    StartGame();
    host.StepFrame(1.0 / 60);
    FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(1);
    factory->SetCoin(1234);
    host.StepFrame(1.0 / 60);
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), "1234");
    EXPECT_TRUE(saves.empty());

    engine::Prefs().SetMaxPageCount(1);
    for (int i = 0; i < 40; ++i) LocalSave::SetString("Big" + std::to_string(i), std::string(4000, 'x'));
    host.StepFrame(1.0 / 60);
    EXPECT_FALSE(engine::Prefs().CommitError().empty());
    host.StepFrame(1.0 / 60);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    engine::Prefs().SetMaxPageCount(1000000);
    host.StepFrame(1.0 / 60);
    EXPECT_TRUE(engine::Prefs().CommitError().empty());
    EXPECT_FALSE(engine::Prefs().HasPendingWrites());
}

// A frame in which nothing moved writes nothing; the one after a pile moved stores it.
TEST_F(LaunchTest, AFrameWithoutChangesCommitsNothingAndAMovedPileIsStoredWithItsFrame) {
    StartGame();
    for (int i = 0; i < 3; ++i) host.StepFrame(0);
    auto commits = engine::Prefs().CommitCount();
    host.StepFrame(0);
    host.StepFrame(0);
    EXPECT_EQ(engine::Prefs().CommitCount(), commits);

    FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(1);
    factory->SetCoin(factory->Coin() + 4321);
    std::string expected = fmt::format("{}", static_cast<long long>(factory->Coin()));
    host.StepFrame(0);
    EXPECT_EQ(engine::Prefs().CommitCount(), commits + 1);
    EXPECT_FALSE(engine::Prefs().HasPendingWrites());
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), expected);
}

// Time passing is no change to store: frames within one second of the clock, in which
// nothing else moved, make no transaction; the reading reaches the disk with the next
// frame that writes something.
TEST_F(LaunchTest, FramesInWhichOnlyTheClockMovedCommitNothing) {
    StartGame();
    for (int i = 0; i < 3; ++i) host.StepFrame(0);
    engine::WallClock::SetSimulatedMicros(1'700'000'010'000'000);
    for (int i = 0; i < 3; ++i) host.StepFrame(1.0 / 60);  // the stamps of the new second written
    auto commits = engine::Prefs().CommitCount();
    for (int i = 0; i < 20; ++i) host.StepFrame(1.0 / 60);  // a third of a second
    EXPECT_EQ(engine::Prefs().CommitCount(), commits);

    FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(1);
    factory->SetCoin(factory->Coin() + 99);
    host.StepFrame(1.0 / 60);
    EXPECT_EQ(engine::Prefs().CommitCount(), commits + 1);
    EXPECT_GE(engine::Prefs().GetMeta(engine::WallClock::SEEN_META).value_or(0), 1'700'000'010'000'000);
}

// Seconds of play in which nothing else moved cost few transactions. The stamps of boosts
// that are not running ride with the next write (offline earnings do not count them
// either way); the offline date rides too, but the disk is never left more than a second
// behind; the stamp of a running boost, from which offline earnings count what it had
// left, goes to disk every second.
TEST_F(LaunchTest, PassingSecondsRideWithWritesExceptARunningBoostsStamp) {
    StartGame();
    for (int i = 0; i < 3; ++i) host.StepFrame(0);
    const std::string x2 = SaveKeys::BoostLastTime(BoostType::Boost_x2);
    // What a killed game would leave: a riding value is not on disk yet.
    std::map<std::string, std::string> disk;
    auto frame = [&] {
        host.StepFrame(1.0 / 60);
        ASSERT_FALSE(engine::Prefs().HasPendingWrites());
        for (const std::string& key : {SaveKeys::OfflineDate, x2})
            if (!LocalSave::IsRiding(key)) disk[key] = LocalSave::GetString(key, "");
        ASSERT_TRUE(disk.count(SaveKeys::OfflineDate));
        ASSERT_GE(std::stoll(disk[SaveKeys::OfflineDate]), TimeMgr::GetTimeStamp(true) - 1);
    };
    // (A clock that jumps is no second of play: the date is written at once.)
    engine::WallClock::SetSimulatedMicros(1'700'000'010'000'000);
    for (int i = 0; i < 60; ++i) frame();
    auto commits = engine::Prefs().CommitCount();
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_LE(engine::Prefs().CommitCount() - commits, 5);  // ten seconds

    BoostMgr::Instance().AddTime(BoostType::Boost_x2, 5);
    std::int64_t end = BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->TotalTime();
    commits = engine::Prefs().CommitCount();
    while (TimeMgr::GetTimeStamp(true) < end) {
        frame();
        EXPECT_FALSE(LocalSave::IsRiding(x2));
        EXPECT_EQ(disk[x2], std::to_string(TimeMgr::GetTimeStamp(true)));
    }
    EXPECT_GE(engine::Prefs().CommitCount() - commits, 5);
    // Run out and stamped past its end, the timer costs no transactions of its own again.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_GE(std::stoll(disk[x2]), end);
    commits = engine::Prefs().CommitCount();
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_LE(engine::Prefs().CommitCount() - commits, 5);
}

// The model alone: what it wants shown is posted and nothing of the presentation runs,
// so the model is whole without scene and windows.
TEST_F(LaunchTest, WithoutThePresentationTheStartUpOnlyPostsWhatItWantsShown) {
    SceneViews::ResetForTests();
    WindowRouter::ResetForTests();
    std::vector<std::string> posts;
    struct Watch {
        std::vector<std::string>* posts;
        void OnState(const StateSwitchedArgs& a) { posts->push_back("StateSwitched " + EnumName(a.state)); }
        void OnReady(const NoArgs&) { posts->push_back("ModelReady"); }
        void OnTick(const ModelTickedArgs& a) { posts->push_back(fmt::format("ModelTicked {}", a.dt)); }
    } watch{&posts};
    listening_ += Send::Instance().Subscribe<SendType::StateSwitched>(&watch, &Watch::OnState);
    listening_ += Send::Instance().Subscribe<SendType::ModelReady>(&watch, &Watch::OnReady);
    listening_ += Send::Instance().Subscribe<SendType::ModelTicked>(&watch, &Watch::OnTick);
    StartGame();
    host.StepFrame(0.5);
    host.StepFrame(0.25);
    EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    EXPECT_EQ(posts, (std::vector<std::string>{"StateSwitched Loading", "ModelReady", "StateSwitched Main",
                                               "ModelTicked 0.5", "ModelTicked 0.25"}));
    EXPECT_TRUE(WindowMgr::Instance().OpenList().empty());
    EXPECT_EQ(FactoryViewMgr::Instance().CurrentFactoryView(), nullptr);
    listening_.Reset();
}

}  // namespace
