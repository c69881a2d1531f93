// The local stand-ins: the test ad network, the event files and the --ads overrides.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SdkFixture.h"
#include "core/LookRandom.h"
#include "core/Random.h"
#include "sdk/JsonLinesFile.h"
#include "sdk/LocalAdNetwork.h"
#include "sdk/LocalAnalyticsService.h"
#include "sdk/LocalServices.h"
#include "sdk/LocalSocialSdk.h"
#include "sdk/RewardedAdStep.h"
#include "sdk/VantoSDKBundleBehaviour.h"

namespace {

using namespace sdktest;
namespace fs = std::filesystem;

std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Names keep their file order. Each line must have a "kind", because operator[] on a const JSON
// object may not be used with a missing key; "name" is read only on matching lines.
std::vector<std::string> Names(const std::vector<nlohmann::json>& lines, const std::string& kind) {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (l["kind"] == kind) out.push_back(l["name"]);
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

class LocalServicesTest : public SdkTest {
protected:
    // The bundle on the local stand-ins, writing into a temporary save folder.
    void StartLocal(const std::string& adsOverride) {
        std::string error;
        // The services are installed before the bundle that will use them is created. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(services::InstallLocalServices({save.Path(), adsOverride}, error)) << error;
        engine::Scene::Current().CreateRoot("VantoSDKBundle")->AddComponent<VantoGames::VantoSDKBundleBehaviour>();
    }
    TempDir save;
};

TEST_F(LocalServicesTest, ARewardedAdOnTheLocalNetworkPaysAfterItsCountdownAndTheDelay) {
    StartLocal("fill=1,latency=1,rewarded-duration=3");
    int paid = 0;
    Seconds(2.5);  // the SDK starts next frame; the rewarded ad asks after 1 s and loads 1 s later
    ASSERT_TRUE(Ads().IsRewardADReady());
    ASSERT_TRUE(VantoGames::TryShowRewardAD("fly", [&] { ++paid; }));
    // Showing the ad uses it up at once, before its countdown has ended.
    EXPECT_FALSE(Ads().IsRewardADReady());
    // The 3 s countdown ends within this step, and the payment is due at about 3.1 s. The next
    // step reaches 3.15 s, so the two checks fall on either side of it.
    Seconds(3.05);
    EXPECT_EQ(paid, 0);  // the reward came just now; the payment waits 0.1 s
    EXPECT_FALSE(Ads().IsPlayingAD());
    Seconds(0.1);
    EXPECT_EQ(paid, 1);

    auto lines = ReadLines(save.Path() / "analytics.jsonl");
    auto design = Names(lines, "design");
    for (const char* e : {"minutes:0", "minutes_noAD:0", "ad_Total_Interstitial_Request", "ad_Total_Reward_Request",
                          "ad_Total_Reward_Loaded", "ad_fly_Reward_BtnClick", "ad_fly_Reward_Showed",
                          "ad_Total_Reward_Showed", "ad_Reward_Count_1", "ad_fly_Reward_Done", "ad_Total_Reward_Done"})
        EXPECT_TRUE(Has(design, e)) << e;
    // The design events above are only searched for, but this list must match exactly: of all the
    // steps of the ad, the total "Showed" is the one also written as an "ad" line.
    EXPECT_EQ(Names(lines, "ad"), std::vector<std::string>{"ad_Total_Reward_Showed"});
    EXPECT_EQ(Names(lines, "session"), std::vector<std::string>{"start"});
    EXPECT_TRUE(Has(Names(lines, "ad_revenue"), "local-test-rewarded"));
    EXPECT_EQ(lines.front()["kind"], "session");
    EXPECT_TRUE(lines.front()["time"].get<std::string>().find('T') != std::string::npos);

    auto social = ReadLines(save.Path() / "social.jsonl");
    // The same event name was found among the analytics design events, so it goes to both files.
    EXPECT_TRUE(Has(Names(social, "app_event"), "ad_Reward_Count_1"));
    EXPECT_FALSE(Names(social, "activate_app").empty());
}

TEST_F(LocalServicesTest, WithAdsOffNothingLoadsAndTheButtonShowsTheTip) {
    StartLocal("off");
    std::vector<std::string> tips;
    VantoGames::SetShowTipHook([&](const std::string& t) { tips.push_back(t); });
    // With a latency of 1 s an ad is ready after about 2 s, so 30 s rules out that the check
    // simply came too early.
    Seconds(30);
    EXPECT_FALSE(Ads().IsRewardADReady());
    EXPECT_FALSE(VantoGames::TryShowRewardAD("Spin", [] { FAIL() << "paid without an ad"; }));
    EXPECT_EQ(tips, std::vector<std::string>{"Please wait, AD not ready"});
    auto design = Names(ReadLines(save.Path() / "analytics.jsonl"), "design");
    // The reason for the failure is appended to the event name after a colon.
    EXPECT_TRUE(Has(design, "ad_Total_Reward_LoadFailed:Ads are switched off"));
    EXPECT_FALSE(Has(design, "ad_Total_Reward_Loaded"));
    EXPECT_FALSE(Has(design, "ad_Total_Interstitial_Loaded"));
}

TEST_F(LocalServicesTest, LoadsFillAtTheConfiguredRateRepeatablyForASeed) {
    // Makes 200 loads for one seed and returns a letter for each: L for loaded, F for a failure
    // with the configured message, ? for a failure with another text.
    auto outcomes = [](std::uint64_t seed) {
        Random::Seed(seed);
        LookRandom::Seed(seed);  // a test ad's fill is drawn with the look's draws
        services::LocalAdConfig c;
        c.fill = 0.5;
        c.latencySeconds = 0;
        c.failMessage = "Nothing today";
        services::LocalAdNetwork net(c);
        auto ad = net.CreateInterstitialAd("unit");
        std::string seen;
        ad->events.loaded = [&] { seen += 'L'; };
        ad->events.failedToLoad = [&](const std::string& m) { seen += m == "Nothing today" ? 'F' : '?'; };
        engine::Host host{engine::HostConfig{}};
        for (int i = 0; i < 200; ++i) {
            ad->Load({});
            // On pass i the string holds i letters, so Load itself has added none and each earlier
            // load was answered exactly once, by its StepFrame.
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(i));  // answered in a later frame
            host.StepFrame(1.0 / 60);
        }
        return seen;
    };
    std::string a = outcomes(7), b = outcomes(7);
    EXPECT_EQ(a, b);
    auto fills = std::count(a.begin(), a.end(), 'L');
    // At a fill of 0.5, 200 loads average 100 fills with a standard deviation of about 7, so these
    // bounds lie more than four deviations away on either side.
    EXPECT_GT(fills, 70);
    EXPECT_LT(fills, 130);
    EXPECT_EQ(a.find('?'), std::string::npos);
}

TEST_F(LocalServicesTest, ClosingAnAdEarlyOnTheWindowSkipsTheReward) {
    // A presenter like the window's: the player closes the overlay before the end.
    struct ClosingPresenter : services::AdPresenter {
        services::AdPresentationEvents last;
        // Only stores the callbacks, so no countdown runs and the test decides what the player
        // does.
        void Present(const services::AdPresentation&, services::AdPresentationEvents e) override { last = e; }
        void ShowBanner(const std::string&, services::AdSize, services::AdPosition) override {}
        void HideBanner(const std::string&) override {}
    };
    auto p = std::make_unique<ClosingPresenter>();
    // Install takes ownership, so a plain pointer is kept to reach the stored callbacks later.
    ClosingPresenter* presenter = p.get();
    services::Install(std::move(p));
    StartLocal("fill=1,latency=0");
    Seconds(1.2);
    int paid = 0;
    ASSERT_TRUE(VantoGames::TryShowRewardAD("Offline", [&] { ++paid; }));
    // The ad opens and closes with no reward reported in between. The following second is well
    // beyond the 0.1 s payment delay, so a payment would have shown up.
    presenter->last.opened();
    presenter->last.closed();
    Seconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(Ads().IsPlayingAD());
}

TEST(LocalAdOverridesTest, ReadsOffOnAndSettingsAndRejectsMistakesWithoutChangingAnything) {
    services::LocalAdConfig c;
    std::string error;
    // Entries are split at commas, so the space inside "Try later" stays part of the value.
    ASSERT_TRUE(services::ApplyLocalAdOverrides("fill=0.8,latency=2.5,fail-message=Try later", c, error)) << error;
    EXPECT_EQ(c.fill, 0.8);
    EXPECT_EQ(c.latencySeconds, 2.5);
    EXPECT_EQ(c.failMessage, "Try later");
    ASSERT_TRUE(services::ApplyLocalAdOverrides("rewarded-duration=30,interstitial-duration=0", c, error));
    EXPECT_EQ(c.rewardedSeconds, 30);
    EXPECT_EQ(c.interstitialSeconds, 0);
    ASSERT_TRUE(services::ApplyLocalAdOverrides("off", c, error));
    EXPECT_FALSE(c.enabled);
    ASSERT_TRUE(services::ApplyLocalAdOverrides("on", c, error));
    EXPECT_TRUE(c.enabled);

    services::LocalAdConfig before = c;
    // The cases are a value out of range, text for a number, a negative, an empty value, an
    // unknown key, a key without a value and an empty entry. In the last one fill=0.5 is valid by
    // itself, yet fill must keep its earlier value: nothing is applied unless the whole text is
    // accepted.
    for (const char* bad : {"fill=1.5", "fill=x", "latency=-1", "latency=", "speed=3", "fill", "fill=0.5,,"}) {
        error.clear();
        EXPECT_FALSE(services::ApplyLocalAdOverrides(bad, c, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(c.fill, before.fill) << bad;
    }
}

TEST(JsonLinesFileTest, RotatesPastItsBoundKeepingOneOlderFile) {
    TempDir dir;
    fs::path file = dir.Path() / "events.jsonl";
    services::JsonLinesFile out(file, "test events", 300);
    // The padding alone comes to 40 * 20 = 800 bytes, more than two files of 300 can hold, so the
    // file rotates more than once and the oldest lines are lost.
    for (int i = 0; i < 40; ++i) out.Append({{"n", i}, {"pad", std::string(20, 'x')}});
    fs::path old = file;
    // The += operator appends to the file name without a separator, giving events.jsonl.1.
    old += ".1";
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LE(fs::file_size(file), 300u);
    EXPECT_LE(fs::file_size(old), 300u);
    auto recent = ReadLines(old), current = ReadLines(file);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["n"], 39);
    // The two files hold the newest lines without a gap.
    EXPECT_EQ(recent.back()["n"].get<int>() + 1, current.front()["n"].get<int>());
    EXPECT_FALSE(out.Dropping());
}

TEST(JsonLinesFileTest, AnUnwritableFileIsReportedOnceAndLaterLinesAreDropped) {
    TempDir dir;
    fs::create_directories(dir.Path() / "analytics.jsonl");  // a folder where the file should be
    // Two ways to fail: a folder occupies the file's name, or the parent folder does not exist.
    // The capture is made anew for each target and before the file object, so an error from its
    // constructor would count too.
    for (fs::path target : {dir.Path() / "analytics.jsonl", dir.Path() / "missing" / "analytics.jsonl"}) {
        engine::LogCapture log;
        services::JsonLinesFile out(target, "analytics events");
        for (int i = 0; i < 5; ++i) out.Append({{"n", i}});
        EXPECT_TRUE(out.Dropping());
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << target;
        EXPECT_TRUE(log.Contains(target.string()));
        EXPECT_TRUE(log.Contains("further analytics events are dropped"));
    }
}

// A link in the file's place is refused, not followed: nothing is appended to the file
// it points to, and no file is made where a dangling one points.
TEST(JsonLinesFileTest, ALinkInTheFilesPlaceIsNeverFollowed) {
    for (bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "a link to a file" : "a dangling link");
        TempDir dir, elsewhere;
        fs::path target = elsewhere.Path() / "precious.txt";
        // The temporary stream closes at the end of this statement, so the four bytes are on disk
        // before the link is made.
        if (targetExists) std::ofstream(target) << "keep";
        fs::create_symlink(target, dir.Path() / "analytics.jsonl");
        engine::LogCapture log;
        services::JsonLinesFile out(dir.Path() / "analytics.jsonl", "analytics events");
        out.Append({{"n", 1}});
        EXPECT_TRUE(out.Dropping());
        EXPECT_TRUE(log.Contains("it is a symbolic link"));
        // Four bytes is the length of "keep", so a larger size would mean the line was written
        // through the link.
        if (targetExists) EXPECT_EQ(fs::file_size(target), 4u);
        else EXPECT_FALSE(fs::exists(target));
    }
}

TEST(LocalAnalyticsServiceTest, WritesOneLinePerEventEvenForTextThatIsNotUtf8) {
    TempDir dir;
    {
        // The inner block destroys the service before its file is read back.
        services::LocalAnalyticsService a(dir.Path() / "analytics.jsonl");
        a.Initialize();
        a.NewDesignEvent("FloorUnlock:0012");
        // These two bytes are not valid UTF-8, which the JSON library's dump refuses with an
        // exception by default. The line must still be written and must parse again.
        a.NewDesignEvent("ad_Total_Reward_LoadFailed:\xff\xfe");
        a.NewProgressionEvent(services::ProgressionStatus::Complete, "L3", 120);
        a.NewAdEvent(services::AdAction::Show, services::AdType::Interstitial, "Net", "ad_Total_Interstitial_Showed");
    }
    auto lines = ReadLines(dir.Path() / "analytics.jsonl");
    // Initialize writes the first line, so the four events are at indexes 1 to 4.
    ASSERT_EQ(lines.size(), 5u);
    // The time is copied from the line itself, which leaves it out of the comparison, while any
    // other missing or extra key fails.
    EXPECT_EQ(lines[1], (nlohmann::json{{"time", lines[1]["time"]},
                                        {"kind", "design"},
                                        {"name", "FloorUnlock:0012"},
                                        {"parameters", nlohmann::json::object()}}));
    EXPECT_EQ(lines[3]["parameters"], (nlohmann::json{{"status", "complete"}, {"score", 120}}));
    EXPECT_EQ(lines[4]["parameters"]["adType"], "interstitial");
    EXPECT_EQ(lines[4]["parameters"]["network"], "Net");
}

}  // namespace
