// The game binary on saves edited by hand: every value outside what the game can use is
// held to the nearest usable one with a warning naming its key, and play goes on. Nothing
// is refused, nothing obeyed blindly, and the sanitizer build finds no overflow on them.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "SqlFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

void Sql(const fs::path& dir, const std::string& sql) { ExecSql(dir / "progress.db", sql); }

// One key written as a player's editor would: an integer (kind 0) or text (kind 2).
std::string Put(const std::string& key, const std::string& value, bool text) {
    std::string v = text ? "'" + value + "'" : value;
    return "INSERT INTO prefs(key, kind, value) VALUES('" + key + "', " + (text ? "2" : "0") + ", " + v +
           ") ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";
}

std::int64_t Now(const json& state) { return state["unixTime"].get<std::int64_t>(); }
const json& Floor(const json& state, int factory, int number) {
    return state["economy"]["factories"][factory - 1]["floors"][number - 1];
}

TEST(EditedSaveTest, ValuesBeyondWhatTheGameCanUseAreHeldWithAWarningNamingTheKey) {
    const std::string year5138 = "99999999999", year2100 = "4102444800";
    const std::string int64Max = "9223372036854775807", int64Min = "-9223372036854775808";
    struct Case {
        const char* what;
        std::string edit;
        std::string key;  // named in the warning
        std::function<void(const json&)> check;
    } cases[] = {
        {"a factory no world has", Put("CURRENT_FACTORY_ID_KEY", "999", false), "CURRENT_FACTORY_ID_KEY",
         [](const json& s) {
             EXPECT_EQ(s["economy"]["factory"], 3);  // the last factory of the first world
             EXPECT_EQ(s["scene"]["factory"], 3);
         }},
        {"a world the tables do not have", Put("CUR_WORLD_ID_KEY", "999", false), "CUR_WORLD_ID_KEY",
         [](const json& s) {
             EXPECT_EQ(s["economy"]["world"], 100);  // the world of the stored factory
             EXPECT_EQ(s["economy"]["factory"], 1);
         }},
        {"a world and factory both unknown",
         Put("CUR_WORLD_ID_KEY", "999", false) + Put("CURRENT_FACTORY_ID_KEY", "999", false), "CUR_WORLD_ID_KEY",
         [](const json& s) {
             EXPECT_EQ(s["economy"]["world"], 104);  // the nearest world, at its last factory
             EXPECT_EQ(s["economy"]["factory"], 15);
         }},
        {"a CEO beyond level 5", Put("CEOLv_1", "99", false), "CEOLv_1",
         [](const json& s) { EXPECT_NEAR(s["progression"]["ceo"]["skills"]["Profits"].get<double>(), 0.35, 1e-6); }},
        {"more hires than CEOs", Put("HireCEOCount", "2147483647", false), "HireCEOCount",
         [](const json& s) {
             EXPECT_EQ(s["progression"]["ceo"]["hireCount"], 9);
             EXPECT_EQ(s["progression"]["ceo"]["hirePrice"], 180);
         }},
        {"a countdown started in the year 5138",
         Put("FLOOR_UNLOCK_TIME_3_1", year5138, true), "FLOOR_UNLOCK_TIME_3_1",
         [](const json& s) {
             const json& floor = Floor(s, 1, 3);
             EXPECT_EQ(floor["state"], "WaitCutDown");
             // Restarted now: the whole countdown is left, and it ends.
             EXPECT_LE(floor["unlockTime"].get<std::int64_t>(), Now(s));
             EXPECT_GE(floor["unlockTime"].get<std::int64_t>(), Now(s) - 5);
             EXPECT_LE(floor["unlockEnds"].get<std::int64_t>(), Now(s) + 60 * floor["unlockMinutes"].get<double>());
         }},
        {"a countdown at the largest stamp", Put("FLOOR_UNLOCK_TIME_3_1", int64Max, true), "FLOOR_UNLOCK_TIME_3_1",
         [](const json& s) { EXPECT_LE(Floor(s, 1, 3)["unlockEnds"].get<std::int64_t>(), Now(s) + 60); }},
        {"a countdown before 1970", Put("FLOOR_UNLOCK_TIME_3_1", int64Min, true), "FLOOR_UNLOCK_TIME_3_1",
         [](const json& s) {
             EXPECT_EQ(Floor(s, 1, 3)["unlockTime"], 0);
             EXPECT_EQ(Floor(s, 1, 3)["state"], "Lock");
         }},
        {"an offline date in the year 2100", Put("OfflineDate", year2100, true), "OfflineDate",
         [](const json& s) { EXPECT_LE(s["offline"]["offlineDate"].get<std::int64_t>(), Now(s)); }},
        {"an offline date at the smallest stamp", Put("OfflineDate", int64Min, true), "OfflineDate",
         [](const json& s) {
             EXPECT_GE(s["offline"]["offlineDate"].get<std::int64_t>(), 0);
             EXPECT_LE(s["offline"]["offlineDate"].get<std::int64_t>(), Now(s));
         }},
        {"an achievement state no row has", Put("AchievementState_101", "9", false), "AchievementState_101",
         [](const json& s) {
             EXPECT_EQ(s["progression"]["achievements"]["worlds"][0]["rows"][0]["state"], "Doing");
         }},
        {"the largest grade", Put("Grade", "2147483647", false), "Grade",
         [](const json& s) { EXPECT_EQ(s["settings"]["grade"], 1000000); }},
        {"cash beyond the largest double", Put("Gold", "1e400", true), "Gold",
         [](const json& s) { EXPECT_EQ(s["economy"]["cash"].get<double>(), 1e300); }},
        {"a boost running out after the calendar", Put("BoostTotalTime_Boost_x2", int64Max, true) +
                                                     Put("BoostLastTime_Boost_x2", int64Max, true),
         "BoostTotalTime_Boost_x2",
         [](const json& s) {
             bool found = false;
             for (const auto& t : s["progression"]["boosts"]["timers"])
                 if (t["type"] == "Boost_x2") {
                     found = true;
                     EXPECT_EQ(t["ends"], 253402300799LL);
                     EXPECT_TRUE(t["running"].get<bool>());
                 }
             EXPECT_TRUE(found);
         }},
    };
    TempDir base;
    ASSERT_EQ(RunGame("--headless --seconds 1 --save-dir " + base.Path().string()).code, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir save;
        fs::copy(base.Path() / "progress.db", save.Path() / "progress.db");
        Sql(save.Path(), c.edit);
        RunResult r = RunGame("--headless --seconds 1 --save-dir " + save.Path().string() + " --dump-state");
        EXPECT_EQ(r.code, 0) << r.err;
        if (r.code != 0) continue;
        EXPECT_NE(r.err.find("Stored " + c.key + " = "), std::string::npos) << r.err;
        c.check(json::parse(r.out));
    }
}

// An offline date edited into the future is held to the present: the return after it is
// paid as any other, not only once the calendar reaches the edited date.
TEST(EditedSaveTest, AnOfflineDateInTheFutureDoesNotPostponeTheEarnings) {
    TempDir save;
    std::string dir = " --save-dir " + save.Path().string();
    ASSERT_EQ(RunGame("--headless --seconds 1" + dir).code, 0);
    Sql(save.Path(), Put("OfflineDate", "4102444800", true));
    RunResult held = RunGame("--headless --seconds 1" + dir);
    ASSERT_EQ(held.code, 0) << held.err;
    EXPECT_NE(held.err.find("OffTime :0"), std::string::npos) << held.err;
    RunResult r = RunGame("--headless --seconds 1 --clock-offset 7200" + dir);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("OffTime :300"), std::string::npos) << r.err;
}

// A save whose clock reached the end of the calendar still starts, with no offset given,
// and stays at that end; only an offset asked for on the command line is refused.
TEST(EditedSaveTest, AClockAtTheCalendarsEndNeverLocksThePlayerOut) {
    constexpr std::int64_t kEnd = 253402300799LL;
    TempDir save;
    std::string dir = " --save-dir " + save.Path().string();
    ASSERT_EQ(RunGame("--headless --seconds 1" + dir).code, 0);
    // Ten seconds before the end: a minute of play runs into it.
    Sql(save.Path(), "UPDATE meta SET value = " + std::to_string((kEnd - 10) * 1'000'000) +
                         " WHERE name = 'latest_clock_us'");
    RunResult run = RunGame("--headless --seconds 60 --dump-state" + dir);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["unixTime"], kEnd);
    RunResult again = RunGame("--headless --seconds 1 --dump-state" + dir);
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(json::parse(again.out)["unixTime"], kEnd);

    // A stored reading beyond the end (an edit, or an older build's run) is held to it.
    Sql(save.Path(), "UPDATE meta SET value = 9000000000000000000 WHERE name = 'latest_clock_us'");
    RunResult edited = RunGame("--headless --seconds 1 --dump-state" + dir);
    ASSERT_EQ(edited.code, 0) << edited.err;
    EXPECT_NE(edited.err.find("Stored latest_clock_us = 9000000000000000000"), std::string::npos) << edited.err;
    EXPECT_EQ(json::parse(edited.out)["unixTime"], kEnd);
    // So is one under the name earlier builds used, and once held it is not named again.
    Sql(save.Path(), "INSERT INTO meta(name, value) VALUES('simulated_clock_us', 9000000000000000000)");
    RunResult old = RunGame("--headless --seconds 1 --dump-state" + dir);
    ASSERT_EQ(old.code, 0) << old.err;
    EXPECT_NE(old.err.find("Stored simulated_clock_us = 9000000000000000000"), std::string::npos) << old.err;
    EXPECT_EQ(json::parse(old.out)["unixTime"], kEnd);
    RunResult quiet = RunGame("--headless --seconds 1" + dir);
    ASSERT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("Stored "), std::string::npos) << quiet.err;

    RunResult pushed = RunGame("--headless --seconds 1 --clock-offset 3600" + dir);
    EXPECT_EQ(pushed.code, 2);
    EXPECT_NE(pushed.err.find("--clock-offset 3600 puts the calendar outside the years 1970 to 9999"), std::string::npos)
        << pushed.err;
    // Going back from the end is an offset the calendar can show.
    EXPECT_EQ(RunGame("--headless --seconds 1 --clock-offset -3600" + dir).code, 0);
}

}  // namespace
