// The welcome-back offer and the flying bonus's window: what they show, what each button
// pays (and only after a watched ad where an ad is asked for), and that they close.
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "RewardWindowsFixture.h"
#include "economy/OfflineMgr.h"
#include "engine/time/WallClock.h"
#include "scene/PriceLook.h"
#include "ui/FlyRewardWindow.h"
#include "ui/OfflineWindow.h"

namespace {

// Opens each window with a known amount, taps its buttons and compares cash, diamonds and posted
// messages with the values before the tap. Without AdsReady there is no ad manager, and the
// offline window falls back to a plain collect; with it, the tests play an ad to its reward or
// skip it. The offline amount is fixed when the window opens, while the choice between the ad and
// collect buttons follows whether an ad is loaded.
const std::string OFFLINE = "Win_OfflineWindow/Root/BG/";
const std::string BONUS = "Win_FlyRewardWindow/Root/BG/";

class OfflineWindowTest : public RewardWindowsTest {
protected:
    // The offer for 300 s away at 100 cash per second.
    void Offer() {
        // Income is set by hand to give round amounts: 300 * 100 = 30000 for a plain collect,
        // 60000 for the ad and 90000 for diamonds. The 300 s are exactly the five minutes that
        // count, so the text says paid in full.
        FactoryMgr::Instance().FactorysPerSecondIncome = 100;
        OfflineWindow::OpenWindow(300);
        Run(0.5);
    }
};

TEST_F(OfflineWindowTest, SaysWhatEachButtonPaysAndClosingPaysNothing) {
    StartGame();
    Offer();
    ASSERT_TRUE(Open("OfflineWindow"));
    EXPECT_EQ(TextAt(OFFLINE + "txtInfo"), "5 min away,\npaid in full (up to 5 min counts)");
    EXPECT_EQ(TextAt(OFFLINE + "missionsBg/txtCount"), Short(30000));
    EXPECT_EQ(TextAt(OFFLINE + "btnAD/txtReward"), Short(60000));
    EXPECT_EQ(TextAt(OFFLINE + "btnCollect/txtReward"), Short(30000));
    EXPECT_EQ(TextAt(OFFLINE + "btnDiamond/txtReward"), Short(90000));
    EXPECT_EQ(TextAt(OFFLINE + "btnDiamond/txtCount"), "50");
    EXPECT_EQ(TextAt(OFFLINE + "txtHint"), "Closing pays nothing");
    double before = Cash();
    Tap(OFFLINE + "btnClose");
    Run(0.5);
    EXPECT_FALSE(Open("OfflineWindow"));
    EXPECT_EQ(Cash(), before);
    // With the window closed the main screen takes taps again.
    Tap(BOTTOM + "btnCollect");
    EXPECT_FALSE(Open("OfflineWindow"));
}

TEST_F(OfflineWindowTest, LongAbsencesArePaidUpToTheCapAndSaySo) {
    StoreBuiltFloors(2);
    StartGame();
    double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    ASSERT_GT(income, 0);
    for (int hours : {2, 4, 6}) {
        SCOPED_TRACE(hours);
        // Pausing, moving the simulated clock and resuming plays an absence without waiting for
        // it.
        OfflineMgr::Instance().OnPause(true);
        // The clock counts microseconds: two hours are 7,200,000,000, too many for 32 bits, so the
        // product is taken in long long.
        engine::WallClock::SetSimulatedMicros(engine::WallClock::NowMicros() + hours * 3600LL * 1'000'000);
        OfflineMgr::Instance().OnPause(false);
        Run(0.5);
        ASSERT_TRUE(Open("OfflineWindow"));
        EXPECT_EQ(TextAt(OFFLINE + "txtInfo"), fmt::format("{} h away,\npaid for the first 5 min", hours));
        // The pay is 300 s of income whether 2, 4 or 6 hours have passed.
        EXPECT_EQ(TextAt(OFFLINE + "missionsBg/txtCount"), Short(income * 300));
        double before = Cash();
        Tap(OFFLINE + "btnCollect");
        // The income comes from built floors and need not be whole, so the expected sum is rounded
        // before it is compared.
        EXPECT_EQ(Cash(), std::nearbyint(before + income * 300));
        EXPECT_FALSE(Open("OfflineWindow"));
    }
}

// Even 3000 s away open no window when the income is 0.
TEST_F(OfflineWindowTest, WithoutIncomeThereIsNoOffer) {
    StartGame();
    FactoryMgr::Instance().FactorysPerSecondIncome = 0;
    OfflineWindow::OpenWindow(3000);
    EXPECT_FALSE(Open("OfflineWindow"));
}

TEST_F(OfflineWindowTest, DiamondsPayThreeTimesForFiftyAndAreNeverOverdrawn) {
    StartGame();
    // One below the price of 50, to test the edge: the tap must bring the tip, keep the offer open
    // and take nothing.
    CurrencyMgr::Instance().SetDiamond(49);
    Offer();
    double before = Cash();
    Frame();
    auto* offer = At(OFFLINE + "btnDiamond")->GetComponent<engine::Button>();
    EXPECT_TRUE(PriceLook::LooksUnaffordable(offer));  // one short
    Tap(OFFLINE + "btnDiamond");
    EXPECT_TRUE(Open("MsgTipWindow"));
    EXPECT_EQ(TextAt("Win_MsgTipWindow/Root/imgBG/txtTitle"), "Not much diamonds");
    EXPECT_TRUE(Open("OfflineWindow"));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 49);

    CurrencyMgr::Instance().SetDiamond(50);
    // The price look is read after a frame, once the button has had the chance to follow the new
    // balance.
    Frame();
    EXPECT_FALSE(PriceLook::LooksUnaffordable(offer));
    Posts<SendType::ShowFlyCoin> flights;
    Tap(OFFLINE + "btnDiamond");
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    // The cash was noted before the refused tap, so this also shows that the refusal paid nothing.
    EXPECT_EQ(Cash(), before + 90000);
    EXPECT_EQ(flights.count, 1);
    EXPECT_FALSE(Open("OfflineWindow"));
}

TEST_F(OfflineWindowTest, WithoutAnAdToShowAPlainCollectPaysOnce) {
    StartGame();  // ads off: no ad manager at all
    Offer();
    EXPECT_FALSE(Shown(OFFLINE + "btnAD"));
    ASSERT_TRUE(Shown(OFFLINE + "btnCollect"));
    EXPECT_EQ(TextAt(OFFLINE + "btnCollect/Text"), "COLLECT");
    double before = Cash();
    Posts<SendType::ShowFlyCoin> flights;
    Tap(OFFLINE + "btnCollect");
    EXPECT_EQ(Cash(), before + 30000);
    EXPECT_EQ(flights.count, 1);
    EXPECT_FALSE(Open("OfflineWindow"));
}

TEST_F(OfflineWindowTest, AWatchedAdPaysTwiceASkippedOneNothing) {
    StartGame();
    AdsReady();
    // Set before the offer opens, so the window starts with collect in place of the ad button.
    network->rewarded->loaded = false;  // the network has not filled yet
    Offer();
    EXPECT_TRUE(Shown(OFFLINE + "btnCollect"));
    EXPECT_FALSE(Shown(OFFLINE + "btnAD"));
    network->rewarded->loaded = true;  // the ad turns up while the offer is on screen
    Run(0.1);
    EXPECT_TRUE(Shown(OFFLINE + "btnAD"));
    EXPECT_FALSE(Shown(OFFLINE + "btnCollect"));
    double before = Cash();
    Tap(OFFLINE + "btnAD");
    // A skipped ad leaves the offer open and unpaid, so the same button can be tried again below.
    SkipAd();
    EXPECT_TRUE(Open("OfflineWindow"));
    EXPECT_EQ(Cash(), before);
    // The offer was fixed when the window opened: income since does not change it.
    FactoryMgr::Instance().FactorysPerSecondIncome = 5;
    Tap(OFFLINE + "btnAD");
    WatchAd();
    EXPECT_EQ(Cash(), before + 60000);
    EXPECT_FALSE(Open("OfflineWindow"));
}

TEST_F(OfflineWindowTest, AnAdsRewardAfterTheOfferWasTakenPaysNothingMore) {
    StartGame();
    AdsReady();
    Offer();
    double before = Cash();
    Tap(OFFLINE + "btnAD");
    // The ad ends and no other is loaded; the reward comes a tenth of a second later.
    network->rewarded->events.opening();
    // The events are raised by hand to leave a gap between the ad closing and its reward arriving,
    // in which the player can still tap.
    network->rewarded->events.userEarnedReward();
    network->rewarded->events.closed();
    // 0.02 s is long enough for the buttons to swap but ends before the reward's tenth of a
    // second.
    Frame(0.02);
    ASSERT_TRUE(Shown(OFFLINE + "btnCollect"));
    Tap(OFFLINE + "btnCollect");
    // Runs past the reward's delay. If it still paid, cash would rise by more than the 30000
    // already collected.
    Run(0.3);
    EXPECT_EQ(Cash(), before + 30000);
    EXPECT_FALSE(Open("OfflineWindow"));
}

class FlyRewardWindowTest : public RewardWindowsTest {};

TEST_F(FlyRewardWindowTest, ShowsOnlyTheOfferedBonusWithItsTitleIconAndText) {
    struct Case {
        FlyRewardType type;
        const char* title;
        const char* icon;
        const char* desc;  // nothing: the amount shows instead
        const char* button;
    };
    const Case cases[] = {
        {FlyRewardType::Coin, "Free Cash", "coin_34", nullptr, "btnCollect"},
        {FlyRewardType::AutoCollect, "Auto Collect", "Bonus_5B", "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!",
         "btnAutoCollect"},
        {FlyRewardType::Boost, "Boost", "energy", "SPEED UP YOUR PRODUCTION FOR 5 MIN!", "btnBoost"},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The amount is passed for each type, but it is shown for Coin alone; the others show
        // their description.
        FlyRewardWindow::OpenWindow(c.type, 1234567);
        // Read before any time runs, because the scale grows to 1 during the next half second.
        EXPECT_EQ(At(BONUS)->localScale.x, 0);  // it pops up from nothing
        Run(0.5);
        EXPECT_EQ(At(BONUS)->localScale.x, 1);
        EXPECT_EQ(TextAt(BONUS + "title"), c.title);
        EXPECT_EQ(SpriteAt(BONUS + "BG/imgIcon"), c.icon);
        EXPECT_EQ(Shown(BONUS + "BG/txtCount"), c.desc == nullptr);
        EXPECT_EQ(Shown(BONUS + "txtDesc"), c.desc != nullptr);
        if (c.desc)
            EXPECT_EQ(TextAt(BONUS + "txtDesc"), c.desc);
        else
            EXPECT_EQ(TextAt(BONUS + "BG/txtCount"), Short(1234567));
        for (const char* b : {"btnCollect", "btnAutoCollect", "btnBoost"})
            EXPECT_EQ(Shown(BONUS + b), std::string(b) == c.button) << b;
        Tap(BONUS + "btnClose");
        Run(0.5);
        EXPECT_FALSE(Open("FlyRewardWindow"));
    }
}

TEST_F(FlyRewardWindowTest, EachBonusIsPaidOnlyAfterTheAd) {
    StoreBuiltFloors(2);
    StartGame();
    AdsReady();
    // Both counters live through all three bonuses, so a message posted by the wrong one would
    // show up in the totals.
    Posts<SendType::OpenBoost> boosts;
    Posts<SendType::OpenAutoCollect> autos;

    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0);
    Run(0.5);
    double before = Cash();
    Tap(BONUS + "btnBoost");
    SkipAd();
    EXPECT_EQ(boosts.count, 0);
    Tap(BONUS + "btnBoost");
    WatchAd();
    EXPECT_EQ(boosts.count, 1);
    EXPECT_TRUE(FactoryMgr::Instance().BoostOpen);
    // Boost pays in production speed, so cash must stay as it was.
    EXPECT_EQ(Cash(), before);
    EXPECT_FALSE(Open("FlyRewardWindow"));

    FlyRewardWindow::OpenWindow(FlyRewardType::AutoCollect, 0);
    Run(0.5);
    Tap(BONUS + "btnAutoCollect");
    WatchAd();
    EXPECT_EQ(autos.count, 1);
    EXPECT_TRUE(FactoryMgr::Instance().AutoCollect);

    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 4000);
    Run(0.5);
    // Noted again so that the coin payment is measured by itself.
    before = Cash();
    Tap(BONUS + "btnCollect");
    WatchAd();
    EXPECT_EQ(Cash(), before + 4000);
    // One message each from the first two bonuses makes 2, so the coin bonus posted neither.
    EXPECT_EQ(boosts.count + autos.count, 2);
}

}  // namespace
