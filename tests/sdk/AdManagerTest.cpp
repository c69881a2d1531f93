// Rewarded ads for placements, interstitial pacing, the "not loaded" throttle and the
// installation's ad counts.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "core/LocalSave.h"
#include "sdk/RewardedAdStep.h"
#include "sdk/SocialMgr.h"

namespace {

using namespace sdktest;

class AdManagerTest : public SdkTest {
protected:
    void RewardReady() {
        network->rewarded->loaded = true;
    }
    void InterReady() { network->inter->loaded = true; }
    int done = 0, failed = 0;
    // The callbacks count calls in the fixture, so a test can tell a payment from a failure, and
    // from an ad that ended with neither.
    VantoGames::AdManager::CallBack Done() {
        return [this] { ++done; };
    }
    VantoGames::AdManager::CallBack Failed() {
        return [this] { ++failed; };
    }
};

TEST_F(AdManagerTest, RewardPaysOnceATenthOfASecondAfterTheRewardAndResetsInterstitialPacing) {
    StartAds();
    Frames(1);
    EXPECT_TRUE(Ads().IsReadyInterTime());
    RewardReady();
    ASSERT_TRUE(Ads().IsRewardADReady());
    // Remembers how many events start-up produced, so the list compared below begins with the
    // button press.
    std::size_t first = analytics->events.size();
    Ads().ShowRewardAD("fly", Done(), Failed());
    EXPECT_TRUE(Ads().IsPlayingAD());
    EXPECT_EQ(Ads().AdName(), "fly");
    EXPECT_EQ(network->rewarded->shows, 1);
    network->rewarded->events.opening();
    network->rewarded->events.userEarnedReward();
    // The order is part of the check: click, shown, count, done. The count stands before the two
    // Done events.
    EXPECT_EQ(EventsFrom(first),
              (std::vector<std::string>{"ad_fly_Reward_BtnClick", "ad_fly_Reward_Showed", "ad_Total_Reward_Showed",
                                        "ad-event:rv:ad_Total_Reward_Showed:FakeNet", "ad_Reward_Count_1",
                                        "ad_fly_Reward_Done", "ad_Total_Reward_Done"}));
    EXPECT_EQ(Ads().RewardAdCount(), 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT", 0), 1);
    network->rewarded->events.closed();
    EXPECT_FALSE(Ads().IsPlayingAD());
    // At 60 frames a second, five frames are 0.083 s and still under the tenth of a second; the
    // two after them make 0.117 s, and by then the payment has been made exactly once.
    Frames(5);  // 0.083 s
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    // It was ready before the ad, so the rewarded ad has started the waiting time for
    // interstitials again.
    EXPECT_FALSE(Ads().IsReadyInterTime());
    Seconds(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    // A second reward report for the same ad pays nothing more.
    network->rewarded->events.userEarnedReward();
    Seconds(0.2);
    EXPECT_EQ(done, 1);
}

TEST_F(AdManagerTest, ClosingWithoutRewardOrFailingToShowNeverPays) {
    StartAds();
    RewardReady();
    Ads().ShowRewardAD("Offline", Done(), Failed());
    network->rewarded->events.closed();
    Seconds(0.5);
    // The sum of both counters is checked because closing early is neither a reward nor a failure:
    // no callback may run.
    EXPECT_EQ(done + failed, 0);
    EXPECT_FALSE(Ads().IsPlayingAD());

    RewardReady();
    Ads().ShowRewardAD("Prestige", Done(), Failed());
    network->rewarded->events.failedToShow("Internal error");
    // The failure callback runs inside the event, without a frame in between, unlike the delayed
    // payment.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(analytics->Has("ad_Prestige_Reward_FailedShow"));
    // An ad that never opened must not count as playing (the ad-free minutes stop then).
    EXPECT_FALSE(Ads().IsPlayingAD());
    Seconds(0.5);
    EXPECT_EQ(done, 0);
    // Callbacks may be left out.
    RewardReady();
    Ads().ShowRewardAD("Spin");
    network->rewarded->events.userEarnedReward();
    Seconds(0.2);
    // Three ads were asked for in this test, but the count is 1: the one closed early and the one
    // that failed to show are not counted.
    EXPECT_EQ(Ads().RewardAdCount(), 1);
}

TEST_F(AdManagerTest, ClosingARewardedAdEarlySaysSoForEveryPlacementAndAFullViewSaysNothing) {
    std::vector<std::string> tips;
    // The hook is global and refers to the local list, so it is replaced by an empty one at the
    // end of the test.
    VantoGames::SetShowTipHook([&](const std::string& t) { tips.push_back(t); });
    StartAds();
    namespace P = VantoGames::AdPlacement;
    for (const std::string& placement : {P::SkipUnlockTime, P::Fly, P::Offline, P::Prestige, P::Spin, P::TipGift,
                                         P::FreeUpgrade}) {
        tips.clear();
        // Each round marks an ad as loaded again, so that every placement gets an ad of its own.
        RewardReady();
        ASSERT_TRUE(VantoGames::TryShowRewardAD(placement, Done(), Failed()));
        network->rewarded->events.closed();
        EXPECT_EQ(tips, std::vector<std::string>{"Ad closed early: no reward"}) << placement;
        // A late reward report for the closed ad pays nothing.
        network->rewarded->events.userEarnedReward();
        Seconds(0.2);
        // The counter is not reset between rounds, so a payment for an earlier placement would
        // also show up here.
        EXPECT_EQ(done, 0) << placement;
    }
    tips.clear();
    RewardReady();
    ASSERT_TRUE(VantoGames::TryShowRewardAD(P::Fly, Done(), Failed()));
    // Here the reward arrives before the close, so the close is a normal end: one payment and no
    // tip.
    network->rewarded->events.userEarnedReward();
    network->rewarded->events.closed();
    Seconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tips.empty());
    VantoGames::SetShowTipHook({});
}

TEST_F(AdManagerTest, InterstitialsAreAtLeastOneIntervalApartCountedFromTheClose) {
    StartAds(60);
    Frames(1);
    InterReady();
    Ads().ShowInterstitialAD();  // allowed right after start
    EXPECT_EQ(network->inter->shows, 1);
    EXPECT_TRUE(Ads().IsPlayingAD());
    EXPECT_EQ(Ads().InterstitialAdCount(), 1);
    Seconds(20);
    network->inter->events.closed();
    EXPECT_FALSE(Ads().IsPlayingAD());
    // An ad is ready again before the next request, so the refusal 30 s after the close comes from
    // the pacing and not from a missing ad. The further 30.1 s make 60.1 s since the close, just
    // over the interval of 60.
    InterReady();
    Seconds(30);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->inter->shows, 1);
    Seconds(30.1);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->inter->shows, 2);
    EXPECT_TRUE(analytics->Has("ad_Interstitial_Count_1"));
}

TEST_F(AdManagerTest, AnInterstitialThatFailsToShowStopsPlayingAndIsReplaced) {
    StartAds();
    Frames(1);
    InterReady();
    Ads().ShowInterstitialAD();
    // The number of loads is noted before the failure, so the check below sees exactly one
    // replacement request within 2.1 s.
    int loads = network->inter->loads;
    network->inter->events.failedToShow("Ad expired");
    EXPECT_FALSE(Ads().IsPlayingAD());
    EXPECT_TRUE(analytics->Has("ad_Total_Interstitial_FailedShow:Ad expired"));
    Seconds(2.1);
    EXPECT_EQ(network->inter->loads, loads + 1);
}

TEST_F(AdManagerTest, NotLoadedIsReportedAtMostOnceEveryFiveSecondsPerKind) {
    StartAds();
    Frames(1);
    // Ten presses a second for 12 s on a rewarded button, and an interstitial asked for
    // as often, while nothing is loaded.
    for (int press = 0; press < 120; ++press) {
        Ads().ShowRewardAD("Spin", Done(), Failed());
        Ads().ShowInterstitialAD();
        // Six frames are a tenth of a second, so 120 presses last 12 s. Reports at about 0, 5 and
        // 10 s make three of each kind, while the clicks are not held back and all 120 are
        // counted.
        Frames(6);
    }
    EXPECT_EQ(analytics->Count("ad_Spin_Reward_BtnClick"), 120);
    EXPECT_EQ(analytics->Count("ad_Total_Reward_Not_Load"), 3);
    EXPECT_EQ(analytics->Count("ad_Spin_Reward_Not_Load"), 3);
    EXPECT_EQ(analytics->Count("ad_Total_Interstitial_Not_Load"), 3);
    EXPECT_EQ(done + failed, 0);
    EXPECT_EQ(network->rewarded->shows + network->inter->shows, 0);
}

TEST_F(AdManagerTest, TheFirstFifthAndTenthAdOfAKindAreReportedOnAllThreeChannels) {
    StartAds();
    // Eleven steps pass the values 1, 5 and 10 and end on one that is not reported. The saved
    // count must still be 11, so saving does not depend on reporting.
    for (int n = 1; n <= 11; ++n) Ads().SetRewardAdCount(n);
    Ads().SetInterstitialAdCount(5);
    std::vector<std::string> counts;
    for (auto& e : analytics->events)
        if (e.rfind("ad_Reward_Count_", 0) == 0 || e.rfind("ad_Interstitial_Count_", 0) == 0) counts.push_back(e);
    EXPECT_EQ(counts, (std::vector<std::string>{"ad_Reward_Count_1", "ad_Reward_Count_5", "ad_Reward_Count_10",
                                                "ad_Interstitial_Count_5"}));
    // The social SDK is not up yet, so they wait for it in order.
    EXPECT_EQ(VantoGames::SocialMgr::Instance().storedEvent,
              (std::vector<std::string>{"ad_Reward_Count_1", "ad_Reward_Count_5", "ad_Reward_Count_10",
                                        "ad_Interstitial_Count_5"}));
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT", 0), 11);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT", 0), 5);
}

TEST_F(AdManagerTest, CountsSurviveARestartWithoutBeingReportedAgain) {
    // Both values are ones that would be reported if reached by counting. Loading them at start
    // must not go the same way, or each restart would send them again.
    LocalSave::SetInt("PLAYER_AD_COUNT", 5);
    LocalSave::SetInt("PLAYER_INTERSTITIAL_AD_COUNT", 1);
    StartAds();
    EXPECT_EQ(Ads().RewardAdCount(), 5);
    EXPECT_EQ(Ads().InterstitialAdCount(), 1);
    EXPECT_FALSE(analytics->Has("ad_Reward_Count_5"));
    EXPECT_FALSE(analytics->Has("ad_Interstitial_Count_1"));
}

TEST_F(AdManagerTest, TheRewardedStepShowsTheTipWhenNoAdIsReady) {
    std::vector<std::string> tips;
    VantoGames::SetShowTipHook([&](const std::string& t) { tips.push_back(t); });
    // Before the ad manager ever started, and after, with nothing loaded.
    EXPECT_FALSE(VantoGames::TryShowRewardAD(VantoGames::AdPlacement::TipGift, Done()));
    StartAds();
    EXPECT_FALSE(VantoGames::TryShowRewardAD(VantoGames::AdPlacement::TipGift, Done()));
    // Two entries, one for each refused attempt: the step gives the same tip whether the ad
    // manager has not started or has nothing loaded.
    EXPECT_EQ(tips, (std::vector<std::string>{"Please wait, AD not ready", "Please wait, AD not ready"}));
    RewardReady();
    EXPECT_TRUE(VantoGames::TryShowRewardAD(VantoGames::AdPlacement::TipGift, Done()));
    EXPECT_TRUE(analytics->Has("ad_TipGift_Reward_Showed"));
    // Without a window the tip is logged.
    VantoGames::SetShowTipHook({});
    // With the hook removed, the same call must still leave a trace, so the log is captured in its
    // place.
    engine::LogCapture log;
    VantoGames::ShowTip(VantoGames::AD_NOT_READY_TIP);
    EXPECT_TRUE(log.Contains("Please wait, AD not ready"));
}

}  // namespace
