#include <gtest/gtest.h>

#include "FeaturesFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class BoostTest : public FeaturesTest {
public:
    static void Advance(std::int64_t seconds) {
        engine::WallClock::SetSimulatedMicros(engine::WallClock::NowMicros() + seconds * 1'000'000);
    }
    void OnFly(const NoArgs&) { ++flyOffers; }
    int flyOffers = 0;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(BoostTest, BoughtBoostsAddTimeAndMultiplesAddUp) {
    StartAll();
    BoostMgr& b = BoostMgr::Instance();
    EXPECT_EQ(b.GetTotalMul(), 1);
    EXPECT_EQ(b.GetBoostMulDes(), "");
    std::int64_t now = TimeMgr::GetTimeStamp(true);
    b.AddBoost(1, true, true);
    b.AddBoost(1, true, true);
    EXPECT_EQ(b.GetTimer(BoostType::Boost_x2)->TotalTime(), now + 120);
    EXPECT_EQ(b.GetInfo(1)->BoostBackpack(), 0);
    EXPECT_EQ(b.GetTotalMul(), 2);
    b.AddBoost(2, true, true);
    EXPECT_EQ(b.GetTotalMul(), 12);
    EXPECT_EQ(b.GetBoostMulDes(), "x12");
    EXPECT_EQ(LocalSave::GetString("BoostTotalTime_Boost_x10", ""), std::to_string(now + 600));

    // Every service now earns twelve times the gain.
    fm().GetCurrentFactory()->AddCoin(80);
    EXPECT_EQ(fm().GetCurrentFactory()->Coin(), 960);

    engine::LogCapture capture;
    b.GetInfo(3)->Use(1);
    EXPECT_TRUE(capture.Contains("Not much boost_3"));
    b.AddBoost(42, true, true);  // unknown record: nothing

    // The ×2 ends at the first refresh after its end time.
    Advance(121);
    for (int i = 0; i < 61; ++i) {
        engine::Time::BeginFrame(1.f / 60);
        b.Update(engine::Time::DeltaTime());
    }
    EXPECT_FALSE(b.GetTimer(BoostType::Boost_x2)->inUse);
    EXPECT_EQ(b.GetTotalMul(), 10);
}

TEST_F(BoostTest, ABoostThatRanOutWhileClosedIsGoneAndCountsOfflineOnlyForItsRest) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);  // 5 per second
    StartAll();
    BoostMgr::Instance().AddBoost(3, true, true);  // ×5 for 300 s
    Advance(100);
    OfflineMgr::Instance().OnPause(true);  // the game quits: pause, then save
    Send::Instance().SendMsg<SendType::SaveGame>();
    // 100 of the 300 s have passed, so 200 s at factor 5 are left to count offline.
    EXPECT_EQ(BoostMgr::Instance().GetUseTimeDic(), (std::vector<std::pair<float, std::int64_t>>{{5.f, 200}}));

    Advance(3600);  // closed for an hour
    ResetWorldKeepingStore();
    StartAll();
    EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1);
    OfflineMgr::Instance().OnPause(false);
    // 300 s counted: 200 of them at ×5, 100 plain; a tenth of it is credited.
    double credit = (5 * 5.0 * 200 + 5.0 * 100) * static_cast<double>(0.1f);
    // 5 x 5 x 200 = 5000 and 5 x 100 = 500 make 5500; a tenth is 550 after rounding.
    EXPECT_EQ(fm().GetFacotryInfoFromID(1)->Coin(), std::nearbyint(credit));
}

TEST_F(BoostTest, ABoostStillRunningOnReturnMultipliesTheOfflineCreditOnce) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);  // 5 per second
    StartAll();
    FactoryInfo& factory = *fm().GetFacotryInfoFromID(1);
    struct Case {
        bool boost;
        double credit;  // 200 s x 5 per second x 0.1, times the x10 once
    } cases[] = {{false, 100}, {true, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boost);
        if (c.boost) BoostMgr::Instance().AddBoost(2, true, true);  // x10 for 600 s
        factory.SetCoin(0);
        OfflineMgr::Instance().OnPause(true);  // focus lost: the game stays alive
        Send::Instance().SendMsg<SendType::SaveGame>();
        Advance(200);
        OfflineMgr::Instance().OnPause(false);
        EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), c.boost ? 10 : 1);
        EXPECT_EQ(factory.Coin(), c.credit);  // piles hold whole coins
    }
}

TEST_F(BoostTest, TheFlyingRewardIsOfferedAMinuteAfterTheLastOneWentAway) {
    StartAll();
    listening_ += Send::Instance().Subscribe<SendType::ShowFlyReward>(this, &BoostTest::OnFly);
    auto run = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.5f) {
            engine::Time::BeginFrame(0.5f);
            BoostMgr::Instance().Update(engine::Time::DeltaTime());
        }
    };
    run(59.5f);
    EXPECT_EQ(flyOffers, 0);
    run(0.5f);
    EXPECT_EQ(flyOffers, 1);
    run(120);
    EXPECT_EQ(flyOffers, 1);  // still on screen
    Send::Instance().SendMsg<SendType::HideFlyReward>();
    run(60);
    EXPECT_EQ(flyOffers, 2);
}

}  // namespace
