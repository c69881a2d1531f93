#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>

#include "Fixtures.h"
#include "engine/base/Log.h"
#include "engine/store/PrefStore.h"
#include "SqlFile.h"

namespace {

using engine::PrefStore;

TEST(PrefStoreTest, ValuesSurviveReopenWithTheirKinds) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("Grade", 4);
        s.SetFloat("Volume", 0.25f);
        s.SetString("Gold", "123456789012346000000");
        // Keys and values are bound, never pasted into SQL.
        s.SetString("x'); DROP TABLE prefs; --", "it's \"quoted\"");
        s.SetInt("Changes kind", 1);
        s.Commit();
        s.SetInt("Grade", 5);  // committed by Close
        s.SetString("Changes kind", "one");
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("Grade"), 5);
    EXPECT_FLOAT_EQ(*s.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(s.GetString("Gold"), "123456789012346000000");
    EXPECT_EQ(s.GetString("x'); DROP TABLE prefs; --"), "it's \"quoted\"");
    EXPECT_FALSE(s.GetString("Grade").has_value());
    EXPECT_EQ(s.GetString("Changes kind"), "one");
    EXPECT_FALSE(s.GetInt("Changes kind").has_value());
    EXPECT_EQ(s.OpenCount(), 2);
}

// Runs body in a child process, as another run of the game; body's text comes back
// (a child killed by a signal returns "killed by signal N"). limitBytes, when given, caps
// the size of every file the child writes, as a nearly full disk would.
std::string InChild(const std::function<std::string()>& body, rlim_t limitBytes = RLIM_INFINITY) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Past the limit writes fail with EFBIG instead of the signal ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string text = body();
        [[maybe_unused]] auto n = ::write(fds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string text;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return text;
}

TEST(PrefStoreTest, UncommittedFrameIsAllAKilledProcessLoses) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    // The child ends without closing the store, as a killed game would.
    EXPECT_EQ(InChild([&] {
                  PrefStore writer;
                  if (!writer.Open(file)) return writer.OpenError();
                  writer.SetInt("Committed", 1);
                  writer.Commit();
                  writer.SetInt("InFlight", 2);
                  ::_exit(0);
                  return std::string();
              }),
              "");
    PrefStore s;
    ASSERT_TRUE(s.Open(file)) << s.OpenError();
    EXPECT_EQ(s.GetInt("Committed"), 1);
    EXPECT_FALSE(s.HasKey("InFlight"));
}

// Owners rewrite their values every frame: only a change makes a transaction, and the
// statements kept across commits still write after the store is closed and reopened.
TEST(PrefStoreTest, OnlyChangesAreCommittedAndKeptStatementsSurviveReopen) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file)) << s.OpenError();
        s.SetString("Pile", "10");
        s.SetMeta("clock", 5);
        ASSERT_TRUE(s.Commit());
        EXPECT_EQ(s.CommitCount(), 1);
        s.SetString("Pile", "10");
        s.SetMeta("clock", 5);
        EXPECT_FALSE(s.HasPendingWrites());
        EXPECT_TRUE(s.Commit());
        EXPECT_EQ(s.CommitCount(), 1);
        // Changed and changed back within a frame is still written: the disk holds "10".
        s.SetString("Pile", "11");
        s.SetString("Pile", "12");
        ASSERT_TRUE(s.Commit());
        EXPECT_EQ(s.CommitCount(), 2);
        ASSERT_TRUE(s.Open(file)) << s.OpenError();
        EXPECT_EQ(s.GetString("Pile"), "12");
        s.SetString("Pile", "13");
        s.SetMeta("clock", 6);
        ASSERT_TRUE(s.Commit());
        EXPECT_EQ(s.CommitCount(), 1);
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file)) << s.OpenError();
    EXPECT_EQ(s.GetString("Pile"), "13");
    EXPECT_EQ(s.GetMeta("clock"), 6);
}

// A reading taken every frame makes no transaction of its own: it reaches the disk with
// the next frame that writes something (a killed process leaves that one), and at close.
TEST(PrefStoreTest, AMetaWithWritesWaitsForAWriteAndIsKeptAtClose) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    EXPECT_EQ(InChild([&] {
                  PrefStore writer;
                  if (!writer.Open(file)) return writer.OpenError();
                  for (int frame = 1; frame <= 3; ++frame) {
                      writer.SetMetaWithWrites("clock", frame);
                      writer.Commit();
                  }
                  if (writer.CommitCount() != 0) return std::string("a reading alone was committed");
                  writer.SetString("Stamp", "4");
                  writer.SetMetaWithWrites("clock", 4);
                  writer.Commit();
                  writer.SetMetaWithWrites("clock", 5);
                  writer.Commit();
                  if (writer.CommitCount() != 1) return std::string("the reading made a transaction");
                  ::_exit(0);
                  return std::string();
              }),
              "");
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file)) << s.OpenError();
        EXPECT_EQ(s.GetMeta("clock"), 4);
        EXPECT_EQ(s.GetString("Stamp"), "4");
        s.SetMetaWithWrites("clock", 6);
        ASSERT_TRUE(s.Close());
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file)) << s.OpenError();
    EXPECT_EQ(s.GetMeta("clock"), 6);
}

// A stamp set to ride makes no transaction of its own: it goes with the next commit that
// writes anything else, a real write of the same value goes with its frame, a killed
// process leaves the one before, and Close keeps it.
TEST(PrefStoreTest, ARidingValueWaitsForAWriteAndIsKeptAtClose) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    EXPECT_EQ(InChild([&] {
                  PrefStore writer;
                  if (!writer.Open(file)) return writer.OpenError();
                  writer.SetString("Gold", "1");
                  writer.Commit();
                  writer.SetStringWithWrites("Stamp", "2");
                  writer.Commit();
                  if (writer.CommitCount() != 1 || !writer.Riding("Stamp")) return std::string("the stamp went alone");
                  if (writer.GetString("Stamp") != "2") return std::string("the stamp is not read back");
                  writer.SetString("Gold", "2");
                  writer.Commit();
                  writer.SetStringWithWrites("Stamp", "3");
                  writer.Commit();
                  writer.SetString("Stamp", "3");
                  writer.Commit();
                  if (writer.CommitCount() != 3 || writer.Riding("Stamp"))
                      return std::string("a real write of a riding value waited");
                  writer.SetStringWithWrites("Stamp", "4");
                  writer.Commit();
                  ::_exit(0);
                  return std::string();
              }),
              "");
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file)) << s.OpenError();
        EXPECT_EQ(s.GetString("Gold"), "2");
        EXPECT_EQ(s.GetString("Stamp"), "3");
        s.SetStringWithWrites("Stamp", "5");
        ASSERT_TRUE(s.Close());
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file)) << s.OpenError();
    EXPECT_EQ(s.GetString("Stamp"), "5");
}

TEST(PrefStoreTest, DeleteAllRemovesEveryKeyOnDisk) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("A", 1);
        s.SetInt("B", 2);
        s.Commit();
        s.DeleteAll();
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_TRUE(s.All().empty());
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(PrefStoreTest, DamagedOrForeignFilesAreMovedAsideAndAFreshStoreMade) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"garbage", [](auto& p) { WriteFile(p, std::string(5000, '\x7f') + "not a database"); }},
        {"foreign sqlite",
         [](auto& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.string().c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos(id INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"truncated header", [](auto& p) { WriteFile(p, "SQLite format 3"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto file = dir.Path() / "progress.db";
        c.make(file);
        engine::LogCapture capture;
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        ASSERT_TRUE(s.MovedAside().has_value());
        EXPECT_TRUE(std::filesystem::exists(*s.MovedAside()));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(s.MovedAside()->string()));
        s.SetInt("Grade", 2);
        s.Close();
        PrefStore again;
        ASSERT_TRUE(again.Open(file));
        EXPECT_FALSE(again.MovedAside().has_value());
        EXPECT_EQ(again.GetInt("Grade"), 2);
    }
}

// A store with one value, as a player's save would be.
void MakeSave(const std::filesystem::path& file) {
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetString("Gold", "12345");
    ASSERT_TRUE(s.Close());
}

void Sql(const std::filesystem::path& file, const char* sql) { ExecSql(file, sql); }

bool AnyMovedAside(const std::filesystem::path& dir) {
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// Only damage moves a file aside: whatever stands in the way of a healthy save (a lock,
// a full disk, permissions, another instance) leaves it as it is, with the reason.
TEST(PrefStoreTest, AHealthySaveThatCannotBeOpenedIsKeptWithTheReason) {
    struct Case {
        const char* name;
        const char* reason;
        // Sets the obstacle up; the returned function removes it.
        std::function<std::function<void()>(const std::filesystem::path&)> obstruct;
        PrefStore::OpenOptions options;
    };
    Case cases[] = {
        {"locked by another connection", "locked",
         [](const std::filesystem::path& file) -> std::function<void()> {
             auto* db = new sqlite3*(nullptr);
             sqlite3_open(file.string().c_str(), db);
             sqlite3_exec(*db, "BEGIN EXCLUSIVE; INSERT INTO meta VALUES('x', 1)", nullptr, nullptr, nullptr);
             return [db] {
                 sqlite3_exec(*db, "ROLLBACK", nullptr, nullptr, nullptr);
                 sqlite3_close(*db);
                 delete db;
             };
         },
         {50, 0}},
        {"in use by another instance", "in use by another instance",
         [](const std::filesystem::path& file) -> std::function<void()> {
             std::string lock = file.string() + ".lock";
             int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0644);
             ::flock(fd, LOCK_EX);
             return [fd] { ::close(fd); };
         },
         {}},
        {"full disk", "database or disk is full",
         [](const std::filesystem::path& file) -> std::function<void()> {
             // A save of an older version without the bookkeeping table: opening must add
             // it, and the disk has no room for one more page.
             Sql(file, "DROP TABLE meta; VACUUM");
             return [] {};
         },
         {2000, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto file = dir.Path() / "progress.db";
        MakeSave(file);
        auto release = c.obstruct(file);
        {
            PrefStore s;
            EXPECT_FALSE(s.Open(file, c.options));
            EXPECT_NE(s.OpenError().find(c.reason), std::string::npos) << s.OpenError();
            EXPECT_FALSE(s.MovedAside().has_value());
        }
        release();
        EXPECT_FALSE(AnyMovedAside(dir.Path()));
        PrefStore again;
        ASSERT_TRUE(again.Open(file)) << again.OpenError();
        EXPECT_EQ(again.GetString("Gold"), "12345");
    }
}

TEST(PrefStoreTest, AReadOnlySaveIsKeptWithTheReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    MakeSave(file);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    PrefStore s;
    EXPECT_FALSE(s.Open(file));
    EXPECT_NE(s.OpenError().find("readonly"), std::string::npos) << s.OpenError();
    EXPECT_FALSE(AnyMovedAside(dir.Path()));
}

TEST(PrefStoreTest, OnlyDamageCountsAsDamage) {
    for (int code : {SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_CORRUPT_INDEX}) EXPECT_TRUE(PrefStore::IsDamage(code)) << code;
    for (int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_IOERR, SQLITE_CANTOPEN,
                     SQLITE_PERM, SQLITE_IOERR_SHORT_READ})
        EXPECT_FALSE(PrefStore::IsDamage(code)) << code;
}

// Rows a file of ours could never hold (a NULL key, an integer beyond 32 bits) are
// skipped or clamped; they neither crash the game nor get the file thrown away.
TEST(PrefStoreTest, HostileRowsAreSkippedOrClampedAndTheFileKept) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    Sql(file,
        "PRAGMA application_id=1229212742;"
        "CREATE TABLE prefs(key TEXT, kind INTEGER, value);"
        "INSERT INTO prefs VALUES(NULL, 0, 5), ('Grade', 0, 99999999999), ('Low', 0, -99999999999),"
        " ('Gold', 2, '7');");
    engine::LogCapture capture;
    PrefStore s;
    ASSERT_TRUE(s.Open(file)) << s.OpenError();
    EXPECT_FALSE(s.MovedAside().has_value());
    EXPECT_EQ(s.All().size(), 3u);
    EXPECT_EQ(s.GetInt("Grade"), INT_MAX);
    EXPECT_EQ(s.GetInt("Low"), INT_MIN);
    EXPECT_EQ(s.GetString("Gold"), "7");
    EXPECT_TRUE(capture.Contains("rebuilt the table prefs"));
}

// A disk that fills during play: the failure is logged and reported once, the writes stay
// queued (and readable), and the next commit after room was made saves all of them.
TEST(PrefStoreTest, AFailedCommitKeepsItsWritesAndTheNextOneSavesThem) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    std::vector<std::string> told;
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetCommitListener([&told](const std::string& e) { told.push_back(e); });
        s.SetString("Gold", "1");
        ASSERT_TRUE(s.Commit());
        s.SetMaxPageCount(1);
        engine::LogCapture capture;
        for (int i = 0; i < 40; ++i) s.SetString("Big" + std::to_string(i), std::string(4000, 'x'));
        s.SetString("Gold", "2");
        EXPECT_FALSE(s.Commit());
        EXPECT_FALSE(s.Commit());
        EXPECT_EQ(s.CommitError(), "database or disk is full");
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(s.HasPendingWrites());
        EXPECT_EQ(s.GetString("Gold"), "2");
        s.SetMaxPageCount(100000);
        EXPECT_TRUE(s.Commit());
        EXPECT_TRUE(s.CommitError().empty());
    }
    EXPECT_EQ(told, (std::vector<std::string>{"database or disk is full", ""}));
    PrefStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.GetString("Gold"), "2");
    EXPECT_EQ(again.GetString("Big39")->size(), 4000u);
}

TEST(PrefStoreTest, AFinalSaveThatFailsIsReportedByClose) {
    TempDir dir;
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.Path() / "progress.db"));
    s.SetMaxPageCount(1);
    for (int i = 0; i < 40; ++i) s.SetString("Big" + std::to_string(i), std::string(4000, 'x'));
    EXPECT_FALSE(s.Close());
}

std::uintmax_t SizeOr0(const std::filesystem::path& p) {
    std::error_code ec;
    auto size = std::filesystem::file_size(p, ec);
    return ec ? 0 : size;
}

// A frame of play as the game writes it: levels and a pile that change every time.
void PlayFrame(PrefStore& s, int frame) {
    for (int k = 0; k < 40; ++k) s.SetInt("FLOOR_LEVEL_" + std::to_string(k) + "_1", frame + k);
    s.SetString("Gold", std::to_string(frame) + std::string(200, '0'));
}

TEST(PrefStoreTest, TheLogStaysSmallOverManyCommits) {
    TempDir dir;
    auto wal = dir.Path() / "progress.db-wal";
    PrefStore s;
    ASSERT_TRUE(s.Open(dir.Path() / "progress.db"));
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        PlayFrame(s, frame);
        ASSERT_TRUE(s.Commit()) << s.CommitError();
        largest = std::max(largest, SizeOr0(wal));
    }
    EXPECT_GT(largest, 0u);
    EXPECT_LE(largest, 320u * 1024u);
}

int PageSize(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_stmt* q = nullptr;
    int size = 0;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        size = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
    sqlite3_close(db);
    return size;
}

// A commit of one changed value adds one page to the log: a store made now has small
// pages, so that the log fills (and is written back and synced) seldom. A store made with
// SQLite's default pages, as earlier versions of the game made them, opens with its
// values and keeps its pages.
TEST(PrefStoreTest, ACommitOfOneValueLogsASmallPageAndOldStoresKeepTheirPages) {
    TempDir dir;
    auto fresh = dir.Path() / "fresh.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(fresh)) << s.OpenError();
        s.SetString("Gold", "1");
        ASSERT_TRUE(s.Commit());
        auto before = SizeOr0(dir.Path() / "fresh.db-wal");
        s.SetString("Gold", "2");
        ASSERT_TRUE(s.Commit());
        EXPECT_LE(SizeOr0(dir.Path() / "fresh.db-wal") - before, 1024u + 24u);
    }
    EXPECT_EQ(PageSize(fresh), 1024);

    auto old = dir.Path() / "old.db";
    Sql(old,
        "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; PRAGMA application_id=1229212742;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
        "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
        "INSERT INTO prefs VALUES('Gold', 2, '12345'), ('Grade', 0, 3);");
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(old)) << s.OpenError();
        EXPECT_EQ(s.GetString("Gold"), "12345");
        EXPECT_EQ(s.GetInt("Grade"), 3);
        s.SetString("Gold", "6");
        ASSERT_TRUE(s.Close());
    }
    EXPECT_EQ(PageSize(old), 4096);
    PrefStore s;
    ASSERT_TRUE(s.Open(old)) << s.OpenError();
    EXPECT_EQ(s.GetString("Gold"), "6");
    EXPECT_EQ(s.GetInt("Grade"), 3);
}

// Every file the child writes is capped, as on a disk with little room: the store, at a
// few dozen kilobytes, keeps saving all the same (with a cap below the size at which the
// log is written back, a commit that finds no room makes it by writing the log back and
// trying again), and a store the limit stops from the start names the limit.
TEST(PrefStoreTest, ALimitedDiskKeepsSavingAndNamesWhatStopsIt) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    for (rlim_t limit : {1024 * 1024, 200 * 1024}) {
        SCOPED_TRACE(limit);
        std::string played = InChild(
            [&] {
                PrefStore s;
                if (!s.Open(file)) return s.OpenError();
                for (int frame = 0; frame < 1500; ++frame) {
                    PlayFrame(s, frame);
                    if (!s.Commit()) return "frame " + std::to_string(frame) + ": " + s.CommitError();
                }
                return s.Close() ? std::string("saved") : s.CommitError();
            },
            limit);
        EXPECT_EQ(played, "saved");
    }

    std::string refused = InChild(
        [&] {
            PrefStore s;
            return s.Open(file) ? std::string("opened") : s.OpenError();
        },
        1024);
    EXPECT_NE(refused.find("File too large: the file size limit set for this process is reached"),
              std::string::npos)
        << refused;
    PrefStore again;
    ASSERT_TRUE(again.Open(file)) << again.OpenError();
    EXPECT_EQ(again.GetString("Gold"), "1499" + std::string(200, '0'));
}

// The log's index lives in the game's memory: a "-shm" file that another program
// truncates or puts a folder in place of neither stops nor kills the game.
TEST(PrefStoreTest, NoSharedMemoryFileCanCrashOrStopTheStore) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder in place of the -shm file" : "the -shm file truncated while playing");
        TempDir dir;
        auto file = dir.Path() / "progress.db";
        auto shm = dir.Path() / "progress.db-shm";
        MakeSave(file);
        if (folder) std::filesystem::create_directory(shm);
        EXPECT_EQ(InChild([&] {
                      PrefStore s;
                      if (!s.Open(file)) return s.OpenError();
                      for (int frame = 0; frame < 200; ++frame) {
                          PlayFrame(s, frame);
                          if (!s.Commit()) return s.CommitError();
                          if (!folder && SizeOr0(shm) > 0) std::filesystem::resize_file(shm, 0);
                      }
                      return std::string(s.Close() ? "" : "not closed");
                  }),
                  "");
        if (!folder) EXPECT_FALSE(std::filesystem::exists(shm));
        PrefStore again;
        ASSERT_TRUE(again.Open(file)) << again.OpenError();
        EXPECT_EQ(again.GetInt("FLOOR_LEVEL_0_1"), 199);
    }
}

// A store file that cannot take the log back (made immutable while playing) is a failed
// save, told as such, and the log stops growing; once the file is writable again the
// queued writes are saved.
TEST(PrefStoreTest, AStoreThatCannotTakeTheLogBackIsAFailedSaveWithABoundedLog) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    auto wal = dir.Path() / "progress.db-wal";
    std::vector<std::string> told;
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetCommitListener([&told](const std::string& e) { told.push_back(e); });
    PlayFrame(s, 0);
    ASSERT_TRUE(s.Commit());
    std::string immutable = "chattr +i " + file.string() + " 2>/dev/null";
    if (std::system(immutable.c_str()) != 0) GTEST_SKIP() << "cannot make a file immutable here";
    std::uintmax_t largest = 0;
    int failed = 0;
    for (int frame = 1; frame < 1500; ++frame) {
        PlayFrame(s, frame);
        if (!s.Commit()) ++failed;
        largest = std::max(largest, SizeOr0(wal));
    }
    std::system(("chattr -i " + file.string()).c_str());
    EXPECT_GT(failed, 0);
    EXPECT_LE(largest, 1100u * 1024u);
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told[0].find("cannot write the log back into progress.db"), std::string::npos) << told[0];
    EXPECT_TRUE(s.Commit()) << s.CommitError();
    EXPECT_EQ(told.back(), "");
    ASSERT_TRUE(s.Close());
    PrefStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_EQ(again.GetInt("FLOOR_LEVEL_0_1"), 1499);
}

// The same without root: the store file may not grow, so the log, which holds new pages
// for it, cannot be written back; the log still stops at its bound and the commits fail
// with the reason.
TEST(PrefStoreTest, AStoreThatCannotGrowToTakeTheLogBackKeepsItsLogBounded) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    auto wal = dir.Path() / "progress.db-wal";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        for (int i = 0; i < 16; ++i) s.SetString("Old" + std::to_string(i), std::string(100000, 'o'));
        ASSERT_TRUE(s.Close());
    }
    std::uintmax_t limit = SizeOr0(file) + 64 * 1024;
    std::string result = InChild(
        [&] {
            PrefStore s;
            if (!s.Open(file)) return "open: " + s.OpenError();
            for (int i = 0; i < 3; ++i) s.SetString("New" + std::to_string(i), std::string(100000, 'n'));
            if (!s.Commit()) return "first commit: " + s.CommitError();
            std::uintmax_t largest = 0;
            std::string error;
            for (int frame = 0; frame < 1500 && error.empty(); ++frame) {
                PlayFrame(s, frame);
                if (!s.Commit()) error = s.CommitError();
                largest = std::max(largest, SizeOr0(wal));
            }
            return std::to_string(largest) + "\n" + error;
        },
        limit);
    auto cut = result.find('\n');
    ASSERT_NE(cut, std::string::npos) << result;
    EXPECT_LE(std::stoull(result.substr(0, cut)), 1100u * 1024u);
    EXPECT_NE(result.find("cannot write the log back into progress.db"), std::string::npos) << result;
    EXPECT_NE(result.find("File too large"), std::string::npos) << result;
    PrefStore again;
    ASSERT_TRUE(again.Open(file)) << again.OpenError();
    EXPECT_EQ(again.GetString("New2")->size(), 100000u);
}

// A store reached through a symbolic link (to the file or to its folder) is the same
// store: a second game on it is refused, whichever path either of them was given.
TEST(PrefStoreTest, AStoreReachedThroughALinkIsLockedAsTheRealOne) {
    TempDir dir;
    auto real = dir.Path() / "save" / "progress.db";
    std::filesystem::create_directories(real.parent_path());
    MakeSave(real);
    std::filesystem::create_directories(dir.Path() / "other");
    auto fileLink = dir.Path() / "other" / "progress.db";
    std::filesystem::create_symlink(real, fileLink);
    auto folderLink = dir.Path() / "linked";
    std::filesystem::create_directory_symlink(real.parent_path(), folderLink);
    const std::filesystem::path paths[] = {real, fileLink, folderLink / "progress.db"};
    for (const auto& first : paths) {
        for (const auto& second : paths) {
            if (first == second) continue;
            SCOPED_TRACE(first.string() + " then " + second.string());
            PrefStore running;
            ASSERT_TRUE(running.Open(first)) << running.OpenError();
            PrefStore another;
            EXPECT_FALSE(another.Open(second, {50, 0}));
            EXPECT_NE(another.OpenError().find("in use by another instance"), std::string::npos)
                << another.OpenError();
        }
    }
}

}  // namespace

namespace {

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The format version lives in the file's header: it is committed with the values and
// read back; a store newer than the game may open is refused before anything is written.
TEST(PrefStoreTest, AStoreOfANewerFormatIsRefusedAndLeftByteForByte) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        EXPECT_EQ(s.FormatVersion(), 0);
        s.SetString("Gold", "5");
        s.SetFormatVersion(3);
        ASSERT_TRUE(s.Close());
    }
    std::string before = Bytes(file);
    PrefStore::OpenOptions older;
    older.newestFormat = 2;
    PrefStore s;
    EXPECT_FALSE(s.Open(file, older));
    EXPECT_TRUE(s.TooNew());
    EXPECT_NE(s.OpenError().find("3"), std::string::npos) << s.OpenError();
    EXPECT_FALSE(s.MovedAside().has_value());
    EXPECT_FALSE(AnyMovedAside(dir.Path()));
    EXPECT_TRUE(Bytes(file) == before) << "the file changed";

    older.newestFormat = 3;
    ASSERT_TRUE(s.Open(file, older)) << s.OpenError();
    EXPECT_FALSE(s.TooNew());
    EXPECT_EQ(s.FormatVersion(), 3);
    EXPECT_EQ(s.GetString("Gold"), "5");
}

// A run that only reads (an export) changes nothing in the file, not even the count of
// openings; memory still follows the writes.
TEST(PrefStoreTest, StoppedWritesStayInMemoryAndTheFileKeepsItsBytes) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    MakeSave(file);
    std::string before = Bytes(file);
    {
        PrefStore::OpenOptions reading;
        reading.countOpen = false;
        PrefStore s;
        ASSERT_TRUE(s.Open(file, reading));
        s.StopWriting();
        s.SetString("Gold", "99");
        s.SetMeta("latest_clock_us", 7);
        s.SetFormatVersion(2);
        EXPECT_EQ(s.GetString("Gold"), "99");
        EXPECT_TRUE(s.Commit());
        EXPECT_EQ(s.CommitCount(), 0);
        EXPECT_TRUE(s.Close());
    }
    EXPECT_TRUE(Bytes(file) == before) << "the file changed";
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetString("Gold"), "12345");
    EXPECT_EQ(s.OpenCount(), 2);  // the first opening and this one
}

// A backup is a whole store of its own with what was committed and queued, its version
// and bookkeeping; ReadFile reads one without writing, and names a damaged one.
TEST(PrefStoreTest, ABackupIsAStoreOfItsOwnThatReadsBackWhole) {
    TempDir dir;
    auto file = dir.Path() / "progress.db", copy = dir.Path() / "copy.db";
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    s.SetString("Gold", "12");
    s.SetInt("Grade", 3);
    s.SetFloat("Volume", 0.5f);
    s.SetMeta("latest_clock_us", 42);
    s.SetFormatVersion(2);
    std::string why;
    ASSERT_TRUE(s.BackupTo(copy, why)) << why;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "copy.db.part"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "copy.db-wal"));
    s.SetInt("Grade", 4);  // after the backup: not in it
    s.Close();

    // Reading leaves nothing open: the game reads every backup at each start.
    auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
    };
    const auto openBefore = openFiles();
    auto snap = PrefStore::ReadFile(copy, why);
    ASSERT_TRUE(snap) << why;
    EXPECT_EQ(openFiles(), openBefore) << "the read left the file open";
    EXPECT_EQ(snap->formatVersion, 2);
    EXPECT_EQ(snap->values.at("Gold"), PrefStore::Value(std::string("12")));
    EXPECT_EQ(snap->values.at("Grade"), PrefStore::Value(3));
    EXPECT_EQ(snap->values.at("Volume"), PrefStore::Value(0.5f));
    EXPECT_EQ(snap->meta.at("latest_clock_us"), 42);
    std::string copyBytes = Bytes(copy);
    ASSERT_TRUE(PrefStore::ReadFile(copy, why));
    EXPECT_TRUE(Bytes(copy) == copyBytes) << "reading changed the file";

    // The copy opens as the game's store.
    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(copy));
    EXPECT_EQ(reopened.GetInt("Grade"), 3);
    reopened.Close();

    WriteFile(copy, std::string(4096, 'x'));
    EXPECT_FALSE(PrefStore::ReadFile(copy, why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(PrefStore::ReadFile(dir.Path() / "missing.db", why));
}

TEST(PrefStoreTest, AMetaEntryDeletedIsGoneAfterReopen) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetMeta("simulated_clock_us", 5);
        s.Commit();
        s.DeleteMeta("simulated_clock_us");
        EXPECT_FALSE(s.GetMeta("simulated_clock_us"));
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_FALSE(s.GetMeta("simulated_clock_us"));
}
