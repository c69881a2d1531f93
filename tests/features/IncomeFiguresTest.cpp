// The income figures the player sees agree with what the floors earn, and follow every
// change of research, CEOs, the boost and the world at once; the research kinds that act
// on services, timers and free cash do what they sell.
#include <gtest/gtest.h>

#include "FeaturesFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class IncomeFiguresTest : public FeaturesTest {
public:
    // The shipped speeds: ten services a visit at level 1, sixteen at level 25.
    static void ShippedSpeeds() {
        for (int lv = 1; lv <= 25; ++lv) {
            RefProduct p;
            p.Lv = lv;
            p.Speed = lv < 5 ? 5.f : lv < 10 ? 5.5f : lv < 15 ? 6.f : lv < 25 ? 6.5f : 8.f;
            RefProduct::cacheMap.Set(lv, p);
        }
    }
    static void Build(int floor, int level) { LocalSave::SetInt(SaveKeys::FloorLevel(floor, (floor - 1) / 10 + 1), level); }
    FactoryInfo& Factory(int id) { return *fm().GetFacotryInfoFromID(id); }
    // Coin earned by factory 1 over `seconds` once its floors have reached steady state.
    double Earned(double seconds) {
        Frames(60 * 20);
        double before = Factory(1).Coin();
        Frames(static_cast<int>(seconds * 60));
        return Factory(1).Coin() - before;
    }
};

struct EarningCase {
    const char* name;
    bool boost;
    int conveyor, efficiency;
};

void PrintTo(const EarningCase& c, std::ostream* os) { *os << c.name; }

class EarningsTest : public IncomeFiguresTest, public testing::WithParamInterface<EarningCase> {};

TEST_P(EarningsTest, WhatAFactoryEarnsIsWhatItsIncomeFigureSays) {
    const EarningCase& c = GetParam();
    ShippedSpeeds();
    AddResearch(5, 100, UpgradeType::Common, ProfitType::ConveyorSpeed, 10, 0.25f, 1.f);
    AddResearch(6, 100, UpgradeType::Common, ProfitType::Efficiency, 10, 0.1f, 1.f);
    Build(1, 1);
    Build(2, 12);
    Build(3, 25);
    LocalSave::SetInt("5_UpgradeLv", c.conveyor);
    LocalSave::SetInt("6_UpgradeLv", c.efficiency);
    StartAll();
    if (c.boost) Send::Instance().SendMsg<SendType::OpenBoost>();
    double shown = Factory(1).FloorsPerSecondIncome();
    ASSERT_GT(shown, 0);
    EXPECT_DOUBLE_EQ(shown, fm().FactorysPerSecondIncome);
    // Ten customer intervals: every visit in the window is whole.
    double seconds = c.boost ? 160.0 / 3 : 160;
    EXPECT_NEAR(Earned(seconds) / seconds, shown, shown * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarningsTest,
                         testing::Values(EarningCase{"plain", false, 0, 0}, EarningCase{"boost", true, 0, 0},
                                         EarningCase{"fastService", false, 2, 0},
                                         EarningCase{"efficientCrew", false, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IncomeFiguresTest, SumsFollowResearchCeosAndTheBoostAtOnce) {
    Build(1, 1);
    Build(2, 1);
    StartAll();
    auto agree = [&](const char* when) {
        double floors = Floor(1).GetPerSecondIncome() + Floor(2).GetPerSecondIncome();
        EXPECT_DOUBLE_EQ(Factory(1).FloorsPerSecondIncome(), floors) << when;
        EXPECT_DOUBLE_EQ(fm().FactorysPerSecondIncome, floors) << when;
    };
    double start = fm().FactorysPerSecondIncome;
    Research(1).Upgrade(true);  // +5 % on every floor
    agree("after research");
    EXPECT_NEAR(fm().FactorysPerSecondIncome, start * 1.05, start * 1e-6);
    CEOMgr::Instance().RandomHire(false);  // the free first CEO raises profits
    agree("after a CEO");
    EXPECT_GT(fm().FactorysPerSecondIncome, start * 1.06);
    double calm = fm().FactorysPerSecondIncome;
    Send::Instance().SendMsg<SendType::OpenBoost>();
    agree("while boosted");
    EXPECT_DOUBLE_EQ(fm().FactorysPerSecondIncome, 3 * calm);
    Frames(60 * 301, 1.f / 60);
    EXPECT_FALSE(fm().BoostOpen);
    agree("after the boost");
}

TEST_F(IncomeFiguresTest, AWorldChangeDropsTheOldWorldsResearchAsARestartWould) {
    Build(1, 1);
    StartAll();
    Research(1).SetLv(4);  // world 100: +20 %
    Research(3).SetLv(2);  // world 101: +10 %
    Send::Instance().SendMsg<SendType::ResearchRefresh>();
    EXPECT_NEAR(Floor(1).Gain(), 80 * 1.2, 1e-4);
    fm().EnterNextWorld();
    EXPECT_NEAR(Floor(1).Gain(), 80 * 1.1, 1e-4);  // the new world's research, not the old one's
    double live = fm().FactorysPerSecondIncome;
    fm().ClearMsg();
    UpgradeMgr::ResetForTests();
    StartAll();  // a restart in the new world
    EXPECT_EQ(fm().CurWorldID(), 101);
    EXPECT_DOUBLE_EQ(fm().FactorysPerSecondIncome, live);
}

TEST_F(IncomeFiguresTest, EfficiencyAddsServicesOnTheFirstThreeFloorsOnly) {
    ShippedSpeeds();
    AddResearch(5, 0, UpgradeType::Epic, ProfitType::Efficiency, 10, 0.05f, 1.f);
    for (int floor : {1, 3, 4}) Build(floor, 1);
    StartAll();
    for (int floor : {1, 3, 4}) EXPECT_EQ(Floor(floor).PoopCount, 10) << floor;
    double fourth = Floor(4).GetPerSecondIncome();
    struct Case {
        int level, services;
    } cases[] = {{1, 11}, {2, 11}, {3, 12}, {10, 15}};  // speed 5 x (1 + 5 % a level), a service per started half
    for (const auto& c : cases) {
        Research(5).SetLv(c.level);
        Send::Instance().SendMsg<SendType::ResearchRefresh>();
        EXPECT_EQ(Floor(1).PoopCount, c.services) << c.level;
        EXPECT_EQ(Floor(3).PoopCount, c.services) << c.level;
        EXPECT_EQ(Floor(4).PoopCount, 10) << c.level;
        EXPECT_DOUBLE_EQ(Floor(1).GetPerSecondIncome(), 80.0 * c.services / 16) << c.level;
        EXPECT_DOUBLE_EQ(Floor(4).GetPerSecondIncome(), fourth);
    }
}

TEST_F(IncomeFiguresTest, TimerResearchLengthensAutoCollectAndTheBoost) {
    AddResearch(5, 0, UpgradeType::Epic, ProfitType::AutoCollectTime, 10, 1.f, 1.f);
    AddResearch(6, 0, UpgradeType::Epic, ProfitType::BoostTime, 10, 1.f, 1.f);
    Build(1, 1);
    StartAll();
    Research(5).SetLv(2);  // +2 min
    Research(6).Upgrade(true);  // +1 min, through the refresh message
    Send::Instance().SendMsg<SendType::ResearchRefresh>();
    Send::Instance().SendMsg<SendType::OpenAutoCollect>();
    Send::Instance().SendMsg<SendType::OpenBoost>();
    EXPECT_EQ(fm().GetCollectTime(), 720);  // what the timer panel counts down
    EXPECT_EQ(fm().GetBoostTime(), 360);
    Frames(355, 1.f);
    EXPECT_TRUE(fm().BoostOpen);
    Frames(6, 1.f);
    EXPECT_FALSE(fm().BoostOpen);
    Frames(355, 1.f);
    EXPECT_TRUE(fm().AutoCollect);
    Frames(6, 1.f);
    EXPECT_FALSE(fm().AutoCollect);
}

TEST_F(IncomeFiguresTest, FreeCashResearchRaisesTheFactorOfFreeCash) {
    AddResearch(5, 0, UpgradeType::Epic, ProfitType::FreeCash, 10, 0.1f, 1.f);
    StartAll();
    EXPECT_DOUBLE_EQ(fm().FreeCashMul(), 1.0);
    Research(5).SetLv(3);
    EXPECT_NEAR(fm().FreeCashMul(), 1.3, 1e-6);
}

}  // namespace
