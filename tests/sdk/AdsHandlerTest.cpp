// Load pacing and the relay of the network's events.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/AdWaits.h"
#include "sdk/VantoLog.h"

namespace {

using namespace sdktest;
using VantoGames::RequestType;
using VantoGames::WaitRequest;

// The first failure adds nothing and the nth adds 2^(n-2) seconds, so the sixth adds 16 and the
// total is 31. No frame runs here, so the differences can be compared exactly.
TEST(WaitRequestTest, ConsecutiveFailuresBackOffByPowersOfTwoUntilCleared) {
    WaitRequest w(RequestType::Reward);
    std::vector<float> added;
    for (int i = 0; i < 6; ++i) {
        float before = w.WaitTime();
        w.AddFailTime();
        added.push_back(w.WaitTime() - before);
    }
    EXPECT_EQ(added, (std::vector<float>{0, 1, 2, 4, 8, 16}));
    EXPECT_FALSE(w.IsReadyRequest());
    // Clears the standing wait as well as the failure count; clearing only one would leave either
    // a delay or a doubled next step.
    w.RemoveFailTime();
    EXPECT_TRUE(w.IsReadyRequest());
    EXPECT_EQ(w.RequestCount, 0);
    w.AddFailTime();
    EXPECT_EQ(w.WaitTime(), 0);  // the count starts over
}

class AdsHandlerTest : public SdkTest {};

TEST_F(AdsHandlerTest, EachRequestHoldsTheOtherKindsBackOneSecond) {
    StartAds();
    // The SDK is ready: the interstitial asks at once, the rewarded ad one second later.
    EXPECT_EQ(network->inter->loads, 1);
    EXPECT_EQ(network->rewarded->loads, 0);
    // Pending means asked for but not yet started. The interstitial load has already started, so
    // it is no longer pending.
    EXPECT_TRUE(Handler().IsLoadPending(RequestType::Reward));
    EXPECT_FALSE(Handler().IsLoadPending(RequestType::Inter));
    // The two waits put the rewarded request between 0.95 and 1.05 s.
    Seconds(0.95);
    EXPECT_EQ(network->rewarded->loads, 0);
    Seconds(0.1);
    EXPECT_EQ(network->rewarded->loads, 1);
    // The rewarded request went out at about 1 s and in turn holds the interstitial back; a few
    // frames of that second have already passed, hence the tolerance.
    EXPECT_NEAR(Handler().GetWaitRequest(RequestType::Inter).WaitTime(), 1.0, 0.05);
    // The banner loads only when asked for.
    EXPECT_EQ(network->banner->loads, 0);
    EXPECT_EQ(analytics->Count("ad_Total_Interstitial_Request"), 1);
    EXPECT_EQ(analytics->Count("ad_Total_Reward_Request"), 1);
}

TEST_F(AdsHandlerTest, FailedLoadsRetryWithGrowingBackOffAndASuccessClearsIt) {
    StartAds();
    // Just past the second that the first interstitial request holds the rewarded one back.
    Seconds(1.05);
    FakeAd& rv = *network->rewarded;
    network->inter->FinishLoad(true);  // no more interstitial requests from here on
    // Held by reference, so the checks below read the live wait and not a copy from this moment.
    auto& wait = Handler().GetWaitRequest(RequestType::Reward);
    ASSERT_EQ(rv.loads, 1);

    // Each failure that comes after the previous back-off has run out is retried at once;
    // the back-off it leaves is 0, 1, 2, 4 s.
    float expected[] = {0, 1, 2, 4};
    for (int i = 0; i < 4; ++i) {
        rv.FinishLoad(false, "timeout");
        EXPECT_EQ(rv.loads, 2 + i) << "failure " << i + 1;
        EXPECT_NEAR(wait.WaitTime(), expected[i], 0.05) << "failure " << i + 1;
        // Lets each back-off run out before the next failure. The last one is left standing, so
        // that the failure after the loop meets the full 4 s.
        if (i < 3) Seconds(expected[i] + 0.05);
    }
    // A failure while the 4 s still stand waits for them and for the new 8 s.
    rv.FinishLoad(false, "timeout");
    EXPECT_EQ(rv.loads, 5);
    EXPECT_TRUE(Handler().IsLoadPending(RequestType::Reward));
    // The waits add up to 4 + 8 = 12 s: nothing may load at 11.8 s, and the retry has gone out by
    // 12.1 s.
    Seconds(11.8);
    EXPECT_EQ(rv.loads, 5);
    Seconds(0.3);
    EXPECT_EQ(rv.loads, 6);

    rv.FinishLoad(true);
    EXPECT_EQ(wait.RequestCount, 0);
    EXPECT_TRUE(wait.IsReadyRequest());
    // Four failures in the loop and one after it.
    EXPECT_EQ(analytics->Count("ad_Total_Reward_LoadFailed:timeout"), 5);
    EXPECT_EQ(analytics->Count("ad_Total_Reward_Loaded"), 1);
}

// Start-up has already asked for a rewarded load that waits for its turn. The three calls here
// join that request, so one load results.
TEST_F(AdsHandlerTest, APendingLoadIsNotStartedTwice) {
    StartAds();
    Handler().LoadRewardAD();
    Handler().LoadRewardAD();
    Handler().ShowRewardAD();  // nothing loaded: asks for a load, which is pending already
    Seconds(1.05);
    EXPECT_EQ(network->rewarded->loads, 1);
    EXPECT_EQ(network->rewarded->shows, 0);
}

TEST_F(AdsHandlerTest, RelaysEventsToHooksInTheOrderOfTheTable) {
    // The handler's "event received" lines checked at the end need the DEBUG level.
    VantoGames::VantoLog::Initialize(VantoGames::VantoLogLevel::DEBUG);
    StartAds();
    // Completes the load from start-up before the hooks are added and before the event index is
    // taken, so it appears in neither list.
    network->inter->FinishLoad(true);
    std::vector<std::string> seen;
    auto mark = [&](const std::string& what) {
        // Each entry stores how many analytics events existed when the hook ran, which fixes its
        // place among them. The name is captured by copy because the returned lambda outlives the
        // call to mark.
        return [&seen, what, this] {
            seen.push_back(what + "@" + std::to_string(analytics->events.size()));
        };
    };
    Handler().OnInterLoadSucceedEvent.Add(mark("loaded"));
    Handler().OnInterShownEvent.Add(mark("shown"));
    Handler().OnInterCloseEvent.Add(mark("closed"));
    engine::LogCapture log;
    // "loaded" sees no new event yet, while "shown" sees three: Loaded, Showed and the ad-event.
    // "closed" sees the same three, so the request for the replacement comes after its hook.
    std::size_t first = analytics->events.size();
    network->inter->FinishLoad(true);
    network->inter->events.opening();
    network->inter->events.closed();
    // The hook of a load runs before its analytics event; that of an opening after.
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded@" + std::to_string(first),
                                              "shown@" + std::to_string(first + 3),
                                              "closed@" + std::to_string(first + 3)}));
    EXPECT_EQ(EventsFrom(first), (std::vector<std::string>{"ad_Total_Interstitial_Loaded",
                                                           "ad_Total_Interstitial_Showed",
                                                           "ad-event:inter:ad_Total_Interstitial_Showed:FakeNet",
                                                           "ad_Total_Interstitial_Request"}));
    EXPECT_TRUE(log.Contains(" SDKBundle/AdsHandler: 【HandleOnAdLoaded event received"));
    EXPECT_TRUE(log.Contains(" SDKBundle/AdsHandler: 【HandleAdClosed event received"));
    EXPECT_EQ(network->inter->loads, 2);  // a closed interstitial is replaced
}

TEST_F(AdsHandlerTest, BannerAskedForBeforeItLoadedShowsOnceLoaded) {
    StartAds();
    Seconds(1.05);
    int shown = 0;
    Handler().OnBannerShownEvent.Add([&] { ++shown; });
    // The rewarded request at about 1 s holds the banner back too, so its load starts only within
    // the next 1.05 s.
    Ads().ShowBannerAD();
    Seconds(1.05);
    ASSERT_EQ(network->banner->loads, 1);
    EXPECT_EQ(network->banner->shows, 0);
    network->banner->events.loaded();
    // The show happens inside the loaded event; no frame is needed and nobody has to ask again.
    EXPECT_EQ(network->banner->shows, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Ads().IsBannerADReady());
    EXPECT_TRUE(analytics->Has("ad_Total_Banner_Loaded"));
    EXPECT_FALSE(analytics->Has("ad_Total_Banner_Request"));  // banners report no requests
    Ads().HideBannerAD();
    EXPECT_EQ(network->banner->hides, 1);
    // A hidden banner no longer counts as ready, although it had loaded.
    EXPECT_FALSE(Ads().IsBannerADReady());
}

TEST_F(AdsHandlerTest, NetworkErrorTextsAreAppendedToTheEventNames) {
    StartAds();
    Seconds(1.05);
    network->inter->FinishLoad(false, "Network error 3");
    network->rewarded->FinishLoad(true);
    // Shown on the fake directly, past the manager, so no placement is involved; the Total event
    // with the error text comes from the handler alone.
    network->rewarded->Show();
    network->rewarded->events.failedToShow("Ad expired");
    Ads().ShowBannerAD();
    // Gives the banner's request time to get its turn behind the other kinds.
    Seconds(2.1);
    network->banner->events.failedToLoad("No fill");
    EXPECT_TRUE(analytics->Has("ad_Total_Interstitial_LoadFailed:Network error 3"));
    EXPECT_TRUE(analytics->Has("ad_Total_Reward_FailedShow:Ad expired"));
    EXPECT_TRUE(analytics->Has("ad_Total_Banner_LoadFailed:No fill"));
}

}  // namespace
