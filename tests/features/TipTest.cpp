#include <gtest/gtest.h>

#include <cmath>

#include "ProgressionFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class TipTest : public ProgressionTest {
public:
    struct Offer {
        float time;
        TipInfo* tip;
    };
    void OnShowTip(const ShowTipArgs& a) {
        offers.push_back({static_cast<float>(engine::Time::GameTime()), a.tip});
        if (recycleAtOnce) a.tip->Recycle();  // the player opens and closes it at once
    }
    void Start() {
        StartGame();
        listening_ += Send::Instance().Subscribe<SendType::ShowTip>(this, &TipTest::OnShowTip);
    }
    static TipGiftType GiftType(const Offer& o) { return static_cast<TipGiftInfo*>(o.tip)->refTipGift->TipGiftType; }
    std::vector<Offer> offers;
    bool recycleAtOnce = false;
    TipMgr& tips() { return TipMgr::Instance(); }
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(TipTest, TheFirstGiftIsCashAfter130SecondsThenHalfOfTheAttemptsEvery120Seconds) {
    AddGift(1, TipGiftType::Cash);
    recycleAtOnce = true;
    Start();
    Play(129.75f);
    EXPECT_TRUE(offers.empty());
    Play(0.5f);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(GiftType(offers[0]), TipGiftType::Cash);
    EXPECT_NEAR(offers[0].time, 130, 0.3);

    const int attempts = 300;
    Play(120.f * attempts);
    int later = static_cast<int>(offers.size()) - 1;
    EXPECT_NEAR(later, attempts / 2, 30);  // about five standard deviations
    for (std::size_t i = 1; i < offers.size(); ++i) {
        float sinceFirst = offers[i].time - offers[0].time;
        EXPECT_NEAR(std::fmod(sinceFirst + 1, 120.f), 1, 0.3) << "offers only on the 120 s beat";
    }
}

TEST_F(TipTest, TwoGiftsOnScreenStopBothTimersUntilOneIsRecycled) {
    AddGift(1, TipGiftType::Cash);
    AddGift(2, TipGiftType::GoldProduct);
    Start();
    Play(180.25f);  // the cash gift at 130 s, the chest at 180 s
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(GiftType(offers[1]), TipGiftType::GoldProduct);
    EXPECT_EQ(tips().tipGift.curShowCount, 2);
    EXPECT_EQ(tips().tipGift.curTime, 0);
    EXPECT_EQ(tips().tipGift.curGoldTime, 0);
    Play(1000);
    EXPECT_EQ(offers.size(), 2u);
    EXPECT_EQ(tips().tipGift.curTime, 0);

    offers[1].tip->Recycle();  // the chest was sold: both timers run again from 0
    Play(10);
    EXPECT_EQ(tips().tipGift.curShowCount, 1);
    EXPECT_NEAR(tips().tipGift.curTime, 10, 0.01);
    EXPECT_NEAR(tips().tipGift.curGoldTime, 10, 0.01);
}

TEST_F(TipTest, ChestResearchShortensTheChestInterval) {
    AddGift(2, TipGiftType::GoldProduct);
    AddResearch(5, 0, UpgradeType::Epic, ProfitType::GoldProduct, 10, 0.1f, 1.f);
    recycleAtOnce = true;
    Start();
    Research(5).SetLv(10);  // a profit of 1.0: 50 s sooner
    Play(600);
    ASSERT_GE(offers.size(), 4u);
    EXPECT_NEAR(offers[0].time, 180, 0.3);  // the first interval was set before the research counted
    EXPECT_NEAR(offers[1].time - offers[0].time, 130, 0.3);
    EXPECT_NEAR(offers[2].time - offers[1].time, 130, 0.3);
}

TEST_F(TipTest, FreeCashResearchEnlargesGiftsAndChests) {
    AddGift(1, TipGiftType::Cash);
    AddGift(2, TipGiftType::GoldProduct);
    AddResearch(5, 0, UpgradeType::Epic, ProfitType::FreeCash, 10, 0.1f, 1.f);
    Start();
    Research(5).SetLv(5);  // +50 %
    Play(180.25f);
    ASSERT_EQ(offers.size(), 2u);
    fm().FactorysPerSecondIncome = 100;
    for (int draw = 0; draw < 40; ++draw)
        for (const Offer& o : offers) {
            double m = GiftType(o) == TipGiftType::GoldProduct ? 3.0 : static_cast<double>(0.3f);
            double seconds = static_cast<TipGiftInfo*>(o.tip)->GetRewardCount() / (100 * m * 1.5);
            EXPECT_NEAR(seconds, std::round(seconds), 1e-6);  // 10 to 29 seconds of income, half again
            EXPECT_GE(seconds, 10 - 1e-6);
            EXPECT_LE(seconds, 29 + 1e-6);
        }
}

TEST_F(TipTest, GuidesWaitForTheirCountdownAndForSomethingToDo) {
    AddGuide(1, TipGuideType::Farm, 10);
    AddGuide(2, TipGuideType::Upgrade, 60);
    // Every floor of the factory built, the free first one at the top level: with no cash
    // nothing can be built or levelled.
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 25);
    for (int id = 2; id <= 10; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 1);
    Start();
    Play(240.25f);
    EXPECT_TRUE(offers.empty());
    cash().SetGold(1e9);
    Play(120);
    ASSERT_EQ(offers.size(), 1u);
    auto* guide = static_cast<TipGuideInfo*>(offers[0].tip);
    EXPECT_EQ(guide->refTipGuide->TipGuideType, TipGuideType::Upgrade);
    EXPECT_EQ(tips().tipGuide.curShowCount, 1);
    // Closed: its countdown starts again, and the Farm guide is never offered.
    guide->Recycle();
    EXPECT_FALSE(guide->canUse);
    EXPECT_EQ(guide->curTime, 60);
    Play(1200);
    for (auto& o : offers) EXPECT_EQ(static_cast<TipGuideInfo*>(o.tip)->refTipGuide->TipGuideType, TipGuideType::Upgrade);
    EXPECT_GE(offers.size(), 2u);
}

TEST_F(TipTest, EachNewsIsOfferedOncePerLaunchAndNeverBesideAGift) {
    AddNews(1);
    AddNews(2);
    recycleAtOnce = true;
    Start();
    Play(180.25f);
    ASSERT_EQ(offers.size(), 1u);
    Play(180 * 4);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_NE(offers[0].tip, offers[1].tip);
    EXPECT_EQ(offers[0].tip->GetIconStr(true, 0), "iconNews");

    // The next launch offers them again, but not while a gift is on screen.
    ResetWorldKeepingStore();
    AddGift(1, TipGiftType::Cash);
    offers.clear();
    recycleAtOnce = false;
    Start();
    Play(600);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].tip->tipType, TipType::Gift);
    EXPECT_NEAR(tips().tipNews.curTime, 130, 0.3);  // counted only until the gift came
}

}  // namespace
