// The greetings of new floors played through the game binary, read back from the analytics
// log: the first floor of a factory never leads to an interstitial, every later one asks
// for one, and the ad manager's pacing decides whether it shows (one interval after the
// previous one closed).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

TEST(InterstitialScript, GreetingsAskForInterstitialsAndThePacingLetsThemThroughOneIntervalApart) {
    TempDir save;
    {
        // Rich, and the countdowns of the third and fourth floors ran out long ago.
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetString(SaveKeys::Gold, "1" + std::string(45, '0'));
        store.SetString(SaveKeys::FloorUnlockTime(3, 1), "1");
        store.SetString(SaveKeys::FloorUnlockTime(4, 1), "1");
        store.Commit();
        store.Close();
    }
    const std::string build = "tap Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade\nwait 0.5\n";
    const std::string ok = "tap Win_NewFloorWindow/Root/btnOK\n";
    auto greeted = [](int n) {
        return "expect Win_NewFloorWindow/Root/Model/toilet/toilet" + std::to_string(n) + " active\n";
    };
    std::ofstream(save.Path() / "ads.script") << "wait 1\n"
                                              << build << greeted(1) << ok << "wait 2\n"
                                              << build << greeted(2) << ok << "wait 4\n"    // the ad plays 2 s
                                              << build << greeted(3) << ok << "wait 62\n"   // too soon for another
                                              << build << greeted(4) << ok << "wait 4\n";  // an interval later
    RunResult r = RunGame("--headless --seed 2 --ads fill=1,latency=1,interstitial-duration=2 --save-dir " +
                          save.Path().string() + " --script " + (save.Path() / "ads.script").string());
    ASSERT_EQ(r.code, 0) << r.err;

    std::vector<std::string> seen;
    std::ifstream events(save.Path() / "analytics.jsonl");
    for (std::string line; std::getline(events, line);) {
        auto e = nlohmann::json::parse(line);
        const std::string name = e["name"];
        if (e["kind"] == "design" && (name.rfind("FloorUnlock:", 0) == 0 || name == "ad_Total_Interstitial_Showed"))
            seen.push_back(name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"FloorUnlock:0001", "FloorUnlock:0002", "ad_Total_Interstitial_Showed",
                                              "FloorUnlock:0003", "FloorUnlock:0004",
                                              "ad_Total_Interstitial_Showed"}));
}
