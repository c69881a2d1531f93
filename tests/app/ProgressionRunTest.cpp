// The scripted player run as a process: missions and achievements are collected and show
// in the state dump, and a seed makes the random parts of a run repeat.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

nlohmann::json RunAndDump(const std::string& args) {
    TempDir save;
    RunResult r = RunGame("--headless --dump-state --log-level error --save-dir " + save.Path().string() + " " + args);
    EXPECT_EQ(r.code, 0) << r.err;
    return nlohmann::json::parse(r.out, nullptr, false);
}

TEST(ProgressionRunTest, GreedyPlayerCollectsMissionsAndAnAchievement) {
    // The first achievement (200 guests of the first building) falls due after about 19 minutes.
    nlohmann::json state = RunAndDump("--autoplay greedy --seconds 1320 --seed 2");
    ASSERT_FALSE(state.is_discarded());
    const auto& autoplay = state["autoplay"];
    const auto& missions = state["progression"]["missions"];
    EXPECT_GE(autoplay["missionsCollected"].get<int>(), 5);
    EXPECT_GE(missions["dataCompleted"].size(), 3u);
    // Diamonds come only from missions in this run, and every one of them is in the wallet.
    EXPECT_GE(autoplay["missionDiamonds"].get<double>(), missions["dataCompletedDiamonds"].get<double>());
    EXPECT_EQ(state["economy"]["diamonds"], autoplay["missionDiamonds"]);
    for (const auto& slot : missions["slots"]) EXPECT_FALSE(slot["canComplete"].get<bool>()) << slot;

    EXPECT_EQ(autoplay["achievementsCollected"], 1);
    const auto& world = state["progression"]["achievements"]["worlds"][0];
    EXPECT_EQ(world["world"], 100);
    EXPECT_EQ(world["rows"][0]["state"], "Complete");
    EXPECT_EQ(world["totalProfit"], 1.5);
    // The floors of the world earn the multiplier: floor 1 earns 2^P (7(L-1)+10) x 8, times 1.5.
    const auto& floor1 = state["economy"]["factories"][0]["floors"][0];
    int level = floor1["level"], prestige = floor1["prestige"];
    EXPECT_DOUBLE_EQ(floor1["gain"].get<double>(), (1 << prestige) * (7.0 * (level - 1) + 10) * 8 * 1.5);
}

TEST(ProgressionRunTest, TheSameSeedRepeatsMissionsTipsAndCash) {
    const std::string args = "--autoplay greedy:tips=1 --seconds 240 --seed 5";
    nlohmann::json a = RunAndDump(args), b = RunAndDump(args);
    ASSERT_FALSE(a.is_discarded());
    ASSERT_FALSE(b.is_discarded());
    EXPECT_GE(a["autoplay"]["tipsTaken"].get<int>(), 2);  // the gift at 130 s and the chest at 180 s
    EXPECT_GT(a["autoplay"]["tipCash"].get<double>(), 0);
    EXPECT_EQ(a["progression"]["missions"], b["progression"]["missions"]);
    EXPECT_EQ(a["progression"]["tips"], b["progression"]["tips"]);
    EXPECT_EQ(a["autoplay"], b["autoplay"]);
    EXPECT_EQ(a["economy"]["cash"], b["economy"]["cash"]);
}

}  // namespace
