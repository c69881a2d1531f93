// Export, import and backups as the running game's operations, as a settings window calls
// them: no file is needed for a code, a refusal changes nothing, and a replacement keeps
// the old progress, reaches the disk at once and stops the old game from writing over it.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/SaveKeys.h"
#include "economy/CurrencyMgr.h"
#include "features/Launch.h"
#include "features/SaveBackups.h"
#include "features/SaveCode.h"
#include "features/SaveTransfer.h"

namespace {

// Runs a launched game on a store in a temporary directory and counts the SaveReplaced messages. A
// test calls Start once with the gold the old progress should hold, and then uses the export,
// import or backup calls directly.
class SaveOperationsTest : public GameTest {
protected:
    void Start(const std::string& gold) {
        engine::Prefs().Close();
        // The shared store is closed and opened again on this test's own file. The gold is
        // committed before Launch is created, so the game starts from it.
        ASSERT_TRUE(engine::Prefs().Open(dir.Path() / "progress.db"));
        engine::Prefs().SetString(SaveKeys::Gold, gold);
        engine::Prefs().Commit();
        // Subscribed before the launch, so a replacement announced at any later moment is counted.
        replaced_ += Send::Instance().Subscribe<SendType::SaveReplaced>(this, &SaveOperationsTest::OnReplaced);
        engine::Scene::Current().CreateRoot("Launch")->AddComponent<Launch>();
        for (int i = 0; i < 3; ++i) host.StepFrame(1.0 / 60);
        ASSERT_EQ(BattleMgr::Instance().state, BattleState::Game);
    }
    void OnReplaced(const NoArgs&) { ++replacedCount; }
    // Reads the store and not the purse, so it shows what was saved even when the game in memory
    // holds another amount.
    std::string StoredGold() const { return engine::Prefs().GetString(SaveKeys::Gold).value_or(""); }

    // Members are destroyed in reverse order: the subscription ends first, then the host goes, and
    // the directory goes last.
    TempDir dir;
    engine::Host host{engine::HostConfig{}};
    int replacedCount = 0;
    engine::Subscriptions replaced_;
};

TEST_F(SaveOperationsTest, AnImportReplacesTheStoreKeepsTheOldOneAndTheOldGameWritesNoMore) {
    Start("500");
    SaveCode::Contents other;
    other.version = 2;
    other.clockMicros = engine::WallClock::NowMicros();
    other.values[SaveKeys::Gold] = std::string("777");
    other.values[SaveKeys::Diamond] = std::string("12");
    other.values[SaveKeys::CurWorldId] = 100;
    std::string code = SaveCode::Encode(other);

    SaveTransfer::Inspection seen = SaveTransfer::Inspect(code);
    ASSERT_TRUE(seen.ok) << seen.error;
    EXPECT_EQ(seen.summary.cash, 777);
    EXPECT_EQ(seen.summary.diamonds, 12);
    EXPECT_EQ(seen.summary.world, 100);
    EXPECT_EQ(seen.summary.exportedAt, other.clockMicros / 1'000'000);
    // Inspect only reads the code: the summary shows 777 while the store still holds 500.
    EXPECT_EQ(StoredGold(), "500");

    SaveTransfer::ImportResult result = SaveTransfer::Import(code);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(replacedCount, 1);
    EXPECT_TRUE(engine::Prefs().WritingStopped());
    // Exactly the three imported keys remain. Keys of the old progress are not merged in.
    EXPECT_EQ(engine::Prefs().All().size(), 3u);
    // The game in memory plays on, but none of it reaches the store.
    CurrencyMgr::Instance().SetGold(9999);
    for (int i = 0; i < 3; ++i) host.StepFrame(1.0 / 60);
    // Quitting and closing are the last chances for the old game to save its 9999, so the file is
    // read only after both.
    host.Quit();
    engine::Prefs().Close();

    // A separate store object reads the file itself, so the values must have reached the disk. It
    // is closed before the shared store opens the same file.
    engine::PrefStore reopened;
    ASSERT_TRUE(reopened.Open(dir.Path() / "progress.db"));
    EXPECT_EQ(reopened.GetString(SaveKeys::Gold), "777");
    EXPECT_EQ(reopened.GetMeta(engine::WallClock::SEEN_META).value_or(0) >= other.clockMicros, true);
    reopened.Close();

    std::vector<SaveBackups::Backup> backups;
    ASSERT_TRUE(engine::Prefs().Open(dir.Path() / "progress.db"));
    backups = SaveBackups::List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].path.string(), result.backupFile);
    EXPECT_TRUE(backups[0].healthy);
    EXPECT_EQ(backups[0].summary.cash, 500);
    // Only the length of the date is compared, 19 characters, so the result does not depend on the
    // clock or the time zone.
    EXPECT_EQ(backups[0].date.size(), std::string("2023-11-14 22:13:20").size()) << backups[0].date;
}

TEST_F(SaveOperationsTest, ARefusedCodeChangesNothing) {
    Start("500");
    SaveCode::Contents bad;
    bad.version = 2;
    bad.clockMicros = engine::WallClock::NowMicros();
    bad.values[SaveKeys::Gold] = std::string("-1");
    // Three kinds of refusal: a well-formed code with negative gold, a prefix with nothing behind
    // it, and text that is no code.
    for (const std::string& code : {SaveCode::Encode(bad), std::string("IF2-"), std::string("nonsense")}) {
        SCOPED_TRACE(code);
        SaveTransfer::ImportResult result = SaveTransfer::Import(code);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_EQ(replacedCount, 0);
    EXPECT_FALSE(engine::Prefs().WritingStopped());
    EXPECT_EQ(StoredGold(), "500");
    // The backup folder was not even created, so the refusal comes before the old progress is
    // copied.
    EXPECT_FALSE(std::filesystem::exists(SaveBackups::Folder()));
}

TEST_F(SaveOperationsTest, ARestoredBackupBringsItsProgressBackAndKeepsTheCurrentOne) {
    Start("500");
    std::string why;
    auto kept = SaveBackups::KeepCurrent(why);
    ASSERT_TRUE(kept) << why;
    engine::Prefs().SetString(SaveKeys::Gold, "600");
    engine::Prefs().Commit();

    // A path leading out of the folder and a plausible name without a file are both refused. The
    // count of 1 below shows that neither announced a replacement.
    EXPECT_FALSE(SaveBackups::Restore("../progress.db").ok);
    EXPECT_FALSE(SaveBackups::Restore("progress-1999-01-01.db").ok);
    // Restore takes the bare file name, while KeepCurrent returned a path.
    SaveTransfer::ImportResult result = SaveBackups::Restore(kept->filename().string());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.summary.cash, 500);
    EXPECT_EQ(StoredGold(), "500");
    EXPECT_EQ(replacedCount, 1);
    // The progress it replaced is a backup of its own, listed newest first.
    std::vector<SaveBackups::Backup> list = SaveBackups::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].path.string(), result.backupFile);
    EXPECT_EQ(list[0].summary.cash, 600);
}

}  // namespace
