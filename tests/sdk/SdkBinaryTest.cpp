// The game binary with the local ad network and the event files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// Starts the real game executable through RunGame and checks it from outside: the exit code, the
// two output streams and the files left in the save folder. DesignEvents reads the names of the
// design events from analytics.jsonl in file order and skips the other kinds. Each test that needs
// a save folder gets a temporary one, so stored play time and events carry over only between runs
// that are given the same folder.
std::vector<std::string> DesignEvents(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        if (j["kind"] == "design") out.push_back(j["name"]);
    }
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(SdkBinaryTest, AHeadlessRunWritesStartUpPlayTimeAndAdEvents) {
    TempDir save;
    RunResult r = RunGame("--headless --seconds 120 --ads fill=1 --save-dir " + save.Path().string());
    ASSERT_EQ(r.code, 0) << r.err;
    auto events = DesignEvents(save.Path() / "analytics.jsonl");
    // The second minute would complete only at the very end of the 120 s, so the list stops at
    // minute 1.
    for (const char* e : {"minutes:0", "minutes_noAD:0", "minutes:1", "minutes_noAD:1", "ad_Total_Interstitial_Request",
                          "ad_Total_Interstitial_Loaded", "ad_Total_Reward_Request", "ad_Total_Reward_Loaded"})
        EXPECT_TRUE(Has(events, e)) << e;
    EXPECT_NE(r.err.find(" SDKBundle/VantoSDKBundle: Initializing Ad"), std::string::npos);
    EXPECT_TRUE(fs::exists(save.Path() / "social.jsonl"));

    // The first start's events are not sent again by a later run.
    RunResult again = RunGame("--headless --seconds 1 --save-dir " + save.Path().string());
    ASSERT_EQ(again.code, 0) << again.err;
    auto after = DesignEvents(save.Path() / "analytics.jsonl");
    // A count of one proves two things: the second run found the stored play time and did not
    // report a first start again, and it added to the file instead of replacing it.
    EXPECT_EQ(std::count(after.begin(), after.end(), "minutes:0"), 1);
}

TEST(SdkBinaryTest, WithAdsOffNoAdEverLoads) {
    TempDir save;
    RunResult r = RunGame("--headless --seconds 20 --ads off --dump-state --save-dir " + save.Path().string());
    ASSERT_EQ(r.code, 0) << r.err;
    // The whole of standard output must parse as JSON, so with --dump-state nothing else may be
    // printed there; log lines go to the error stream.
    auto ads = nlohmann::json::parse(r.out)["ads"];
    // enabled stays true with --ads off: the switch acts on the local network, whose loads then
    // fail, and not on this field.
    EXPECT_EQ(ads["enabled"], true);
    EXPECT_EQ(ads["rewardReady"], false);
    EXPECT_EQ(ads["interstitialReady"], false);
    auto events = DesignEvents(save.Path() / "analytics.jsonl");
    EXPECT_TRUE(Has(events, "ad_Total_Reward_LoadFailed:Ads are switched off"));
    // The pattern does not match the expected _LoadFailed events, only a successful load.
    for (auto& e : events) EXPECT_EQ(e.find("_Loaded"), std::string::npos) << e;
}

TEST(SdkBinaryTest, ABadAdsValueIsAUsageError) {
    // 2 is a readable number outside the range, so this exercises the range check and not the
    // number parsing.
    RunResult r = RunGame("--headless --frames 1 --ads fill=2");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("fill must be a number from 0 to 1"), std::string::npos) << r.err;
}

TEST(SdkBinaryTest, AnUnwritableAnalyticsFileCostsOneErrorLineAndNothingElse) {
    TempDir save;
    // A folder with the file's name keeps the file from being opened for writing.
    fs::create_directories(save.Path() / "analytics.jsonl");
    RunResult r = RunGame("--headless --seconds 5 --save-dir " + save.Path().string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::size_t first = r.err.find("Cannot write analytics events");
    ASSERT_NE(first, std::string::npos) << r.err;
    // The search resumes one character after the first hit, so any second report would be found.
    EXPECT_EQ(r.err.find("Cannot write analytics events", first + 1), std::string::npos);
}

}  // namespace
