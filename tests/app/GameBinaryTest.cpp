// Runs the game binary the way a player or a tool would and checks what it prints,
// stores and returns.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

// Both runs share one save folder, so the second part can show that state written by the first run
// is read back. The log is read from r.err and the state from r.out, which therefore has to be one
// JSON document with no log lines mixed in.
TEST(GameBinaryTest, HeadlessRunStartsSavesOnceAndDumpsItsState) {
    TempDir save;
    std::string dir = save.Path().string();
    RunResult r = RunGame("--headless --seconds 5 --save-dir " + dir + " --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    auto lines = Lines(r.err);
    // An assert rather than an expect, because the next lines index the first three entries and
    // would read past the end of a shorter vector.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[info]  Launch Awake Begin......");
    EXPECT_EQ(lines[1], "[info]  VantoFrameWork Version:0.1.5");
    EXPECT_EQ(lines[2], "[info]  Factory Version:1.1.0");
    auto state = nlohmann::json::parse(r.out);
    EXPECT_EQ(state["gameState"], "Main");
    EXPECT_EQ(state["battleState"], "Game");
    // Headless time advances by a fixed step: 5 seconds at 60 frames each give 300 frames, however
    // fast the machine is.
    EXPECT_EQ(state["frames"], 300);
    EXPECT_EQ(state["store"]["opens"], 1);
    EXPECT_TRUE(std::filesystem::exists(save.Path() / "progress.db"));
    EXPECT_TRUE(std::filesystem::exists(save.Path() / "idlefactory.log"));

    // The open counter lives in the store, so a second process on the same folder must report 2. A
    // 1 here would mean the first run's store was lost or replaced.
    RunResult again = RunGame("--headless --frames 2 --save-dir " + dir + " --dump-state");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(again.out)["store"]["opens"], 2);
}

TEST(GameBinaryTest, GarbageStoreIsMovedAsideAndTheRunGoesOn) {
    TempDir save;
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the game starts.
    std::ofstream(save.Path() / "progress.db") << "this is not a database, just some bytes\n";
    RunResult r = RunGame("--headless --frames 3 --save-dir " + save.Path().string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("[error] Preference store"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("moved aside to"), std::string::npos);
    int aside = 0;
    // rfind with position 0 matches at the start of the name only, which makes it a prefix test.
    // The sum counts such files, and it must be exactly one.
    for (auto& e : std::filesystem::directory_iterator(save.Path()))
        aside += e.path().filename().string().rfind("progress.db.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(aside, 1);
}

TEST(GameBinaryTest, UsageErrorsAreOneLineWithExitTwo) {
    // The cases cover an unknown option, values that do not parse, a negative duration, an unknown
    // level name, and two run lengths that are each valid but exclude each other.
    for (const char* args : {"--bogus", "--seconds abc", "--seconds -1", "--frames x", "--log-level loud",
                             "--seconds 1 --frames 2"}) {
        RunResult r = RunGame(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(Lines(r.err).size(), 1u) << args << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    RunResult help = RunGame("--help");
    EXPECT_EQ(help.code, 0);
    for (const char* opt : {"--headless", "--seconds", "--frames", "--save-dir", "--dump-state", "--log-level",
                            "--clock-offset", "--seed", "--ads", "--autoplay", "--check-data"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
}

TEST(GameBinaryTest, UnusableSaveFolderIsNamedAndExitsOne) {
    TempDir save;
    std::filesystem::path file = save.Path() / "plain-file";
    // A regular file stands where a parent folder is needed, so creating "sub" fails whatever
    // permissions the test runs with.
    std::ofstream(file) << "x";
    RunResult r = RunGame("--headless --frames 1 --save-dir " + (file / "sub").string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find((file / "sub").string()), std::string::npos) << r.err;
}

TEST(GameBinaryTest, LogLevelFiltersTheConsole) {
    TempDir save;
    RunResult r = RunGame("--headless --frames 1 --log-level error --save-dir " + save.Path().string());
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err.find("[info]"), std::string::npos) << r.err;
}

}  // namespace

namespace {

TEST(GameBinaryTest, GreedyAutoplayBuildsReportsAndASecondRunContinues) {
    TempDir save;
    std::string dir = save.Path().string();
    std::string report = (save.Path() / "report.csv").string();
    // The report goes into the save folder too, so the temporary directory removes it along with
    // the rest.
    RunResult r = RunGame("--headless --seconds 300 --autoplay greedy:collect=10,decide=1 --autoplay-report " + report +
                          " --save-dir " + dir + " --dump-state --log-level warning");
    ASSERT_EQ(r.code, 0) << r.err;
    auto economy = nlohmann::json::parse(r.out)["economy"];
    auto floors = economy["factories"][0]["floors"];
    EXPECT_GE(floors[0]["level"].get<int>(), 2);
    EXPECT_EQ(floors[1]["state"], "Unlock");  // the second floor within the first minutes
    EXPECT_GT(economy["incomePerSecond"].get<double>(), 5);
    {
        // Events are stored as text lines, so searching for the quoted name is enough. The quotes
        // keep a longer name with the same beginning from matching.
        std::ifstream events(save.Path() / "analytics.jsonl");
        std::stringstream all;
        all << events.rdbuf();
        EXPECT_NE(all.str().find("\"FloorUnlock:0002\""), std::string::npos);  // reported to analytics
        EXPECT_NE(all.str().find("\"FactoryUnlock:0001\""), std::string::npos);
    }

    std::ifstream csv(report);
    std::vector<std::string> rows;
    for (std::string l; std::getline(csv, l);) rows.push_back(l);
    // Must stop the test on failure, since rows[0] and rows[1] are read below. A row falls on each
    // full minute from 0 to 5, giving six after the header.
    ASSERT_EQ(rows.size(), 1u + 6u);  // header, minutes 0 to 5 (the last frame ends at 300 s)
    EXPECT_EQ(rows[0],
              "time,cash,income_per_second,floors_built,factory,world,factories_complete,purchases,countdown,"
              "diamonds,diamonds_earned,diamonds_spent,offline_credit");
    EXPECT_EQ(rows[1].substr(0, 2), "0,");

    RunResult again = RunGame("--headless --frames 1 --save-dir " + dir + " --dump-state");
    ASSERT_EQ(again.code, 0) << again.err;
    auto next = nlohmann::json::parse(again.out)["economy"];
    EXPECT_EQ(next["factories"][0]["floors"][0]["level"], floors[0]["level"]);
    // The second run has no autoplay, so nothing collects or spends and the cash must come back
    // exactly equal.
    EXPECT_EQ(next["cash"], economy["cash"]);
    // The pile was saved at quit; the one frame of the second run may finish a service or
    // two of the floors it reloads, but no more.
    double pile = economy["factories"][0]["coin"].get<double>(), oneFrameAtMost = 0;
    // Four gains per floor is a deliberately loose ceiling for one frame: floors gaining 5 and 20
    // would allow the pile to grow by at most 100.
    for (const auto& floor : floors) oneFrameAtMost += 4 * floor["gain"].get<double>();
    EXPECT_GE(next["factories"][0]["coin"].get<double>(), pile);
    EXPECT_LE(next["factories"][0]["coin"].get<double>(), pile + oneFrameAtMost);

    // An unknown policy, a zero interval and an unknown setting must each be refused as a usage
    // error, even though the other options are valid.
    for (const char* bad : {"--autoplay lazy", "--autoplay greedy:collect=0", "--autoplay greedy:speed=2"}) {
        RunResult e = RunGame(std::string(bad) + " --headless --frames 1 --save-dir " + dir);
        EXPECT_EQ(e.code, 2) << bad;
        EXPECT_EQ(Lines(e.err).size(), 1u) << bad << ": " << e.err;
    }
}

}  // namespace

namespace {

TEST(GameBinaryTest, RunsFollowEachOtherInTimeAndComingBackLaterCreditsTheCap) {
    TempDir save;
    std::string dir = save.Path().string();
    RunResult first = RunGame("--headless --seconds 60 --autoplay greedy --save-dir " + dir + " --dump-state");
    ASSERT_EQ(first.code, 0) << first.err;
    auto before = nlohmann::json::parse(first.out);
    EXPECT_NE(first.err.find("[info] OffTime :0"), std::string::npos);

    // The offset moves the clock two hours on without waiting. Of those 7200 seconds only 300 are
    // credited, which is the cap the log line shows.
    RunResult later = RunGame("--headless --seconds 1 --clock-offset 7200 --save-dir " + dir + " --dump-state");
    ASSERT_EQ(later.code, 0) << later.err;
    auto after = nlohmann::json::parse(later.out);
    EXPECT_NE(later.err.find("[info] OffTime :300"), std::string::npos) << later.err;
    EXPECT_GE(after["unixTime"].get<std::int64_t>(), before["unixTime"].get<std::int64_t>() + 7200);
    // A tenth of 300 seconds of the factory's income lands in its pile.
    double income = before["economy"]["factories"][0]["incomePerSecond"];
    double pileBefore = before["economy"]["factories"][0]["coin"];
    double pileAfter = after["economy"]["factories"][0]["coin"];
    // With an income of 10 per second the credit is 10 * 300 * 0.1 = 300, and the tolerance is 3.
    // The slack leaves room for what the floors produce during the one second the later run plays.
    EXPECT_NEAR(pileAfter - pileBefore, income * 300 * 0.1, income * 0.2 + 1);
}

}  // namespace

namespace {

TEST(GameBinaryTest, TheFlyingBonusPaysThroughItsRewardedAdOrSaysTheAdIsNotReady) {
    // Separate folders keep the rewards and events of the run with ads out of the run without
    // them.
    TempDir save, off;
    RunResult r = RunGame("--headless --seconds 80 --autoplay greedy:ads=1 --dump-state --save-dir " + save.Path().string());
    ASSERT_EQ(r.code, 0) << r.err;
    auto state = nlohmann::json::parse(r.out);
    EXPECT_EQ(state["autoplay"]["flyOffers"], 1);
    EXPECT_EQ(state["autoplay"]["flyRewards"], 1);  // paid by the ad's callback, after the ad
    std::ifstream events(save.Path() / "analytics.jsonl");
    std::stringstream all;
    all << events.rdbuf();
    for (const char* name : {"ad_fly_Reward_BtnClick", "ad_fly_Reward_Showed", "ad_fly_Reward_Done"})
        EXPECT_NE(all.str().find(name), std::string::npos) << name;

    RunResult none = RunGame("--headless --seconds 80 --ads off --autoplay greedy:ads=1 --dump-state --save-dir " +
                             off.Path().string());
    ASSERT_EQ(none.code, 0) << none.err;
    EXPECT_NE(none.err.find("Please wait, AD not ready"), std::string::npos);
    // The offer may be tried, but with ads off no reward callback may pay it.
    EXPECT_EQ(nlohmann::json::parse(none.out)["autoplay"]["flyRewards"], 0);
}

}  // namespace

namespace {

TEST(GameBinaryTest, EveryFlyingBonusTakenThroughItsAdPaysWhatItOffered) {
    // A quarter of an hour brings a dozen bonuses: a boost is only offered while none
    // runs, so cash and auto-collect come too, and each pays what its window showed.
    TempDir save;
    // Ads that always fill, load at once and last a second keep ad luck and waiting out of the
    // counts, while the fixed seed makes the sequence of bonuses repeatable.
    RunResult r = RunGame("--headless --seconds 900 --seed 3 --autoplay greedy:ads=1 --dump-state --save-dir " +
                          save.Path().string() + " --ads fill=1,latency=0,rewarded-duration=1,interstitial-duration=1");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto a = nlohmann::json::parse(r.out)["autoplay"];
    const int rewards = a["flyRewards"];
    EXPECT_GE(rewards, 8);
    // The per-kind counters must add up to the total, so a reward that paid nothing, or paid
    // twice, shows up as a difference.
    EXPECT_EQ(a["flyCash"].get<int>() + a["flyBoosts"].get<int>() + a["flyAutoCollects"].get<int>(), rewards)
        << "each bonus taken paid its kind: " << a.dump();
    EXPECT_GE(a["flyCash"].get<int>(), 1) << a.dump();
    EXPECT_GE(a["flyAutoCollects"].get<int>(), 1) << a.dump();
    // Integer arithmetic gives 900 / 300 + 1 = 4, the most starts that fit in the run when they
    // lie at least 300 seconds apart.
    EXPECT_LE(a["flyBoosts"].get<int>(), 900 / 300 + 1) << "a running boost is not offered again: " << a.dump();
    const double offered = a["flyCashOffered"];
    // Without this check, zero offered and zero paid would pass the comparison below.
    EXPECT_GT(offered, 0);
    // The tolerance is relative because the sums are floating point: for 2,000,000 offered, the
    // paid total may differ by 0.002.
    EXPECT_NEAR(a["flyCashPaid"].get<double>(), offered, offered * 1e-9) << a.dump();
}

}  // namespace
