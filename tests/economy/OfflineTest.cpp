#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "economy/OfflineMgr.h"

namespace {

class OfflineTest : public EconomyTest {
public:
    void OnGain(const OfflineTimeGainArgs& a) { gains.push_back(a.seconds); }
    OfflineTest() { listening_ += Send::Instance().Subscribe<SendType::OfflineTimeGain>(this, &OfflineTest::OnGain); }
    void StartWithFloor1() {
        LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);  // 5 per second
        offline().Init(Bonuses::None());
        Start();
    }
    static void Advance(std::int64_t seconds) {
        engine::WallClock::SetSimulatedMicros(engine::WallClock::NowMicros() + seconds * 1'000'000);
    }
    OfflineMgr& offline() { return OfflineMgr::Instance(); }
    double Pile() { return fm().GetFacotryInfoFromID(1)->Coin(); }
    std::vector<std::int64_t> gains;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(OfflineTest, EveryBoostCountsOnlyItsOwnTimeLeft) {
    struct Case {
        std::int64_t away;
        std::vector<std::pair<float, std::int64_t>> boosts;
        double reward;
    } cases[] = {
        {300, {}, 3000},
        {1000, {{5.f, 500}, {2.f, 200}}, 34000},  // 7x for 200 s, 5x until its 500 s are up, then plain
        {300, {{1000.f, 60}, {500.f, 120}}, 1201800},  // 1500x for 60 s, 500x for 60 s, plain 180 s
        {100, {{2.f, 500}, {5.f, 200}}, 7000},         // both outlast the absence
        {300, {{2.f, 100}, {5.f, 100}}, 9000},         // 7x for 100 s, then plain
        {100, {{2.f, 500}}, 2000},
        {500, {{2.f, 500}}, 10000},  // the boost lasts exactly the absence
        {0, {{2.f, 500}}, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(OfflineMgr::CountBoostReward(10, c.away, c.boosts), c.reward) << c.away;
}

// With no saved date there is nothing to measure from, yet the event is still raised, with 0
// seconds.
TEST_F(OfflineTest, FirstStartCountsNothing) {
    StartWithFloor1();
    offline().OnPause(false);
    EXPECT_EQ(gains, std::vector<std::int64_t>{0});
    EXPECT_EQ(Pile(), 0);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("OfflineWindow"));
    EXPECT_EQ(LocalSave::GetString("OfflineDate", ""), std::to_string(TimeMgr::GetTimeStamp(true)));
}

TEST_F(OfflineTest, AwayTimeIsCappedCreditedAtATenthAndOpensTheOfferFromAMinute) {
    struct Case {
        std::int64_t away, counted;
        double credit;
        bool window;
    } cases[] = {
        {0, 0, 0, false}, {59, 59, 30, false},  // 59 * 5 * 0.1 (single precision, a hair above) rounds up
        {60, 60, 30, true}, {7200, 300, 150, true},
        {-3600, 0, 0, false},  // a clock set back is no time away, and the stamp stays where it was
    };
    StartWithFloor1();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        // Credit is added to the pile and an open window stays open, so leftovers from the
        // previous row would spoil this one.
        fm().GetFacotryInfoFromID(1)->SetCoin(0);
        WindowMgr::Instance().CloseWindow("OfflineWindow");
        gains.clear();
        offline().OnPause(true);
        Advance(c.away);
        offline().OnPause(false);
        EXPECT_EQ(gains, std::vector<std::int64_t>{c.counted});
        EXPECT_EQ(Pile(), c.credit);
        EXPECT_EQ(WindowMgr::Instance().IsOpen("OfflineWindow"), c.window);
    }
}

TEST_F(OfflineTest, EveryWorldsFactoriesAreCreditedAcrossARestart) {
    LocalSave::SetInt(SaveKeys::FloorLevel(21, 3), 1);  // world 101, not the current one
    StartWithFloor1();
    offline().OnPause(true);
    Advance(200);
    OfflineMgr::ResetForTests();  // the game was closed
    offline().Init(Bonuses::None());
    offline().OnPause(false);
    EXPECT_EQ(gains, std::vector<std::int64_t>{200});
    EXPECT_EQ(Pile(), 100);
    EXPECT_DOUBLE_EQ(fm().GetFacotryInfoFromID(3)->Coin(), 8e21 / 16 * 200 * static_cast<double>(0.1f));
}

TEST_F(OfflineTest, NothingHappensBeforeInit) {
    offline().OnPause(true);
    offline().OnPause(false);
    EXPECT_TRUE(gains.empty());
    EXPECT_FALSE(LocalSave::HasKey("OfflineDate"));
}

}  // namespace
