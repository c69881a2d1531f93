// The mission, achievement, shop and spin windows played through the game binary as a
// person would, from a prepared save, and checked against the state dump: a collected
// mission, a collected achievement, a boost and a time warp bought, and a spin whose prize
// is the slot that stopped under the pointer.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/GameEnums.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

namespace {

const nlohmann::json* Row(const nlohmann::json& rows, const char* key, int value) {
    for (const auto& r : rows)
        if (r[key] == value) return &r;
    return nullptr;
}

TEST(FeatureWindowsScript, CollectBuyAndSpinByTheirButtons) {
    TempDir save;
    {
        // Three floors of the first factory built (two missions done), the first
        // achievement at its goal, cash and diamonds.
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetInt(SaveKeys::FloorLevel(1, 1), 3);
        store.SetInt(SaveKeys::FloorLevel(2, 1), 1);
        store.SetInt(SaveKeys::FloorLevel(3, 1), 1);
        store.SetString(SaveKeys::MissionProgress(MissionType::ReachFloor, 1), "3");
        store.SetString(SaveKeys::MissionProgress(MissionType::ReachFloorAny, 0), "3");
        store.SetString(SaveKeys::Gold, "25000");
        store.SetString(SaveKeys::Diamond, "180");
        store.SetInt(SaveKeys::AchievementCurValue(101), 200);
        store.Commit();
        store.Close();
    }
    const std::string missions = "Win_MissionWindow/Root/BG/missions/mission#2/BG/";  // #1 is the hidden template
    const std::string ach = "Win_AchievementWindow/Root/";
    const std::string row = ach + "BG/achievementBg/Scroll/achievements/achievement#2/BG/";
    const std::string shop = "Win_ShopWindow/Root/Scroll/groups/";
    const std::string diamonds = "Win_TopDataWindow/Root/up/BG/Diamond/Text";
    std::ofstream(save.Path() / "play.script")
        << "wait 1\n"
        << "tap Win_MainWindow/Root/Bottom/btnMisson\n"
        << "wait 0.5\n"
        << "expect " << missions << "Text text Build floor 2 in factory 1\n"
        << "expect " << missions << "fillBg/Text text 2 / 2\n"
        << "tap " << missions << "btnCollect\n"
        << "wait 1.2\n"  // out and back in
        << "expect " << diamonds << " text 185\n"
        << "expect " << missions << "Text text Build floor 4 in factory 1\n"
        << "expect " << missions << "fillBg/Text text 3 / 4\n"
        << "expect " << missions << "btnCollect/btnCollectUnactive active\n"
        << "tap Win_MissionWindow/Root/BG/btnClose\n"
        << "wait 0.5\n"
        << "tap Win_MainWindow/Root/Bottom/btnAchievement\n"
        << "wait 0.5\n"
        << "expect " << row << "txtDesc text Serve 200 customers at the Toilet\n"
        << "expect " << row << "Top/txtReward text Reward: Sunny Meadow profit X1.5\n"
        << "tap " << row << "btnGet\n"
        << "wait 0.3\n"
        << "expect " << ach << "Complete/txtTip text Reward: Sunny Meadow profit X1.5\n"
        << "expect " << row << "imgComplete active\n"
        << "tap " << ach << "Complete/btnOK\n"
        << "wait 1\n"
        << "expect " << ach << "Complete inactive\n"
        << "tap " << ach << "BG/btnClose\n"
        << "wait 0.5\n"
        << "tap Win_TopDataWindow/Root/up/BG/Diamond/BtnAdd\n"
        << "wait 0.5\n"
        << "tap " << shop << "Boost/plane/item#2/BG/btnBuy\n"  // 30 min x2 for 5
        << "wait 0.2\n"
        << "expect Win_MainWindow/Root/Top/btnMultiple/txtMultiple text x2\n"
        << "expect " << diamonds << " text 180\n"
        << "wait 2.2\n"  // the message tip goes
        << "tap " << shop << "TimeWarp/plane/item#2/BG/btnBuy\n"  // one day for 120
        << "wait 0.2\n"
        << "expect " << diamonds << " text 60\n"
        << "wait 2.2\n"
        << "tap Win_TopDataWindow/Root/up/btnClose\n"
        << "wait 0.5\n"
        << "expect Win_ShopWindow inactive\n"
        << "tap Win_MainWindow/Root/Top/btnSpin\n"
        << "wait 1\n"
        << "tap Win_SpinWindow/Root/BG/btnHire\n"
        << "wait 6\n";  // the ad, then the three-second turn
    RunResult r = RunGame("--headless --seconds 30 --seed 3 --dump-state --save-dir " + save.Path().string() +
                          " --ads fill=1,latency=0.5,rewarded-duration=1,interstitial-duration=0.5 --script " +
                          (save.Path() / "play.script").string());
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json state = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << r.out;
    const auto& progression = state["progression"];

    const auto& collected = progression["missions"]["dataCompleted"];
    ASSERT_EQ(collected.size(), 1u) << collected;
    const auto& world = progression["achievements"]["worlds"][0];
    EXPECT_EQ(world["rows"][0]["state"], "Complete");
    EXPECT_EQ(world["totalProfit"], 1.5);
    // The panel's OK button asked for an interstitial, the only one of the run.
    EXPECT_NE(r.err.find("ad_Interstitial_Count_1"), std::string::npos);

    const nlohmann::json* x2 = Row(progression["boosts"]["timers"], "multiple", 2);
    ASSERT_NE(x2, nullptr);
    EXPECT_TRUE((*x2)["running"].get<bool>());
    EXPECT_GT((*x2)["secondsLeft"].get<int>(), 1800 - 30);
    EXPECT_EQ(progression["boosts"]["totalMul"], 2.0);

    // The prize is the slot under the pointer, the one the draw named.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.err, m, std::regex("Get Spin: (\\d+)"))) << r.err;
    int drawn = std::stoi(m[1]);
    const auto& wheel = progression["spin"]["wheel"];
    EXPECT_FALSE(wheel["turning"].get<bool>());
    EXPECT_EQ(wheel["underPointer"], drawn);
    const nlohmann::json* prize = Row(progression["spin"]["rows"], "index", drawn);
    ASSERT_NE(prize, nullptr);
    bool diamondPrize = (*prize)["rewardType"] == "Diamond";
    double prizeValue = (*prize)["rewardValue"];

    // Income has not changed since the purchase, so the time warp's price list still says
    // what it paid; nothing else has moved the cash.
    const nlohmann::json* day = Row(progression["shop"]["items"], "id", 1);
    ASSERT_NE(day, nullptr);
    double paid = (*day)["pays"];
    EXPECT_GT(paid, 0);
    EXPECT_NEAR(state["economy"]["cash"].get<double>(), 25000 + paid + (diamondPrize ? 0 : prizeValue), 1);
    EXPECT_EQ(state["economy"]["diamonds"].get<double>(), 180 + 5 - 5 - 120 + (diamondPrize ? prizeValue : 0));
}

}  // namespace
