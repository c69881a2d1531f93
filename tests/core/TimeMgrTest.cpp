/*
 * Checks that play time accumulates only while the income callback returns a positive figure, and
 * that a full minute is counted, saved, logged and posted as mission progress.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/LocalSave.h"
#include "core/TimeMgr.h"

namespace {

class TimeMgrTest : public GameTest {
public:
    // Public because a TEST_F body is a subclass, which may not form &TimeMgrTest::OnMission for a
    // protected member.
    void OnMission(const MissionValueAddArgs& a) { posts.push_back(a); }
    std::vector<MissionValueAddArgs> posts;
};

TEST_F(TimeMgrTest, CountsMinutesOnlyWhileThereIsIncome) {
    // Stored before Init(), which reads the starting count.
    LocalSave::SetInt("CountMinute", 4);
    TimeMgr& t = TimeMgr::Instance();
    t.Init();
    EXPECT_EQ(t.CountMinute(), 4);
    Send::Instance().AddListener<SendType::MissionValueAdd>(this, &TimeMgrTest::OnMission);

    double income = 5;
    t.totalIncomePerSecond = [&] { return income; };
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(0.5f);
            t.Update();
        }
    };
    // 100 frames of 0.5 s give 50 s; 0.5 is exact in binary, so the sum has no drift.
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

}  // namespace
