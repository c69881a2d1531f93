/*
 * Checks that the SQLite-backed store keeps typed values across openings, loses only uncommitted
 * writes, and replaces a file it cannot use. Tests mostly write through one PrefStore, let it
 * close, and read through another, so that the answers come from disk and not from memory. Closing
 * commits what is pending, which is why the test of a killed process keeps its writer open.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "Fixtures.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"

namespace {

using engine::PrefStore;

TEST(PrefStoreTest, ValuesSurviveReopenWithTheirKinds) {
    // Declared before the stores, so they are destroyed and their files closed before the
    // directory object goes.
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("Grade", 4);
        s.SetFloat("Volume", 0.25f);
        // Larger than a 64-bit integer can hold, so text is what keeps every digit.
        s.SetString("Gold", "123456789012346000000");
        // Keys and values are bound, never pasted into SQL.
        s.SetString("x'); DROP TABLE prefs; --", "it's \"quoted\"");
        s.Commit();
        s.SetInt("Grade", 5);  // committed by Close
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_EQ(s.GetInt("Grade"), 5);
    EXPECT_FLOAT_EQ(*s.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(s.GetString("Gold"), "123456789012346000000");
    EXPECT_EQ(s.GetString("x'); DROP TABLE prefs; --"), "it's \"quoted\"");
    // Asking for a value as another kind gives nothing; the integer is not converted to text.
    EXPECT_FALSE(s.GetString("Grade").has_value());
    // This object was opened once, so the 2 must come from a count kept in the file.
    EXPECT_EQ(s.OpenCount(), 2);
}

TEST(PrefStoreTest, UncommittedFrameIsAllAKilledProcessLoses) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    PrefStore writer;
    ASSERT_TRUE(writer.Open(file));
    writer.SetInt("Committed", 1);
    writer.Commit();
    // The writer must stay open until the rows are read, since closing it would commit this value
    // too.
    writer.SetInt("InFlight", 2);
    // Another connection sees only what was committed, as a restart after a kill would.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM prefs ORDER BY key", -1, &q, nullptr);
    std::vector<std::string> keys;
    while (sqlite3_step(q) == SQLITE_ROW) keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(q);
    sqlite3_close(db);
    EXPECT_EQ(keys, std::vector<std::string>{"Committed"});
}

TEST(PrefStoreTest, DeleteAllRemovesEveryKeyOnDisk) {
    TempDir dir;
    auto file = dir.Path() / "progress.db";
    {
        PrefStore s;
        ASSERT_TRUE(s.Open(file));
        s.SetInt("A", 1);
        s.SetInt("B", 2);
        // Puts both keys on disk first, so the deletion has something there to remove.
        s.Commit();
        s.DeleteAll();
    }
    PrefStore s;
    ASSERT_TRUE(s.Open(file));
    EXPECT_TRUE(s.All().empty());
}

// The temporary stream closes at the end of the statement, so the bytes are written before the
// store opens the file.
void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The three files fail in different ways: bytes that are no database, a valid database with
// someone else's table, and one that ends inside the SQLite header. All must leave a usable store
// and keep the old file under another name.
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
        // Exactly one error per damaged file, and it names where the old file went.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(capture.Contains(s.MovedAside()->string()));
        s.SetInt("Grade", 2);
        s.Close();
        // The second opening shows that the replacement is accepted as it is and not moved aside
        // again.
        PrefStore again;
        ASSERT_TRUE(again.Open(file));
        EXPECT_FALSE(again.MovedAside().has_value());
        EXPECT_EQ(again.GetInt("Grade"), 2);
    }
}

}  // namespace
