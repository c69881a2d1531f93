/*
 * Checks five small features on top of the progression fixture: the rating prompt, vibration,
 * grade experience, tasks that unlock shop items, and daily sign-in. Each test first writes the
 * save keys or table rows it needs, then runs the managers' Init, and then acts and reads the
 * result back from the manager, the store or a fake. The fakes replace the platform's rating and
 * haptics services and record calls in variables owned by the test. Managers are reached through
 * shared instances, so a second scenario within a test has to run Init again to pick up changed
 * saves or a moved clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "ProgressionFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ComponentRegistry.h"
#include "features/GradeMgr.h"
#include "features/Haptics.h"
#include "features/NativeRating.h"
#include "features/RateMgr.h"
#include "features/SettingsMgr.h"
#include "features/SignMgr.h"
#include "features/TaskMgr.h"
#include "refdata/RefSign.h"
#include "refdata/RefTask.h"
#include "ui/BaseWindow.h"

namespace {

// Installing the fake hands its ownership away, so the count lives outside it, in an int of the
// test. That int has to outlive every ShowRate call.
struct FakeRating : NativeRating {
    explicit FakeRating(int& n) : requests(n) {}
    void ShowRate() override { ++requests; }
    int& requests;
};
struct FakeHaptics : Haptics {
    explicit FakeHaptics(std::vector<HapticTypes>& p) : played(p) {}
    void Play(HapticTypes kind) override { played.push_back(kind); }
    std::vector<HapticTypes>& played;
};

class MinorMgrTest : public ProgressionTest {
public:
    // Clears the two tables that ClearProgressionTables leaves alone; the base destructor then
    // clears the others.
    ~MinorMgrTest() override {
        RefTask::cacheMap.Clear();
        RefSign::cacheMap.Clear();
    }
    // A plain stand-in for the rating window, so that opening it can be seen.
    void StubRateWindow() {
        // An ofstream creates the file but not its directory, so the directory has to come first.
        std::filesystem::create_directories(overlay.Path() / "ui");
        engine::ComponentRegistry::RegisterPlain<BaseWindow>("RateStubWindow");
        // The temporary stream closes at the end of this statement, so the JSON is completely
        // written before the overlay is set.
        std::ofstream(overlay.Path() / "ui" / "Win_RateWindow.json") << R"({"components": [{"type": "RateStubWindow"}]})";
        engine::Resources::SetOverlay(overlay.Path());
    }
    bool RateOpen() const { return WindowMgr::Instance().IsOpen("RateWindow"); }
    TempDir overlay;
    // Replaces the gold with the exact price before each upgrade, so earlier gold is lost. It does
    // nothing if the level is already reached, and a refused upgrade ends the helper instead of
    // looping forever.
    void LevelTo(int id, int level) {
        while (Floor(id).Level() < level) {
            cash().SetGold(Floor(id).GetUpgradeCost());
            ASSERT_TRUE(Floor(id).TryUpgrade());
        }
    }
};

TEST_F(MinorMgrTest, TheRatingPromptOpensAtLevel15OfTheFirstFloorWhileTheSecondIsUnbuilt) {
    StubRateWindow();
    StartGame();
    RateMgr::Instance().Init();
    Build(1);
    LevelTo(1, 14);
    EXPECT_FALSE(RateOpen());
    LevelTo(1, 15);
    EXPECT_TRUE(RateOpen());
    // Closed here so that the check at level 16 can only see a new opening.
    WindowMgr::Instance().CloseWindow("RateWindow");
    LevelTo(1, 16);
    EXPECT_FALSE(RateOpen());

    // Once floor 2 is built the same level no longer asks.
    ResetWorld();
    StubRateWindow();
    // Stored before StartGame so that floor 1 starts at level 14, one short of the prompt, with
    // floor 2 already built.
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 14);
    LocalSave::SetInt(SaveKeys::FloorLevel(2, 1), 1);
    StartGame();
    RateMgr::Instance().Init();
    LevelTo(1, 15);
    EXPECT_FALSE(RateOpen());

    // "Yes" makes exactly one store request.
    int requests = 0;
    NativeRating::Install(std::make_unique<FakeRating>(requests));
    RateMgr::Instance().ShowRate();
    EXPECT_EQ(requests, 1);
}

TEST_F(MinorMgrTest, VibrationFollowsTheStoredSwitch) {
    std::vector<HapticTypes> played;
    Haptics::Install(std::make_unique<FakeHaptics>(played));
    SettingsMgr::Instance().Init();  // nothing stored: on
    EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
    {
        // The inner scope ends this capture before the second one below starts.
        engine::LogCapture log;
        SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
        EXPECT_TRUE(log.Contains("PlayVibrate"));
    }
    EXPECT_EQ(played, std::vector<HapticTypes>{HapticTypes::LightImpact});
    EXPECT_FALSE(LocalSave::HasKey(SaveKeys::OpenVirate));  // reading stores nothing

    LocalSave::SetInt(SaveKeys::OpenVirate, 0);
    SettingsMgr::Instance().Init();
    // Starts after Init, so the empty log speaks for PlayVibrate alone.
    engine::LogCapture log;
    SettingsMgr::Instance().PlayVibrate(HapticTypes::LightImpact);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MinorMgrTest, GradeKeepsTheExcessExperienceAndIsStored) {
    LocalSave::SetInt(SaveKeys::Grade, 2);
    GradeMgr& grade = GradeMgr::Instance();
    grade.Init();
    EXPECT_EQ(grade.CurGrade(), 2);
    EXPECT_EQ(grade.MaxExp(), 300);
    // Grade 2 needs 2 * 100 + 100 = 300, so 350 raises the grade to 3 and leaves 50 towards the
    // next 400.
    grade.SetCurExp(350);
    EXPECT_EQ(grade.CurGrade(), 3);
    EXPECT_EQ(grade.CurExp(), 50);
    EXPECT_EQ(grade.MaxExp(), 400);
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::Grade, 0), 3);

    // An edited grade at the top of an int is held where its experience still fits one,
    // and experience no longer raises it from there.
    LocalSave::SetInt(SaveKeys::Grade, INT_MAX);
    grade.Init();
    EXPECT_EQ(grade.CurGrade(), SaveLimits::MAX_GRADE);
    EXPECT_EQ(grade.MaxExp(), SaveLimits::MAX_GRADE * 100 + 100);
    grade.SetCurExp(INT_MAX);
    EXPECT_EQ(grade.CurGrade(), SaveLimits::MAX_GRADE);
}

// The dormant services, as they would run if started: a finished task unlocks its shop item.
TEST_F(MinorMgrTest, AStartedTaskThatIsReachedUnlocksItsShopItem) {
    RefTask t;
    t.TaskId = 7;
    t.TaskType = TaskType::GameTimes;
    t.Condition = 3;
    RefTask::cacheMap.Set(7, t);
    // The parameter 7 is the task's id, which ties item 5 to it; the task's condition 3 fills {0}
    // in the text.
    AddShop(5, UnLockType::Task, ItemType::TimeWarp, 7, 60, "Play {0} games");
    StartGame();
    TaskMgr::Instance().Init();
    ShopItemInfo& item = *ShopMgr::Instance().GetItemInfo(5);
    EXPECT_EQ(item.GetDesc(), "Play 3 games");
    EXPECT_FALSE(item.CanUnLock());
    TaskMgr::Instance().TaskValueChange(TaskType::GameTimes, 3);
    EXPECT_TRUE(TaskMgr::Instance().TaskHasComplete(7));
    EXPECT_TRUE(LocalSave::GetBool(SaveKeys::TaskCompleteKey(7), false));
    EXPECT_TRUE(item.CanUnLock());
}

TEST_F(MinorMgrTest, SigningInTakesAWholeDayBetweenDays) {
    for (int day = 1; day <= 3; ++day) {
        RefSign s;
        s.Day = day;
        s.RewardType = RewardType::Coin;
        // Days pay 100, 200 and 300, so the gold reads 100 after day 1 and 100 + 200 = 300 after
        // day 2.
        s.RewardNum = 100 * day;
        RefSign::cacheMap.Set(day, s);
    }
    cash().Init();
    SignMgr& sign = SignMgr::Instance();
    sign.Init();  // never signed: yesterday counts as the last day
    EXPECT_EQ(sign.SignInfoList()[0]->signState, SignState::CanSign);
    EXPECT_FALSE(sign.TrySign(2));
    EXPECT_TRUE(sign.TrySign(1));
    EXPECT_EQ(cash().Gold(), 100);
    EXPECT_EQ(LocalSave::GetInt(TaskType::SignInDay, 0), 1);
    EXPECT_EQ(sign.SignInfoList()[0]->signState, SignState::Signed);
    EXPECT_EQ(sign.SignInfoList()[1]->signState, SignState::SignLock);
    EXPECT_FALSE(sign.TrySign(2));
    // 25 hours exceed a whole day at whatever time the test runs. The LL matters: 25 * 3600 *
    // 1,000,000 is 90,000,000,000, too large for a 32-bit int.
    engine::WallClock::SetSimulatedMicros(engine::WallClock::NowMicros() + 25LL * 3600 * 1'000'000);
    sign.Init();
    EXPECT_TRUE(sign.TrySign(2));
    EXPECT_EQ(cash().Gold(), 300);
}

}  // namespace
