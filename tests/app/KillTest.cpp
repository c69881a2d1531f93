// The game killed at random moments, again and again, on one save folder. After every
// kill the store must be sound, hold no coin that was not earned (a collected pile read
// back and collected again), and keep what the killed run achieved: countdowns that go on
// finishing and achievement counters that go on growing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

// What a killed game left on disk.
struct Disk {
    std::string integrity;
    std::map<std::string, std::string> text;
    std::map<std::string, long long> ints;
    long long clockMicros = 0;

    double Number(const std::string& key) const {
        auto it = text.find(key);
        return it == text.end() ? 0 : std::stod(it->second);
    }
    double CashAndPiles() const {
        double sum = Number("Gold");
        for (const auto& [key, value] : text)
            if (key.rfind("Factory_FACTORY_COIN_KEY", 0) == 0) sum += std::stod(value);
        return sum;
    }
    long long Sum(const std::string& prefix) const {
        long long sum = 0;
        for (const auto& [key, value] : ints)
            if (key.rfind(prefix, 0) == 0) sum += value;
        return sum;
    }
    int FloorsBuilt() const {
        int n = 0;
        for (const auto& [key, value] : ints) n += key.rfind("FLOOR_LEVEL_", 0) == 0 && value > 0 ? 1 : 0;
        return n;
    }
};

Disk Read(const fs::path& file) {
    Disk d;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    auto each = [db](const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* q = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &q, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(q) == SQLITE_ROW) row(q);
        sqlite3_finalize(q);
    };
    auto str = [](sqlite3_stmt* q, int col) {
        const unsigned char* t = sqlite3_column_text(q, col);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    each("PRAGMA integrity_check", [&](sqlite3_stmt* q) { d.integrity += str(q, 0); });
    each("SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* q) {
        if (sqlite3_column_int(q, 1) == 2)
            d.text[str(q, 0)] = str(q, 2);
        else if (sqlite3_column_int(q, 1) == 0)
            d.ints[str(q, 0)] = sqlite3_column_int64(q, 2);
    });
    each("SELECT value FROM meta WHERE name = 'latest_clock_us'",
         [&](sqlite3_stmt* q) { d.clockMicros = sqlite3_column_int64(q, 0); });
    sqlite3_close(db);
    return d;
}

// Starts the game, waits the given time and kills it without warning.
void RunAndKill(const std::string& args, std::chrono::milliseconds after) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl("/bin/sh", "sh", "-c", (std::string("exec ") + IDLEFACTORY_BINARY + " " + args).c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(after);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        seed_ = std::random_device{}();
        rng_.seed(seed_);
        // Kills land from shortly after start-up to a second and a half into play, however
        // fast this machine starts the game.
        TempDir probe;
        auto begin = std::chrono::steady_clock::now();
        RunGame("--headless --frames 2 --save-dir " + probe.Path().string());
        startup_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
    }
    std::chrono::milliseconds SomeMoment() {
        return startup_ * 3 / 4 + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1600)(rng_));
    }

    static constexpr int KILLS = 12;
    unsigned seed_ = 0;
    std::mt19937 rng_;
    std::chrono::milliseconds startup_{0};
};

const std::string FACTORY = "Pool/Factory_1_1(Clone)";
const std::string COLLECT = "Win_MainWindow/Root/Bottom/btnCollect";

// A player who only collects: everything in cash and piles was made by the first floor at
// its one income, so it can never exceed that income over the time the clock has run.
TEST_F(KillTest, ACollectedPileIsNeverPaidTwice) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    TempDir save, work;
    std::string dir = save.Path().string();
    fs::path db = save.Path() / "progress.db";
    // Build the first floor and leave a large pile on disk with a clean exit.
    std::string build = (work.Path() / "build.script").string();
    std::ofstream(build) << "wait 1\ntap " << FACTORY << "/FactoryUI/Lock/btnUpgrade\nwait 200\n";
    RunResult setup = RunGame("--headless --seed 3 --save-dir " + dir + " --script " + build);
    ASSERT_EQ(setup.code, 0) << setup.err;
    Disk start = Read(db);
    // The floor's real pace, measured over the 200 s it piled up (its first customer came
    // a little after the build), with a quarter more for the variation of services.
    double income = start.CashAndPiles() / 200 * 1.25;
    ASSERT_GT(income, 0);

    std::string collect = (work.Path() / "collect.script").string();
    {
        std::ofstream out(collect);
        out << "wait 1\n";
        for (int i = 0; i < 100; ++i) out << "tap " << COLLECT << "\nwait 15\n";
    }
    for (int kill = 1; kill <= KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        RunAndKill("--headless --save-dir " + dir + " --script " + collect, SomeMoment());
        Disk d = Read(db);
        ASSERT_EQ(d.integrity, "ok");
        double seconds = (d.clockMicros - start.clockMicros) / 1e6;
        // Customers in service when the clock is read pay a little later than their share.
        double earned = start.CashAndPiles() + income * (seconds + 30);
        ASSERT_LE(d.CashAndPiles(), earned) << "cash " << d.Number("Gold") << " after " << seconds << " s";
    }
}

// A rich player who buys all the time: the countdowns of floors three and four must run
// out across kills, and achievement counters must keep what each killed run counted.
TEST_F(KillTest, CountdownsAndAchievementsAdvanceAcrossKills) {
    SCOPED_TRACE("seed " + std::to_string(seed_));
    TempDir save;
    std::string dir = save.Path().string();
    fs::path db = save.Path() / "progress.db";
    ASSERT_EQ(RunGame("--headless --frames 2 --save-dir " + dir).code, 0);
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(db.string().c_str(), &h), SQLITE_OK);
        sqlite3_exec(h, "INSERT OR REPLACE INTO prefs VALUES('Gold', 2, '1000000000000')", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
    Disk before = Read(db);
    // A dozen kills at least, more while the fourth floor is still waiting (a slow
    // machine plays less before each kill).
    for (int kill = 1; kill <= KILLS * 4 && (kill <= KILLS || before.FloorsBuilt() < 4); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        RunAndKill("--headless --autoplay greedy:collect=5 --save-dir " + dir, SomeMoment());
        Disk d = Read(db);
        ASSERT_EQ(d.integrity, "ok");
        // A countdown stamp is never ahead of the clock the next run starts from.
        for (const auto& [key, value] : d.text)
            if (key.rfind("FLOOR_UNLOCK_TIME_", 0) == 0)
                EXPECT_LE(std::stoll(value), d.clockMicros / 1'000'000 + 1) << key;
        EXPECT_GE(d.FloorsBuilt(), before.FloorsBuilt());
        EXPECT_GE(d.Sum("AchievementCurValue_"), before.Sum("AchievementCurValue_"));
        before = d;
    }
    // The short lives add up to several minutes of play: floors 3 and 4 waited one and two
    // minutes for their countdowns.
    EXPECT_GE(before.FloorsBuilt(), 4);
    EXPECT_GT(before.Sum("AchievementCurValue_"), 0);
}

}  // namespace
