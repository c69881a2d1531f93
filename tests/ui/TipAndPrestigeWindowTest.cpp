// The windows behind the tip buttons (gift, chest, guide, news) and the prestige offer:
// their content, their payouts, and that closing gives the tip back to its group.
#include <gtest/gtest.h>

#include "RewardWindowsFixture.h"
#include "features/TipMgr.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefTipNews.h"
#include "ui/GoldItemWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/TipGiftWindow.h"

namespace {

// Except for the tip button, these are prefixes that end in a slash; the tests append a child's
// name, so GIFT + "btnOK" is the full path of that button.
const std::string TIP_BUTTON = "Win_MainWindow/Root/Top/LeftPanel/Tip/tip#2/BtnInformation";  // the first copy of the hidden item
const std::string GIFT = "Win_TipGiftWindow/Root/BG/";
const std::string GUIDE = "Win_TipGuideWindow/Root/BG/";
const std::string NEWS = "Win_TipNewsWindow/Root/BG/";
const std::string CHEST = "Win_GoldItemWindow/Root/";
const std::string RESET = "Win_ResetFloorWindow/Root/BG/";

// Shared steps for the tip tests. A test picks a tip with Gift or Guide, or takes one straight
// from a group's list, and OfferAndTap brings it up behind the tip button and opens its window.
// After the window closes, most tests expect the group's curShowCount back at 0.
class TipWindowTest : public RewardWindowsTest {
protected:
    // A tip of the group offered as the group offers it, then its button tapped.
    void OfferAndTap(TipGroup& group, TipInfo* tip) {
        // A failed ASSERT leaves only this helper, not the test that called it. The calling test
        // needs its own ASSERT on the open window before it uses the window's instance.
        ASSERT_TRUE(tip);
        // The message below is sent directly, so the tip is counted as showing by hand. Without
        // this, a later check that curShowCount is 0 would prove nothing about the closing.
        group.ChangeShowCount(1);
        Send::Instance().SendMsg<SendType::ShowTip>({tip});
        ASSERT_TRUE(ButtonShown());
        Tap(TIP_BUTTON);
        Run(0.5);
        EXPECT_FALSE(ButtonShown());
    }
    // A button that is not in the scene and one hidden by itself or by a parent both count as not
    // shown, so this can be asked before any tip was offered.
    static bool ButtonShown() {
        engine::SceneObject* o = ScriptPlayer::Find(TIP_BUTTON);
        return o && o->ActiveInHierarchy();
    }
    // Returns the first tip of the wanted type that satisfies pred, passing over entries of
    // another type, or null if there is none. The group keeps ownership; the pointer is only
    // borrowed from its list.
    template <class Info, class Pred>
    static Info* Find(TipGroup& group, Pred pred) {
        for (auto& t : group.infoList)
            if (auto* info = dynamic_cast<Info*>(t.get()); info && pred(*info)) return info;
        return nullptr;
    }
    // Cash gifts and chests share the tipGift group, so the type decides which window the tap
    // opens: Cash leads to TipGiftWindow, GoldProduct to GoldItemWindow.
    static TipGiftInfo* Gift(TipGiftType type) {
        return Find<TipGiftInfo>(TipMgr::Instance().tipGift,
                                 [type](TipGiftInfo& g) { return g.refTipGift->TipGiftType == type; });
    }
    static TipGuideInfo* Guide(TipGuideType type) {
        return Find<TipGuideInfo>(TipMgr::Instance().tipGuide,
                                  [type](TipGuideInfo& g) { return g.refTipGuide->TipGuideType == type; });
    }
};

TEST_F(TipWindowTest, AGiftShowsOKAfterTwoSecondsAndPaysOnceOrTenTimesAfterTheAd) {
    StoreBuiltFloors(3);
    StartGame();
    TipGift& gifts = TipMgr::Instance().tipGift;
    OfferAndTap(gifts, Gift(TipGiftType::Cash));
    ASSERT_TRUE(Open("TipGiftWindow"));
    TipGiftWindow& w = *TipGiftWindow::Instance();
    double reward = w.reward;
    double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    // The reward lies between 10 and 29 times three tenths of the income per second. With an
    // income of 100 that is 300 to 870; the 1e-6 only absorbs floating-point error.
    EXPECT_GE(reward, income * 10 * 0.3 - 1e-6);
    EXPECT_LE(reward, income * 29 * 0.3 + 1e-6);
    EXPECT_EQ(TextAt(GIFT + "title"), "RANDOM GIFT");
    EXPECT_EQ(TextAt(GIFT + "txtCount"), Short(reward));
    EXPECT_EQ(TextAt(GIFT + "btnAD/txtCount"), Short(reward * 10));
    EXPECT_EQ(TextAt(GIFT + "btnAD/layout/txtMul"), "x10");
    EXPECT_FALSE(Shown(GIFT + "btnOK"));
    // OfferAndTap already ran 0.5 s after the tap, so 1.6 more makes 2.1, just past the two
    // seconds after which OK appears.
    Run(1.6);
    EXPECT_TRUE(Shown(GIFT + "btnOK"));

    Posts<SendType::ShowFlyCoin> flights;
    double before = Cash();
    Tap(GIFT + "btnOK");
    // The payout is rounded to whole cash: a reward of 345.6 adds 346.
    EXPECT_DOUBLE_EQ(Cash(), before + std::round(reward));
    EXPECT_EQ(flights.count, 1);
    EXPECT_FALSE(Open("TipGiftWindow"));
    EXPECT_EQ(gifts.curShowCount, 0);  // the group may offer again

    AdsReady();
    OfferAndTap(gifts, Gift(TipGiftType::Cash));
    EXPECT_FALSE(Shown(GIFT + "btnOK"));  // hidden again on every opening
    // Read again, because the second offer may carry a different amount from the first.
    reward = w.reward;
    before = Cash();
    Tap(GIFT + "btnAD");
    WatchAd();
    // A tolerance of 1 leaves room for rounding: ten times 34.56 is 345.6, and a payout of 346
    // still passes.
    EXPECT_NEAR(Cash(), before + reward * 10, 1);
    EXPECT_EQ(gifts.curShowCount, 0);
}

TEST_F(TipWindowTest, AnAdsRewardAfterTheGiftWasTakenWithOKPaysNothingMore) {
    StoreBuiltFloors(3);
    StartGame();
    AdsReady();
    OfferAndTap(TipMgr::Instance().tipGift, Gift(TipGiftType::Cash));
    ASSERT_TRUE(Open("TipGiftWindow"));
    const double reward = TipGiftWindow::Instance()->reward;
    Run(2.1);
    ASSERT_TRUE(Shown(GIFT + "btnOK"));
    const double before = Cash();
    Tap(GIFT + "btnAD");
    // The ad ends; its reward comes a tenth of a second later, and OK is tapped meanwhile.
    network->rewarded->events.opening();
    // The ad's events are raised by hand instead of through WatchAd, so that the test can act
    // between the ad closing and its reward arriving.
    network->rewarded->events.userEarnedReward();
    network->rewarded->events.closed();
    // Much shorter than the tenth of a second the reward takes, so the tap on OK comes first.
    Frame(0.02);
    Tap(GIFT + "btnOK");
    // Long enough for the late reward to arrive while the test still watches the cash.
    Run(0.3);
    // With a reward of 100 the cash must grow by exactly 100; a late tenfold payout on top would
    // make it 1100.
    EXPECT_DOUBLE_EQ(Cash(), before + std::round(reward));
    EXPECT_FALSE(Open("TipGiftWindow"));
}

TEST_F(TipWindowTest, AChestSellsAtOnceAndGoesBackToItsGroup) {
    StoreBuiltFloors(3);
    StartGame();
    TipGift& gifts = TipMgr::Instance().tipGift;
    OfferAndTap(gifts, Gift(TipGiftType::GoldProduct));
    ASSERT_TRUE(Open("GoldItemWindow"));
    EXPECT_EQ(TextAt(CHEST + "title/txtTitle"), "TREASURE CHEST!");
    EXPECT_EQ(TextAt(CHEST + "txtTip"), "Great, we got a treasure chest. You can get a lot of money by selling it!");
    EXPECT_EQ(SpriteAt(CHEST + "iconGold"), "Upgrade_Treasure");
    double reward = GoldItemWindow::Instance()->reward;
    EXPECT_EQ(TextAt(CHEST + "txtCount"), Short(reward));
    double before = Cash();
    Tap(CHEST + "btnOK");
    EXPECT_DOUBLE_EQ(Cash(), before + std::round(reward));
    EXPECT_FALSE(Open("GoldItemWindow"));
    EXPECT_EQ(gifts.curShowCount, 0);
    // Selling is the only way out, so the back key sells too.
    OfferAndTap(gifts, Gift(TipGiftType::GoldProduct));
    ASSERT_TRUE(Open("GoldItemWindow"));
    before = Cash();
    reward = GoldItemWindow::Instance()->reward;
    PressBack();
    EXPECT_FALSE(Open("GoldItemWindow"));
    EXPECT_DOUBLE_EQ(Cash(), before + std::round(reward));
}

TEST_F(TipWindowTest, AGuideSaysGoOnlyWhereItLeadsSomewhere) {
    AddWindow("SpinWindow");  // stands in for the spin wheel, which records its opening
    StoreBuiltFloors(1);
    StartGame();
    TipGuide& guides = TipMgr::Instance().tipGuide;
    TipGuideInfo* mission = Guide(TipGuideType::Mission);
    OfferAndTap(guides, mission);
    ASSERT_TRUE(Open("TipGuideWindow"));
    EXPECT_EQ(TextAt(GUIDE + "txtDesc"), mission->refTipGuide->Desc);
    EXPECT_EQ(SpriteAt(GUIDE + "icon"), mission->refTipGuide->IconStr);
    EXPECT_EQ(TextAt(GUIDE + "btnOK/Text"), "OK");
    Tap(GUIDE + "btnOK");
    Run(0.5);
    EXPECT_FALSE(Open("TipGuideWindow"));
    // Comparing the whole list shows that OK on this guide opened no other window, not just that
    // the guide closed.
    EXPECT_EQ(WindowMgr::Instance().OpenList(), (std::vector<std::string>{"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(guides.curShowCount, 0);
    // Counting down to the next showing from the start again.
    EXPECT_NEAR(mission->curTime, mission->refTipGuide->Time - 0.5f, 0.1f);

    OfferAndTap(guides, Guide(TipGuideType::Spin));
    EXPECT_EQ(TextAt(GUIDE + "btnOK/Text"), "GO");
    Tap(GUIDE + "btnOK");
    Run(0.5);
    EXPECT_TRUE(Open("SpinWindow"));
    EXPECT_FALSE(Open("TipGuideWindow"));
}

TEST_F(TipWindowTest, NewsShowsItsHeadlineAndEitherButtonCloses) {
    StoreBuiltFloors(1);
    StartGame();
    TipNews& news = TipMgr::Instance().tipNews;
    for (const char* button : {"btnOK", "btnClose"}) {
        // The fourth character tells the buttons apart: 'O' in btnOK takes the first news item,
        // 'C' in btnClose the second. Each pass thus shows a different headline, and the list
        // needs at least two items.
        auto* item = dynamic_cast<TipNewsInfo*>(news.infoList.at(button[3] == 'O' ? 0 : 1).get());
        OfferAndTap(news, item);
        ASSERT_TRUE(Open("TipNewsWindow"));
        EXPECT_EQ(TextAt(NEWS + "txtTitle"), item->refTipNews->Title);
        EXPECT_EQ(TextAt(NEWS + "txtDesc"), item->refTipNews->Desc);
        Tap(NEWS + button);
        Run(0.5);
        EXPECT_FALSE(Open("TipNewsWindow"));
        EXPECT_EQ(news.curShowCount, 0);
    }
}

TEST_F(TipWindowTest, ATipOfTheWrongKindIsRefusedAndLogged) {
    StartGame();
    engine::LogCapture log;
    // A news tip is a valid object of another type, so this covers the wrong kind; the chest
    // window below covers a null tip.
    TipGiftWindow::OpenWindow(TipMgr::Instance().tipNews.infoList.at(0).get());
    EXPECT_FALSE(Open("TipGiftWindow"));
    EXPECT_TRUE(log.Contains("tipGiftInfo cant be null"));
    GoldItemWindow::OpenWindow(nullptr, 1);
    EXPECT_FALSE(Open("GoldItemWindow"));
}

// Needs the ads and cash helpers of the base fixture but none of the tip steps.
class ResetFloorWindowTest : public RewardWindowsTest {};

TEST_F(ResetFloorWindowTest, OffersTheNextStageAndPrestigesAfterTheAd) {
    StoreBuiltFloors(3);
    StartGame();
    FloorInfo& floor = *Factory().Floors().at(2);  // the third floor: three prestiges in all
    floor.SetPrestigeLv(2);
    floor.SetLevel(FactoryInfo::MAX_FLOOR_LEVEL);
    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    ResetFloorWindow::Instance()->SetData(&floor);
    Run(0.5);
    // The floor stands at prestige 2, so the offer is for 2 + 1 = 3: both the icon and the next
    // stage carry that number.
    EXPECT_EQ(SpriteAt(RESET + "BG/imgIcon"), "ranking3");
    EXPECT_EQ(TextAt(RESET + "txtCurStage"), "Stage 2 - MAX");
    EXPECT_EQ(TextAt(RESET + "BG/txtNextStage"), "Stage 3");
    EXPECT_EQ(TextAt(RESET + "BG/txtProfit"), "Profit + 700%");

    Tap(RESET + "Buttons/btnAD");  // no ad yet
    // The floor was already at its highest level, so only the missing ad holds the prestige back
    // here.
    EXPECT_EQ(floor.PrestigeLv(), 2);
    AdsReady();
    Tap(RESET + "Buttons/btnAD");
    WatchAd();
    EXPECT_EQ(floor.PrestigeLv(), 3);
    EXPECT_EQ(floor.Level(), 1);
    EXPECT_FALSE(Open("ResetFloorWindow"));
}

TEST_F(ResetFloorWindowTest, WithoutAFloorTheLabelsStayAndResetDoesNothing) {
    StartGame();
    AdsReady();
    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    ResetFloorWindow::Instance()->SetData(nullptr);
    Run(0.5);
    EXPECT_EQ(TextAt(RESET + "txtCurStage"), "Stage 0 - MAX");  // the template's own text
    Tap(RESET + "Buttons/btnAD");
    // An ad is ready, so it is the missing floor alone that keeps it from being shown; the player
    // would otherwise watch one for nothing.
    EXPECT_EQ(network->rewarded->shows, 0);
    EXPECT_TRUE(Open("ResetFloorWindow"));
}

}  // namespace
