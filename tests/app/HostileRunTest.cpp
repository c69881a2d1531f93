// The game binary against what a hostile tester tries: nonsense options, a save folder in
// use or locked, rows no save of ours holds, bytes that are not text, and clock tricks.
// Each is refused with a named reason or survived; none crashes or loses the save.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/store/PrefStore.h"
#include "SqlFile.h"

namespace {

namespace fs = std::filesystem;

bool MovedAside(const fs::path& dir) {
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

void Sql(const fs::path& file, const std::string& sql) { ExecSql(file, sql); }

// The options and inputs that used to run for ever, run something else than asked, or
// go on with an empty game.
TEST(HostileRunTest, NonsenseOptionsAreUsageErrorsOrNamedErrors) {
    TempDir work;
    fs::path empty = work.Path() / "empty-assets";
    fs::create_directories(empty);
    fs::path far = work.Path() / "far.script";
    std::ofstream(far) << "tap 1e39 5\n";
    std::string save = " --save-dir " + (work.Path() / "save").string();
    struct Case {
        std::string args;
        int code;
        std::string says;
    } cases[] = {
        {"--headless --frames -1", 2, "--frames"},
        {"--headless --seconds 0x10", 2, "not a decimal number"},
        {"--headless --seconds inf", 2, "--seconds"},
        {"--headless --frames 1 --save-dir ''", 2, "must not be empty"},
        {"--headless --frames 1 --clock-offset 9300000000000" + save, 2, "--clock-offset"},
        {"--headless --frames 1 --clock-offset -2000000000" + save, 2, "outside the years 1970 to 9999"},
        {"--headless --frames 1 --script " + work.Path().string() + save, 2, "is a folder"},
        {"--headless --frames 1 --script " + far.string() + save, 2, "line 1"},
        {"--headless --frames 1 --assets " + empty.string() + save, 1, "no design tables"},
        {"--headless --frames 1 --autoplay-report /nonexistent-folder/report.csv" + save, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        RunResult r = RunGame(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // None of the refused runs started a game on the save folder.
    EXPECT_FALSE(fs::exists(work.Path() / "save" / "progress.db"));
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        files[e.path().filename().string()] = ss.str();
    }
    return files;
}

// Tables that cannot start a game are refused as a missing refdata/ is, before the save
// folder is touched, so the next run with good tables is still paid its time away.
TEST(HostileRunTest, TablesThatCannotStartAGameAreRefusedBeforeTheSave) {
    TempDir save, assets;
    std::string dir = save.Path().string();
    RunResult first = RunGame("--headless --seconds 1 --save-dir " + dir + " --dump-state");
    ASSERT_EQ(first.code, 0) << first.err;
    for (auto& e : fs::directory_iterator(IDLEFACTORY_ASSETS))
        if (e.path().filename() != "refdata")
            fs::create_directory_symlink(e.path(), assets.Path() / e.path().filename());
    auto headerOnly = [](const char* table, const char* fields) {
        return [=](const fs::path& refdata) {
            std::ofstream(refdata / table, std::ios::trunc) << "note\n" << fields << "\n";
        };
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        std::string says;
    } cases[] = {
        {"empty floor table", [](const fs::path& refdata) { std::ofstream(refdata / "floor", std::ios::trunc); },
         "refdata/floor holds no floors"},
        {"floor table of a header only",
         headerOnly("floor", "FloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tProductType\tTipModel"),
         "refdata/floor holds no floors"},
        {"floor table missing", [](const fs::path& refdata) { fs::remove(refdata / "floor"); },
         "refdata/floor holds no floors"},
        {"floor rows without their key column",
         [](const fs::path& refdata) {
             std::ofstream(refdata / "floor", std::ios::trunc) << "note\nId\tFactory\n1\t1\n";
         },
         "refdata/floor holds no floors"},
        {"no worlds", headerOnly("world", "Index\tWorldID\tMapName\tStartFactory\tEndFactory"),
         "refdata/world holds no worlds"},
        {"no factories", headerOnly("map", "Index\tMapName\tShowZoo\tFactoryType"), "refdata/map holds no factories"},
        {"a first world on a factory without floors",
         [](const fs::path& refdata) {
             std::ofstream(refdata / "world", std::ios::trunc)
                 << "note\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tNowhere\t40\t42\n";
         },
         "refdata/world starts world 100 at factory 40, which has no floors in refdata/floor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(assets.Path() / "refdata");
        fs::copy(fs::path(IDLEFACTORY_ASSETS) / "refdata", assets.Path() / "refdata");
        c.spoil(assets.Path() / "refdata");
        auto before = Snapshot(save.Path());
        RunResult r = RunGame("--headless --seconds 1 --clock-offset 7200 --dump-state --save-dir " + dir +
                              " --assets " + assets.Path().string());
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("idlefactory: unusable design tables in the assets folder " + assets.Path().string() +
                             " (" + c.says + "); see --assets"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Snapshot(save.Path()) == before) << "the refused run changed the save folder";
    }
    RunResult good = RunGame("--headless --seconds 1 --clock-offset 7200 --save-dir " + dir + " --dump-state");
    ASSERT_EQ(good.code, 0) << good.err;
    EXPECT_NE(good.err.find("[info] OffTime :300"), std::string::npos) << good.err;
    // Two hours after the first run: the refused runs moved no clock on.
    EXPECT_LT(nlohmann::json::parse(good.out)["unixTime"].get<std::int64_t>(),
              nlohmann::json::parse(first.out)["unixTime"].get<std::int64_t>() + 7200 + 60);
}

TEST(HostileRunTest, AStoreInTheWayIsKeptAndNamedWithExitOne) {
    struct Case {
        const char* name;
        std::function<std::function<void()>(const fs::path&)> obstruct;
        std::string says;
    } cases[] = {
        {"another instance",
         [](const fs::path& db) -> std::function<void()> {
             int fd = ::open((db.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
             ::flock(fd, LOCK_EX);
             return [fd] { ::close(fd); };
         },
         "is in use by another instance of the game"},
        {"locked store",
         [](const fs::path& db) -> std::function<void()> {
             auto* h = new sqlite3*(nullptr);
             sqlite3_open(db.string().c_str(), h);
             sqlite3_exec(*h, "BEGIN EXCLUSIVE; INSERT INTO meta VALUES('x', 1)", nullptr, nullptr, nullptr);
             return [h] {
                 sqlite3_exec(*h, "ROLLBACK", nullptr, nullptr, nullptr);
                 sqlite3_close(*h);
                 delete h;
             };
         },
         "database is locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir save;
        std::string dir = save.Path().string();
        ASSERT_EQ(RunGame("--headless --seconds 1 --save-dir " + dir).code, 0);
        auto release = c.obstruct(save.Path() / "progress.db");
        RunResult r = RunGame("--headless --frames 1 --save-dir " + dir);
        release();
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        if (std::string(c.name) == "another instance") {
            EXPECT_NE(r.err.find(dir), std::string::npos) << r.err;
            // The running game's log is its own: the refused start did not rotate it.
            EXPECT_FALSE(fs::exists(save.Path() / "idlefactory.log.1"));
        }
        EXPECT_FALSE(MovedAside(save.Path()));
        RunResult after = RunGame("--headless --frames 1 --save-dir " + dir + " --dump-state");
        ASSERT_EQ(after.code, 0) << after.err;
        // The refused start did not count as an open.
        EXPECT_EQ(nlohmann::json::parse(after.out)["store"]["opens"], 2);
    }
}

// A NULL key in the store and bytes that are not UTF-8 in a table cell: the run goes on,
// the file stays, the dump replaces what it cannot show.
TEST(HostileRunTest, HostileRowsAndCellsNeitherCrashNorCostTheSave) {
    TempDir save, assets;
    std::string dir = save.Path().string();
    ASSERT_EQ(RunGame("--headless --seconds 1 --save-dir " + dir).code, 0);
    Sql(save.Path() / "progress.db",
        "CREATE TABLE p2(key TEXT, kind INTEGER, value); INSERT INTO p2 SELECT * FROM prefs;"
        "INSERT INTO p2 VALUES(NULL, 0, 1), ('FLOOR_LEVEL_1_1', 0, 99999999999); DROP TABLE prefs;"
        "ALTER TABLE p2 RENAME TO prefs;");
    // The shipped assets with one shop label made of invalid UTF-8.
    for (auto& e : fs::directory_iterator(IDLEFACTORY_ASSETS))
        if (e.path().filename() != "refdata") fs::create_directory_symlink(e.path(), assets.Path() / e.path().filename());
    fs::copy(fs::path(IDLEFACTORY_ASSETS) / "refdata", assets.Path() / "refdata");
    {
        std::ifstream in(assets.Path() / "refdata" / "shop");
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = std::regex_replace(ss.str(), std::regex("1 Day"), "\xff\xfe Day");
        std::ofstream(assets.Path() / "refdata" / "shop", std::ios::trunc) << text;
    }
    RunResult r = RunGame("--headless --seconds 1 --save-dir " + dir + " --assets " + assets.Path().string() +
                          " --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(MovedAside(save.Path()));
    EXPECT_NE(r.err.find("rebuilt the table prefs"), std::string::npos) << r.err;
    auto state = nlohmann::json::parse(r.out);
    // A level beyond what the game can hold is held to the highest level.
    EXPECT_EQ(state["economy"]["factories"][0]["floors"][0]["level"], 25);
    EXPECT_GE(state["economy"]["factories"][0]["incomePerSecond"].get<double>(), 0);
    EXPECT_NE(r.out.find("\xEF\xBF\xBD\xEF\xBF\xBD Day"), std::string::npos);
}

// Going back in time neither rewinds a stamp nor pays an absence twice; the time away is
// measured from the latest moment any run has seen.
TEST(HostileRunTest, SettingTheClockBackRewindsNothingAndPaysNothingTwice) {
    TempDir save;
    std::string dir = save.Path().string();
    auto run = [&](const std::string& extra) {
        RunResult r = RunGame("--headless --seconds 60 --autoplay greedy --save-dir " + dir + extra + " --dump-state");
        EXPECT_EQ(r.code, 0) << r.err;
        return std::make_pair(nlohmann::json::parse(r.out), r.err);
    };
    auto [first, firstLog] = run("");
    auto [back, backLog] = run(" --clock-offset -86400");
    EXPECT_NE(backLog.find("[info] OffTime :0"), std::string::npos) << backLog;
    EXPECT_NE(backLog.find("behind the latest moment"), std::string::npos);
    EXPECT_GE(back["unixTime"].get<std::int64_t>(), first["unixTime"].get<std::int64_t>());
    EXPECT_GE(back["offline"]["offlineDate"].get<std::int64_t>(), first["offline"]["offlineDate"].get<std::int64_t>());
    auto [again, againLog] = run("");
    // Back at the real time: only the seconds between the runs were away, not the day.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(againLog, m, std::regex("OffTime :(\\d+)"))) << againLog;
    EXPECT_LT(std::stoi(m[1]), 60);
    for (const auto& floor : again["economy"]["factories"][0]["floors"])
        if (floor["unlockTime"].get<std::int64_t>() > 0)
            EXPECT_LE(floor["unlockTime"].get<std::int64_t>(), again["unixTime"].get<std::int64_t>());
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A symbolic link planted in the save folder under the name of a file the game writes
// there never carries a write elsewhere: the game refuses the link with a named reason
// (and, for the folder's write test, does not start).
TEST(HostileRunTest, LinksInTheSaveFolderNeverRedirectAWrite) {
    struct Case {
        const char* name;
        bool targetExists;
        int code;
        const char* says;
    } cases[] = {
        {".write-test", true, 1, "cannot write there (.write-test: it is a symbolic link"},
        {"analytics.jsonl", true, 0, "Cannot write analytics events"},
        {"social.jsonl", true, 0, "Cannot write social events"},
        {"analytics.jsonl", false, 0, "Cannot write analytics events"},
        {"idlefactory.log", false, 0, ""},
        {"progress.db.lock", false, 1, "cannot create the lock file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir save, elsewhere;
        fs::path target = elsewhere.Path() / "precious.txt";
        if (c.targetExists) std::ofstream(target) << "keep";
        fs::create_symlink(target, save.Path() / c.name);
        RunResult r = RunGame("--headless --seconds 1 --save-dir " + save.Path().string());
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        if (c.targetExists) EXPECT_EQ(Slurp(target), "keep");
        else EXPECT_FALSE(fs::exists(target));
    }
}

// Two games on one store, the second through a link to the first one's file: the second
// is refused as any second instance is.
TEST(HostileRunTest, AStoreReachedThroughALinkTakesOnlyOneGame) {
    TempDir save, other;
    ASSERT_EQ(RunGame("--headless --seconds 1 --save-dir " + save.Path().string()).code, 0);
    fs::create_symlink(save.Path() / "progress.db", other.Path() / "progress.db");
    for (bool linkFirst : {true, false}) {
        SCOPED_TRACE(linkFirst ? "the link opened first" : "the real file opened first");
        engine::PrefStore running;
        ASSERT_TRUE(running.Open((linkFirst ? other : save).Path() / "progress.db")) << running.OpenError();
        RunResult r = RunGame("--headless --frames 1 --save-dir " + (linkFirst ? save : other).Path().string());
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("is in use by another instance of the game"), std::string::npos) << r.err;
    }
}

}  // namespace
