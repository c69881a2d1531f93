// The bundle's start-up component and its settings record.
#include <gtest/gtest.h>

#include <fstream>

#include "SdkFixture.h"
#include "sdk/SocialMgr.h"
#include "sdk/VantoSDKBundleBehaviour.h"
#include "sdk/VantoSDKTime.h"

namespace {

using namespace sdktest;
using VantoGames::SDKBundleSettings;
using VantoGames::VantoSDKBundleBehaviour;

class BundleStartTest : public SdkTest {
protected:
    // The component does its start-up work while it is being added, so callers can check Started()
    // without running a frame. Settings must therefore be in place before this call.
    VantoSDKBundleBehaviour* StartBundle(const std::string& name = "VantoSDKBundle") {
        return engine::Scene::Current().CreateRoot(name)->AddComponent<VantoSDKBundleBehaviour>();
    }
    // Compares whole lines, since "Initializing Analytics" is also the beginning of "Initializing
    // AnalyticsManager". Gives the first match, or SIZE_MAX when there is none.
    static std::size_t IndexOf(const engine::LogCapture& log, const std::string& text) {
        for (std::size_t i = 0; i < log.Lines().size(); ++i)
            if (log.Lines()[i].text == text) return i;
        return SIZE_MAX;
    }
    // Looks at root objects only; a VantoSDKTime on a child would not be counted.
    int Counters() const {
        int n = 0;
        for (auto& root : engine::Scene::Current().Roots()) n += root->GetComponent<VantoGames::VantoSDKTime>() ? 1 : 0;
        return n;
    }
};

TEST_F(BundleStartTest, StartsAnalyticsThenAdsAndLogsInThatOrder) {
    engine::LogCapture log;
    VantoSDKBundleBehaviour* bundle = StartBundle();
    ASSERT_TRUE(bundle->Started());
    std::vector<std::string> expected = {" SDKBundle/VantoSDKBundle: Initializing analytics service FakeAnalytics",
                                         " SDKBundle/VantoSDKBundle: Initializing AnalyticsManager",
                                         " SDKBundle/VantoSDKBundle: Initializing Analytics",
                                         " SDKBundle/AdsHandler: 【Ads Initialized】",
                                         " SDKBundle/VantoSDKBundle: Initializing Ad"};
    std::size_t last = 0;
    for (auto& line : expected) {
        std::size_t at = IndexOf(log, line);
        // Has to stop the test: SIZE_MAX is greater than any real index, so the order check below
        // would accept a missing line.
        ASSERT_NE(at, SIZE_MAX) << line;
        EXPECT_GE(at, last) << line;
        last = at;
    }
    EXPECT_EQ(analytics->initCalls, 1);
    // Only the start of the social SDK has been requested so far; it stays unfinished until the
    // test calls Complete().
    EXPECT_EQ(social->initCalls, 1);
    EXPECT_TRUE(VantoGames::AdManager::Instance().IsInitialized());
    EXPECT_EQ(analytics->revenueListeners, 3);
    EXPECT_EQ(Counters(), 1);
    // The social SDK's line follows when its start completes.
    social->Complete();
    EXPECT_TRUE(log.Contains(" SDKBundle/VantoSDKBundle: Social SDK initialized"));
}

TEST_F(BundleStartTest, AdsStayOffWhenTheSettingsSaySoAndTheLogLevelApplies) {
    auto s = ShippedSettings();
    s.enableAds = false;
    // Replaces the settings before the component exists, because it reads them while it is being
    // added.
    SDKBundle::SetSettingsForTests(s);
    engine::LogCapture log;
    engine::Scene::Current().CreateRoot("VantoSDKBundle")->AddComponent<VantoSDKBundleBehaviour>(
        VantoGames::VantoLogLevel::WARNING);
    EXPECT_FALSE(VantoGames::AdManager::Exists());
    EXPECT_FALSE(log.Contains("Initializing Ad"));  // an ordinary line, below WARNING
    // The time counter runs with ads switched off as well.
    EXPECT_EQ(Counters(), 1);
}

// Each case has its own block, so that its log capture sees only its own lines. The checks at the
// end cover both cases together.
TEST_F(BundleStartTest, NothingStartsOffTheRootOrWithoutSettings) {
    {
        engine::LogCapture log;
        // Has the usual name but sits under another object, which is enough for the component to
        // refuse to start.
        auto* child = engine::Scene::Current().CreateRoot("Game")->AddChild("VantoSDKBundle");
        EXPECT_FALSE(child->AddComponent<VantoSDKBundleBehaviour>()->Started());
        EXPECT_TRUE(log.Contains(VantoSDKBundleBehaviour::NOT_AT_ROOT_ERROR));
    }
    {
        TempDir emptyAssets;
        // The root now points at an empty folder, so the settings record cannot be found.
        engine::Resources::SetRoot(emptyAssets.Path());
        engine::LogCapture log;
        EXPECT_FALSE(StartBundle()->Started());
        EXPECT_TRUE(log.Contains("Can't find VantoSDKBundle Settings file."));
    }
    EXPECT_EQ(analytics->initCalls, 0);
    EXPECT_EQ(social->initCalls, 0);
    EXPECT_FALSE(VantoGames::AdManager::Exists());
    EXPECT_EQ(Counters(), 0);
}

TEST_F(BundleStartTest, ASecondBundleRemovesItselfAndStartsNothingTwice) {
    VantoSDKBundleBehaviour* first = StartBundle();
    StartBundle("VantoSDKBundle (later scene)");
    // The duplicate is looked for only after a frame has run, which gives its removal time to take
    // effect.
    Frames(1);
    EXPECT_EQ(engine::Scene::Current().FindRoot("VantoSDKBundle (later scene)"), nullptr);
    EXPECT_EQ(VantoSDKBundleBehaviour::Instance(), first);
    EXPECT_EQ(analytics->initCalls, 1);
    EXPECT_EQ(social->initCalls, 1);
    EXPECT_EQ(Counters(), 1);
    // Shows that the minute count was also started once and not again by the second bundle.
    EXPECT_EQ(analytics->Count("minutes:0"), 1);
}

TEST_F(BundleStartTest, ComingBackToTheGameTellsTheSocialSdk) {
    StartBundle();
    social->Complete();
    // Completing the start counts as the first activation, before the focus has changed at all.
    EXPECT_EQ(social->activations, 1);
    // Losing the focus adds nothing; only getting it back does, which brings the count to 2.
    host.Focus(false);
    EXPECT_EQ(social->activations, 1);
    host.Focus(true);
    EXPECT_EQ(social->activations, 2);
}

TEST_F(BundleStartTest, TheFrameRateTextIsRefreshedEveryHalfSecondWhenEnabled) {
    auto s = ShippedSettings();
    s.enableFPS = true;
    SDKBundle::SetSettingsForTests(s);
    VantoSDKBundleBehaviour* bundle = StartBundle();
    // 20 frames are 0.33 s, short of the first half second, so the text is still empty. With 12
    // more it is 0.53 s, and the text shows the rate of 1/60 s frames.
    Frames(20);
    EXPECT_TRUE(bundle->ShowsFps());
    EXPECT_EQ(bundle->FpsText(), "");
    Frames(12);
    EXPECT_EQ(bundle->FpsText(), "FPS: 60.0");
}

TEST_F(BundleStartTest, TheShippedSettingsEnableAdsWithUnitIdsAndNoSecrets) {
    std::string error;
    std::vector<std::string> warnings;
    auto text = engine::Resources::LoadText(SDKBundleSettings::RESOURCE);
    ASSERT_TRUE(text);
    auto s = SDKBundleSettings::Parse(*text, error, warnings);
    ASSERT_TRUE(s) << error;
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_TRUE(s->enableAds);
    EXPECT_GT(s->interstitialIntervalTime, 0);
    EXPECT_FALSE(s->androidRewardAdUnitID.empty());
    EXPECT_FALSE(s->androidInterstitialAdUnitID.empty());
    EXPECT_FALSE(s->androidBannerAdUnitID.empty());
    EXPECT_TRUE(s->analyticsAndroidSecretKey.empty());
    EXPECT_TRUE(s->analyticsIosSecretKey.empty());
}

// A field of the wrong type does not reject the record. It keeps its default and adds a warning,
// while good fields beside it, such as the interval of 45 and the fail message, are still taken.
TEST_F(BundleStartTest, BadSettingsFieldsKeepTheirDefaultsAndSayWhy) {
    std::string error;
    std::vector<std::string> warnings;
    auto s = SDKBundleSettings::Parse(
        R"({"enableAds": "yes", "interstitialIntervalTime": 45, "androidRewardAdUnitID": 7,
            "analyticsAndroidSecretKey": "s3cr3t-value", "localAds": {"fill": 3, "latency": "slow", "failMessage": "Nope"}})",
        error, warnings);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->enableAds);
    EXPECT_EQ(s->interstitialIntervalTime, 45);
    EXPECT_EQ(s->androidRewardAdUnitID, "");
    EXPECT_EQ(s->localAds.failMessage, "Nope");
    // Compared with a default-constructed LocalAdConfig and not with literal numbers, so the test
    // holds when those defaults change.
    EXPECT_EQ(s->localAds.fill, services::LocalAdConfig{}.fill);
    EXPECT_EQ(s->localAds.latencySeconds, services::LocalAdConfig{}.latencySeconds);
    // Four fields fall back to their defaults: enableAds, androidRewardAdUnitID, fill and latency.
    // The record gives one warning more than that.
    EXPECT_EQ(warnings.size(), 5u);
    // A warning may name the key, but its text must not contain the key's value.
    for (auto& w : warnings) EXPECT_EQ(w.find("s3cr3t-value"), std::string::npos) << w;

    // Broken JSON, valid JSON that is not an object, and empty text: each rejects the whole
    // record, where a single bad field does not.
    for (const char* bad : {"{ not json", "[1, 2]", ""}) {
        warnings.clear();
        EXPECT_FALSE(SDKBundleSettings::Parse(bad, error, warnings)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(BundleStartTest, AnUnreadableSettingsFileIsNamedAndTheBundleStaysOff) {
    TempDir assets;
    std::filesystem::create_directories(assets.Path() / "SDKBundle");
    // The text sets enableAds to true and then breaks off. IsEnableAds() still answers false
    // below, so nothing is taken from a record that fails to parse.
    std::ofstream(assets.Path() / "SDKBundle" / "Settings.json") << "{\"enableAds\": true,";
    engine::Resources::SetRoot(assets.Path());
    engine::LogCapture log;
    EXPECT_FALSE(StartBundle()->Started());
    // Two lines are logged: this one with the path and the reason, then the general one that is
    // also logged when the file is absent.
    EXPECT_TRUE(log.Contains("The settings record SDKBundle/Settings cannot be read: not valid JSON"));
    EXPECT_TRUE(log.Contains("Can't find VantoSDKBundle Settings file."));
    // The getters still answer, with the record's defaults.
    EXPECT_FALSE(SDKBundle::IsEnableAds());
    EXPECT_EQ(SDKBundle::GetRewardUnitID(), "");
}

}  // namespace
