#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "Fixtures.h"
#include "core/LocalSave.h"
#include "core/SaveLimits.h"
#include "core/TimeMgr.h"

namespace {

class TimeMgrTest : public GameTest {
public:
    void OnMission(const MissionValueAddArgs& a) { posts.push_back(a); }
    std::vector<MissionValueAddArgs> posts;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(TimeMgrTest, CountsMinutesOnlyWhileThereIsIncome) {
    LocalSave::SetInt("CountMinute", 4);
    TimeMgr& t = TimeMgr::Instance();
    t.Init();
    EXPECT_EQ(t.CountMinute(), 4);
    listening_ += Send::Instance().Subscribe<SendType::MissionValueAdd>(this, &TimeMgrTest::OnMission);

    double income = 5;
    t.totalIncomePerSecond = [&] { return income; };
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(0.5f);
            t.Update(engine::Time::DeltaTime());
        }
    };
    run(100);  // 50 s
    income = 0;
    run(1000);  // nothing counts, nothing is lost
    EXPECT_FLOAT_EQ(t.CountTime(), 50.f);
    income = 5;
    engine::LogCapture capture;
    run(20);  // reaches 60 s
    EXPECT_EQ(t.CountMinute(), 5);
    EXPECT_EQ(LocalSave::GetInt("CountMinute", 0), 5);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].type, MissionType::PlayTime);
    EXPECT_EQ(posts[0].amount, 1.0);
    EXPECT_EQ(posts[0].factoryId, 0);
    EXPECT_TRUE(capture.Contains("【log】day :0,minute : 5"));
    EXPECT_FLOAT_EQ(t.CountTime(), 0.f);
}

// An edited counter at the top of an int is held, so that counting on cannot overflow.
TEST_F(TimeMgrTest, AnEditedMinuteCountIsHeldBelowOverflow) {
    LocalSave::SetInt("CountMinute", INT_MAX);
    engine::LogCapture capture;
    TimeMgr& t = TimeMgr::Instance();
    t.Init();
    EXPECT_EQ(t.CountMinute(), SaveLimits::MAX_COUNTER);
    EXPECT_TRUE(capture.Contains("Stored CountMinute = 2147483647"));
    t.totalIncomePerSecond = [] { return 1.0; };
    engine::Time::BeginFrame(61.f);
    t.Update(engine::Time::DeltaTime());
    EXPECT_EQ(t.CountMinute(), SaveLimits::MAX_COUNTER + 1);
}

// The calendar stops at the end of 9999 however long a run lasts, and a start asked for
// beyond it is held there: every stamp the game takes stays one a later run can start from.
TEST_F(TimeMgrTest, TheCalendarStandsStillAtTheEndOfTheYear9999) {
    constexpr std::int64_t kEnd = engine::WallClock::MAX_SECONDS;
    engine::WallClock::SetSimulatedMicros((kEnd - 1) * 1'000'000);
    engine::WallClock::Advance(1);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), kEnd);  // 9999-12-31 23:59:59
    engine::WallClock::Advance(3600);
    EXPECT_EQ(engine::WallClock::NowMicros(), engine::WallClock::MAX_MICROS);
    engine::WallClock::Advance(1e30);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), kEnd);
    engine::WallClock::UseSimulatedClock(3600, std::numeric_limits<std::int64_t>::max() / 2);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), kEnd);
    engine::WallClock::SetFloorMicros(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), kEnd);
    engine::WallClock::ClearFloor();
}

}  // namespace
