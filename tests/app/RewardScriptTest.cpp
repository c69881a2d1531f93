// The reward loop played through the game binary as a person would, with the local test
// ad network filling every request at once: leave and come back two hours later to take
// the welcome-back offer with an ad; take a speed boost from the flying bonus; prestige a
// floor at its last level.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

namespace {

const std::string ADS = " --ads fill=1,latency=0.5,rewarded-duration=1";
const std::string FLOOR = "Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)";

// A stopped game's store with the first factory's floors built to these levels.
void StoreFloors(const TempDir& save, const std::vector<std::pair<int, int>>& levelAndPrestige) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
    for (std::size_t i = 0; i < levelAndPrestige.size(); ++i) {
        int id = static_cast<int>(i) + 1;
        store.SetInt(SaveKeys::FloorLevel(id, 1), levelAndPrestige[i].first);
        if (levelAndPrestige[i].second) store.SetInt(SaveKeys::FloorPrestigeLevel(id, 1), levelAndPrestige[i].second);
    }
    store.Commit();
    store.Close();
}

RunResult Play(const TempDir& save, const std::string& script, const std::string& options) {
    std::string file = (save.Path() / "play.script").string();
    std::ofstream(file) << script;
    return RunGame("--headless --save-dir " + save.Path().string() + " --script " + file + options);
}

nlohmann::json Dump(const RunResult& r) { return nlohmann::json::parse(r.out, nullptr, false); }

}  // namespace

TEST(RewardScript, ComingBackTwoHoursLaterTheAdDoublesTheOffer) {
    TempDir save;
    StoreFloors(save, {{10, 0}, {5, 0}, {1, 0}});
    // A first session: it learns the income, and its quit stamps the time of leaving.
    RunResult first = RunGame("--headless --seconds 1 --dump-state --save-dir " + save.Path().string());
    ASSERT_EQ(first.code, 0) << first.err;
    double income = Dump(first)["economy"]["incomePerSecond"].get<double>();
    double cash = Dump(first)["economy"]["cash"].get<double>();
    ASSERT_GT(income, 0);
    // Two hours away count as the cap of 300 s; the ad pays the offer twice.
    double paid = std::nearbyint(cash + income * 300 * 2);
    RunResult back = Play(save,
                          "wait 3\n"  // the test network's first ad is loaded by then
                          "expect Win_OfflineWindow active\n"
                          "expect Win_OfflineWindow/Root/BG/missionsBg/txtCount text " +
                              ShippedShortNumber(income * 300) +
                              "\n"
                              "expect Win_OfflineWindow/Root/BG/btnCollect inactive\n"
                              "expect Win_OfflineWindow/Root/BG/btnAD/txtReward text " +
                              ShippedShortNumber(income * 300 * 2) +
                              "\n"
                              "tap Win_OfflineWindow/Root/BG/btnAD\n"
                              "wait 3\n"
                              "expect Win_OfflineWindow inactive\n"
                              "expect Win_TopDataWindow/Root/up/BG/Coin/Text text " +
                              ShippedShortNumber(paid) + "\n",
                          " --clock-offset 7200 --dump-state" + ADS);
    ASSERT_EQ(back.code, 0) << back.err;
    EXPECT_NE(back.err.find("OffTime :300"), std::string::npos);
    EXPECT_DOUBLE_EQ(Dump(back)["economy"]["cash"].get<double>(), paid);
}

TEST(RewardScript, WithAdsOffTheOfferIsCollectedOnce) {
    TempDir save;
    StoreFloors(save, {{10, 0}, {5, 0}, {1, 0}});
    RunResult first = RunGame("--headless --seconds 1 --dump-state --ads off --save-dir " + save.Path().string());
    ASSERT_EQ(first.code, 0) << first.err;
    double income = Dump(first)["economy"]["incomePerSecond"].get<double>();
    double cash = Dump(first)["economy"]["cash"].get<double>();
    ASSERT_GT(income, 0);
    double paid = std::nearbyint(cash + income * 300);
    RunResult back = Play(save,
                          "wait 3\n"
                          "expect Win_OfflineWindow/Root/BG/btnAD inactive\n"
                          "expect Win_OfflineWindow/Root/BG/btnCollect/txtReward text " +
                              ShippedShortNumber(income * 300) +
                              "\n"
                              "expect Win_OfflineWindow/Root/BG/btnDiamond/txtReward text " +
                              ShippedShortNumber(income * 300 * 3) +
                              "\n"
                              "tap Win_OfflineWindow/Root/BG/btnCollect\n"
                              "wait 1\n"
                              "expect Win_OfflineWindow inactive\n",
                          " --clock-offset 7200 --dump-state --ads off");
    ASSERT_EQ(back.code, 0) << back.err << back.out.substr(0, 2000);
    EXPECT_DOUBLE_EQ(Dump(back)["economy"]["cash"].get<double>(), paid);
}

TEST(RewardScript, TheFlyingBonusGivesASpeedBoostAfterTheAd) {
    // The bonus on offer is drawn at random: the first seed that offers a boost is taken,
    // and the same script then takes it.
    const std::string script =
        "wait 63\n"
        "tap Win_MainWindow/Root/FlyReward/Button\n"
        "wait 1\n"
        "expect Win_FlyRewardWindow/Root/BG/title text Boost\n"
        "expect Win_FlyRewardWindow/Root/BG/btnBoost active\n"
        "expect Win_MainWindow/Root/Top/LeftPanel/TimeProgress/Boost inactive\n"
        "tap Win_FlyRewardWindow/Root/BG/btnBoost\n"
        "wait 3\n"
        "expect Win_FlyRewardWindow inactive\n"
        "expect Win_MainWindow/Root/Top/LeftPanel/TimeProgress/Boost active\n";
    bool offered = false;
    for (int seed = 1; seed <= 15 && !offered; ++seed) {
        TempDir save;
        StoreFloors(save, {{5, 0}, {1, 0}});
        RunResult r = Play(save, script, " --dump-state --seed " + std::to_string(seed) + ADS);
        if (r.code != 0) {
            // Only another bonus on offer (the title's check, line 4) may make a seed unfit.
            ASSERT_NE(r.err.find("script line 4:"), std::string::npos) << r.err;
            continue;
        }
        offered = true;
        EXPECT_TRUE(Dump(r)["economy"]["boostOpen"].get<bool>());
    }
    EXPECT_TRUE(offered) << "no seed in 1..15 offered a speed boost";
}

TEST(RewardScript, AFloorAtItsLastLevelPrestigesAfterTheAd) {
    TempDir reference, save;
    // What the third floor earns at level 1 before any prestige.
    StoreFloors(reference, {{5, 0}, {5, 0}, {1, 0}});
    RunResult base = RunGame("--headless --frames 2 --dump-state --save-dir " + reference.Path().string());
    ASSERT_EQ(base.code, 0) << base.err;
    double gainAtOne = Dump(base)["economy"]["factories"][0]["floors"][2]["gain"].get<double>();

    StoreFloors(save, {{5, 0}, {5, 0}, {25, 1}});
    RunResult r = Play(save,
                       "wait 2\n"
                       "expect " + FLOOR + "#3/productLineUI/btnUpgrade inactive\n"
                       "tap " + FLOOR + "#3/productLineUI/btnReset\n"
                       "wait 1\n"
                       "expect Win_ResetFloorWindow/Root/BG/txtCurStage text Stage 1 - MAX\n"
                       "expect Win_ResetFloorWindow/Root/BG/BG/txtProfit text Profit + 300%\n"
                       "tap Win_ResetFloorWindow/Root/BG/Buttons/btnAD\n"
                       "wait 3\n"
                       "expect Win_ResetFloorWindow inactive\n"
                       "expect " + FLOOR + "#3/productLineUI/level text Lv1\n"
                       "expect " + FLOOR + "#3/productLineUI/level/IconMedal active\n"
                       "expect " + FLOOR + "#3/productLineUI/btnUpgrade active\n",
                       " --dump-state" + ADS);
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = Dump(r);
    const auto& floor = dump["economy"]["factories"][0]["floors"][2];
    EXPECT_EQ(floor["level"].get<int>(), 1);
    EXPECT_EQ(floor["prestige"].get<int>(), 2);
    EXPECT_DOUBLE_EQ(floor["gain"].get<double>(), gainAtOne * 4);  // twice per stage
}
