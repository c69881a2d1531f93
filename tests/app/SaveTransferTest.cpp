// The game binary moving progress: --export writes a code and leaves the save as it was,
// --import checks a code, keeps the replaced progress as a backup and replaces it; a bad
// code changes nothing. The store records its format, migrates an older one and refuses a
// newer one untouched; daily backups rotate and restore a damaged store.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"
#include "features/SaveCode.h"
#include "features/SaveFormat.h"
#include "SqlFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

void Sql(const fs::path& file, const std::string& sql) { ExecSql(file, sql); }

// The state dump at the end of stdout (an export or import prints its line first).
json Dump(const RunResult& r) {
    std::size_t at = r.out.rfind("\n{\n");
    return json::parse(at == std::string::npos ? r.out : r.out.substr(at + 1), nullptr, false);
}

std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(e.path().lexically_relative(dir).string());
    return names;
}

std::string Dir(const TempDir& d) { return " --save-dir " + d.Path().string(); }

// A game with research, CEOs, boosts, missions, achievements, tips and ads behind it.
const TempDir& PlayedSave() {
    static TempDir save;
    static bool played = false;
    if (!played) {
        played = true;
        RunResult r = RunGame("--headless --seconds 1800 --seed 4 --log-level error --ads fill=1,latency=0 "
                              "--autoplay greedy:research=1,ceo=1,skip=1,tips=1,ads=1,diamonds=1" + Dir(save));
        EXPECT_EQ(r.code, 0) << r.err;
    }
    return save;
}

// The money the code holds for a key, as every start of that progress reads it.
double CodeMoney(const json& dump, const std::string& key) {
    return SaveCodec::ParseNumber(dump["save"]["values"][key].get<std::string>());
}

TEST(SaveTransferTest, APlayedGameRoundTripsThroughAFileWithEveryValueEqual) {
    TempDir a, io, b;
    fs::copy(PlayedSave().Path(), a.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Time away since the save's last stamp: the export run pays it into piles far beyond
    // 15 digits, and the code carries them as the save writes money, to 15 digits.
    Sql(a.Path() / "progress.db",
        "UPDATE prefs SET value = CAST(CAST(value AS INTEGER) - 100 AS TEXT) WHERE key = 'OfflineDate';");
    fs::path code = io.Path() / "progress.txt";
    std::string before = Bytes(a.Path() / "progress.db");
    RunResult exported = RunGame("--headless --dump-state --export " + code.string() + Dir(a));
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_NE(exported.out.find("Exported to " + code.string()), std::string::npos) << exported.out;
    EXPECT_TRUE(Bytes(a.Path() / "progress.db") == before) << "the export changed the save";
    json from = Dump(exported);
    ASSERT_FALSE(from.is_discarded());
    // Every key the game wrote is one the save format knows.
    EXPECT_EQ(from["save"]["unknownKeys"], json::array());
    EXPECT_GT(from["save"]["values"].size(), 100u);

    std::string text = Bytes(code);
    EXPECT_EQ(text.rfind("IF2-", 0), 0u);
    EXPECT_LT(text.size(), 4096u);

    RunResult imported = RunGame("--headless --dump-state --import " + code.string() + Dir(b));
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_NE(imported.out.find("The code holds: World " + std::to_string(from["economy"]["world"].get<int>())),
              std::string::npos)
        << imported.out;
    EXPECT_NE(imported.out.find("Imported; the progress it replaced is kept in "), std::string::npos);
    json to = Dump(imported);
    ASSERT_FALSE(to.is_discarded());
    EXPECT_EQ(to["save"]["values"], from["save"]["values"]);

    // The next start plays the imported game: no time passed since the export, none is paid.
    RunResult next = RunGame("--headless --frames 1 --dump-state" + Dir(b));
    ASSERT_EQ(next.code, 0) << next.err;
    json played = Dump(next);
    EXPECT_EQ(played["save"]["format"], SaveFormat::CURRENT_VERSION);
    EXPECT_EQ(played["offline"], from["offline"]);
    EXPECT_EQ(SaveCodec::MoneyText(from["economy"]["cash"].get<double>()), from["save"]["values"][SaveKeys::Gold]);
    EXPECT_EQ(played["economy"]["cash"], CodeMoney(from, SaveKeys::Gold));
    EXPECT_EQ(played["economy"]["diamonds"], CodeMoney(from, SaveKeys::Diamond));
    EXPECT_EQ(played["economy"]["world"], from["economy"]["world"]);
    bool beyond15Digits = false;
    for (std::size_t f = 0; f < from["economy"]["factories"].size(); ++f) {
        const json& x = from["economy"]["factories"][f];
        const json& y = played["economy"]["factories"][f];
        const std::string key = SaveKeys::FactoryCoin(x["id"].get<int>());
        EXPECT_EQ(SaveCodec::MoneyText(x["coin"].get<double>()), from["save"]["values"][key]) << f;
        EXPECT_EQ(y["coin"], CodeMoney(from, key)) << f;
        beyond15Digits = beyond15Digits || CodeMoney(from, key) != x["coin"].get<double>();
        for (std::size_t n = 0; n < x["floors"].size(); ++n) {
            EXPECT_EQ(y["floors"][n]["level"], x["floors"][n]["level"]);
            EXPECT_EQ(y["floors"][n]["prestige"], x["floors"][n]["prestige"]);
        }
    }
    EXPECT_EQ(played["progression"]["research"], from["progression"]["research"]);
    EXPECT_EQ(played["progression"]["ceo"], from["progression"]["ceo"]);
    // The time away was paid into a pile whose 15-digit text reads back otherwise.
    EXPECT_TRUE(beyond15Digits);
}

// Every floor of every world built and levelled, every research and CEO: the code of the
// richest save the tables allow stays small enough to paste into a chat.
TEST(SaveTransferTest, TheCodeOfAFinishedGameIsAFewKilobytes) {
    TempDir save, io;
    ASSERT_EQ(RunGame("--headless --frames 1" + Dir(save)).code, 0);
    std::string sql = "BEGIN;";
    auto put = [&](const std::string& key, const std::string& value, bool text) {
        sql += "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('" + key + "', " + (text ? "2, '" + value + "'" : "0, " + value) +
               ");";
    };
    for (int floor = 1; floor <= 150; ++floor) {
        int factory = (floor - 1) / 10 + 1;
        std::string ids = std::to_string(floor) + "_" + std::to_string(factory);
        put("FLOOR_LEVEL_" + ids, "25", false);
        put("FLOOR_PRESTIGE_LEVEL_" + ids, std::to_string(1 + floor % 10), false);
        put("FLOOR_UNLOCK_TIME_" + ids, std::to_string(1798000000 + floor * 977), true);
    }
    for (int factory = 1; factory <= 15; ++factory) {
        put("Factory_FACTORY_COIN_KEY" + std::to_string(factory), "12345678901234500000000000" + std::to_string(factory), true);
        put("ReachFloor_" + std::to_string(factory), "10", true);
    }
    for (int r = 1; r <= 39; ++r) put(std::to_string(r) + "_UpgradeLv", std::to_string(r % 7), false);
    for (int c = 1; c <= 9; ++c) put("CEOLv_" + std::to_string(c), "5", false);
    for (int a = 101; a <= 145; ++a) {
        put("AchievementCurValue_" + std::to_string(a), std::to_string(a * 1013), false);
        put("AchievementState_" + std::to_string(a), "3", false);
    }
    for (int m = 1; m <= 71; ++m) put("MissionState_" + std::to_string(m), "2", false);
    put("Gold", "987654321098765000000000000000000000", true);
    put("CUR_WORLD_ID_KEY", "104", false);
    put("CURRENT_FACTORY_ID_KEY", "15", false);
    Sql(save.Path() / "progress.db", sql + "COMMIT;");
    fs::path code = io.Path() / "code.txt";
    RunResult r = RunGame("--headless --export " + code.string() + Dir(save));
    ASSERT_EQ(r.code, 0) << r.err;
    std::string text = Bytes(code);
    EXPECT_LT(text.size(), 6000u) << text.size();
    EXPECT_NE(r.out.find("World 104, 15 factories complete"), std::string::npos) << r.out;
    std::cout << "[ size     ] a finished game's code: " << text.size() << " characters\n";
}

TEST(SaveTransferTest, EveryBadCodeIsRefusedByNameAndChangesNothing) {
    TempDir source, io;
    ASSERT_EQ(RunGame("--headless --seconds 120 --autoplay greedy" + Dir(source)).code, 0);
    fs::path good = io.Path() / "good.txt";
    ASSERT_EQ(RunGame("--headless --export " + good.string() + Dir(source)).code, 0);
    std::string code = Bytes(good);
    while (!code.empty() && code.back() == '\n') code.pop_back();
    std::string flipped = code;
    flipped[code.size() / 2] = flipped[code.size() / 2] == 'A' ? 'B' : 'A';
    std::string error;
    auto contents = SaveCode::Decode(code, error);
    ASSERT_TRUE(contents) << error;
    SaveCode::Contents edited = *contents;
    edited.values["FLOOR_LEVEL_1_1"] = 99;
    SaveCode::Contents foreign = *contents;
    foreign.values["Cheat_Infinite_Money"] = 1;
    SaveCode::Contents future = *contents;
    future.values["OfflineDate"] = std::to_string(contents->clockMicros / 1'000'000 + 86400);

    struct Case {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"not a code at all", "Dear support, my game is gone", SaveCode::NOT_A_CODE},
        {"an empty file", "", SaveCode::NOT_A_CODE},
        {"a cut code", code.substr(0, code.size() * 2 / 3), SaveCode::CUT_SHORT},
        {"a wrong checksum", flipped, SaveCode::DAMAGED},
        {"a newer version", "IF" + std::to_string(SaveFormat::CURRENT_VERSION + 1) + code.substr(3),
         SaveCode::NEWER_VERSION},
        {"a floor above the top level", SaveCode::Encode(edited),
         "This code holds a value the game cannot use (FLOOR_LEVEL_1_1)"},
        {"a key the game never writes", SaveCode::Encode(foreign),
         "This code holds a value the game cannot use (Cheat_Infinite_Money)"},
        {"an offline date after the export", SaveCode::Encode(future),
         "This code holds a value the game cannot use (OfflineDate)"},
    };
    TempDir target;
    ASSERT_EQ(RunGame("--headless --seconds 30 --autoplay greedy" + Dir(target)).code, 0);
    fs::remove(target.Path() / "idlefactory.log.1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path file = io.Path() / "bad.txt";
        WriteText(file, c.text);
        std::string before = Bytes(target.Path() / "progress.db");
        std::set<std::string> files = Listing(target.Path());
        RunResult r = RunGame("--headless --import " + file.string() + Dir(target));
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.message + "; nothing was changed"), std::string::npos) << r.err;
        EXPECT_TRUE(Bytes(target.Path() / "progress.db") == before) << "the store changed";
        fs::remove(target.Path() / "idlefactory.log.1");
        EXPECT_EQ(Listing(target.Path()), files);
    }
    RunResult missing = RunGame("--headless --import " + (io.Path() / "missing.txt").string() + Dir(target));
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot read the file"), std::string::npos) << missing.err;
}

// An edited save exports what its owners use (the values held as they were read), so
// that its code imports.
TEST(SaveTransferTest, AnEditedSaveExportsTheValuesItsOwnersHold) {
    TempDir save, io, other;
    ASSERT_EQ(RunGame("--headless --seconds 5" + Dir(save)).code, 0);
    Sql(save.Path() / "progress.db",
        "INSERT OR REPLACE INTO prefs VALUES('FLOOR_LEVEL_1_1', 0, 99), ('Grade', 0, -3), ('Diamond', 2, 'lots')");
    fs::path code = io.Path() / "code.txt";
    RunResult exported = RunGame("--headless --export " + code.string() + Dir(save));
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_NE(exported.err.find("Export: stored FLOOR_LEVEL_1_1 is unusable"), std::string::npos) << exported.err;
    RunResult imported = RunGame("--headless --dump-state --import " + code.string() + Dir(other));
    ASSERT_EQ(imported.code, 0) << imported.err;
    json s = Dump(imported);
    EXPECT_EQ(s["save"]["values"]["FLOOR_LEVEL_1_1"], 25);
    EXPECT_EQ(s["save"]["values"]["Grade"], 1);
    EXPECT_FALSE(s["save"]["values"].contains("Diamond"));
}

// The next headless start goes on from the store's clock at the very start of the second
// its leaving time was stamped with: the first frame's step never rounds to the next
// second, so the time away it sees is the time given and no more.
namespace {
void StartAtTheStampsSecond(const TempDir& dir) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.Path() / "progress.db"));
    std::optional<std::string> left = store.GetString(SaveKeys::OfflineDate);
    ASSERT_TRUE(left);
    store.SetMeta(engine::WallClock::SEEN_META, std::stoll(*left) * 1'000'000);
    store.Commit();
    store.Close();
}
}  // namespace

// The export's own start paid the time away up to the export: an import, and the start
// after it, pay only the time since, never that time again.
TEST(SaveTransferTest, TimeAwayPaidBeforeTheExportIsNotPaidAgain) {
    TempDir source, io;
    ASSERT_EQ(RunGame("--headless --seconds 300 --autoplay greedy" + Dir(source)).code, 0);
    fs::path code = io.Path() / "code.txt";
    // Twenty minutes away: the export's start pays the capped five minutes into the piles.
    RunResult exported = RunGame("--headless --dump-state --clock-offset 1200 --export " + code.string() + Dir(source));
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_NE(exported.err.find("OffTime :300"), std::string::npos);
    json paid = Dump(exported);

    TempDir b;
    ASSERT_EQ(RunGame("--headless --import " + code.string() + Dir(b)).code, 0);
    StartAtTheStampsSecond(b);
    RunResult next = RunGame("--headless --frames 1 --dump-state" + Dir(b));
    ASSERT_EQ(next.code, 0) << next.err;
    EXPECT_NE(next.err.find("OffTime :0"), std::string::npos) << next.err;
    json after = Dump(next);
    for (std::size_t f = 0; f < paid["economy"]["factories"].size(); ++f)
        EXPECT_EQ(after["economy"]["factories"][f]["coin"], paid["economy"]["factories"][f]["coin"]) << f;

    // Time after the export is paid, once.
    TempDir c;
    ASSERT_EQ(RunGame("--headless --import " + code.string() + Dir(c)).code, 0);
    StartAtTheStampsSecond(c);
    RunResult later = RunGame("--headless --frames 1 --clock-offset 100" + Dir(c));
    ASSERT_EQ(later.code, 0) << later.err;
    EXPECT_NE(later.err.find("OffTime :100"), std::string::npos) << later.err;
}

TEST(SaveTransferTest, TheReplacedProgressIsKeptAsABackupThatOpensAsAStore) {
    TempDir a, b, io;
    ASSERT_EQ(RunGame("--headless --seconds 60 --autoplay greedy" + Dir(a)).code, 0);
    ASSERT_EQ(RunGame("--headless --seconds 200 --autoplay greedy" + Dir(b)).code, 0);
    std::string bBefore = Bytes(b.Path() / "progress.db");
    RunResult bState = RunGame("--headless --frames 1 --dump-state" + Dir(b));
    fs::path code = io.Path() / "code.txt";
    ASSERT_EQ(RunGame("--headless --export " + code.string() + Dir(a)).code, 0);
    RunResult r = RunGame("--headless --import " + code.string() + Dir(b));
    ASSERT_EQ(r.code, 0) << r.err;
    std::size_t at = r.out.find("kept in ");
    ASSERT_NE(at, std::string::npos) << r.out;
    fs::path kept = r.out.substr(at + 8, r.out.find('\n', at) - at - 8);
    ASSERT_TRUE(fs::exists(kept)) << kept;
    EXPECT_EQ(kept.parent_path(), b.Path() / "backups");

    // The kept store, put back in place, is the game that was replaced.
    TempDir c;
    fs::copy(kept, c.Path() / "progress.db");
    RunResult restored = RunGame("--headless --frames 1 --dump-state" + Dir(c));
    ASSERT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(Dump(restored)["save"]["values"]["Gold"], Dump(bState)["save"]["values"]["Gold"]);
}

TEST(SaveTransferTest, AStoreOfANewerVersionIsRefusedAtStartAndLeftAsItIs) {
    TempDir save;
    ASSERT_EQ(RunGame("--headless --seconds 5" + Dir(save)).code, 0);
    Sql(save.Path() / "progress.db", "PRAGMA user_version = " + std::to_string(SaveFormat::CURRENT_VERSION + 1));
    std::string before = Bytes(save.Path() / "progress.db");
    RunResult r = RunGame("--headless --seconds 5" + Dir(save));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(SaveFormat::NEWER_STORE_MESSAGE), std::string::npos) << r.err;
    EXPECT_TRUE(Bytes(save.Path() / "progress.db") == before) << "the newer store was changed";
    for (const auto& e : fs::directory_iterator(save.Path()))
        EXPECT_EQ(e.path().filename().string().find(".corrupt-"), std::string::npos);
}

// A store as the game wrote it before it recorded a format: the same keys, the clock's
// reading under its first name, no version. It opens with every value as it was.
TEST(SaveTransferTest, TheOldestStoreIsMigratedWithEveryValueKept) {
    TempDir save;
    const std::int64_t oldClock = 1'900'000'000'000'000;  // ahead of the real clock
    Sql(save.Path() / "progress.db",
        "PRAGMA application_id = 1229212742;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
        "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
        "INSERT INTO meta VALUES('opens', 3), ('simulated_clock_us', " + std::to_string(oldClock) + ");"
        "INSERT INTO prefs VALUES('Gold', 2, '12345'), ('Diamond', 2, '7'), ('FLOOR_LEVEL_1_1', 0, 4),"
        "('FLOOR_LEVEL_2_1', 0, 1), ('CEOLv_1', 0, 2), ('OpenMusic', 0, 0), ('OfflineDate', 2, '1899999999');");
    RunResult r = RunGame("--headless --frames 1 --dump-state" + Dir(save));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Save format: store brought from version 1 to 2"), std::string::npos) << r.err;
    json s = Dump(r);
    EXPECT_EQ(s["save"]["format"], 2);
    EXPECT_EQ(s["save"]["values"]["Gold"], "12345");
    EXPECT_EQ(s["save"]["values"]["Diamond"], "7");
    EXPECT_EQ(s["save"]["values"]["FLOOR_LEVEL_1_1"], 4);
    EXPECT_EQ(s["save"]["values"]["CEOLv_1"], 2);
    EXPECT_EQ(s["save"]["values"]["OpenMusic"], 0);
    EXPECT_EQ(s["economy"]["cash"], 12345);
    // The clock goes on from the old reading: the second away is paid, no more.
    EXPECT_GE(s["unixTime"].get<std::int64_t>(), oldClock / 1'000'000);
    EXPECT_NE(r.err.find("OffTime :1"), std::string::npos) << r.err;

    // A store of the current version opens as it is, and says nothing of a migration.
    RunResult again = RunGame("--headless --frames 1 --dump-state" + Dir(save));
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.err.find("Save format:"), std::string::npos) << again.err;
    EXPECT_EQ(Dump(again)["save"]["values"]["FLOOR_LEVEL_1_1"], 4);
}

TEST(SaveTransferTest, ADamagedStoreIsRestoredFromTheNewestHealthyBackup) {
    TempDir save;
    ASSERT_EQ(RunGame("--headless --seconds 120 --autoplay greedy" + Dir(save)).code, 0);
    // The day's backup is made at the next start, of the progress the first run left.
    RunResult second = RunGame("--headless --frames 1 --dump-state" + Dir(save));
    ASSERT_EQ(second.code, 0) << second.err;
    json kept = Dump(second);
    std::vector<fs::path> backups;
    for (const auto& e : fs::directory_iterator(save.Path() / "backups")) backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename().string().rfind("progress-", 0), 0u);
    // An older backup that is damaged itself is passed over.
    WriteText(save.Path() / "backups" / "progress-2000-01-01.db", std::string(8192, 'x'));

    WriteText(save.Path() / "progress.db", std::string(8192, '\x7f'));
    fs::remove(save.Path() / "progress.db-wal");
    RunResult r = RunGame("--headless --seconds 2 --dump-state" + Dir(save));
    ASSERT_EQ(r.code, 0) << r.err;
    std::string date = backups[0].filename().string().substr(9, 10);
    EXPECT_NE(r.err.find("Your progress was damaged; it was restored from the backup of " + date), std::string::npos)
        << r.err;
    json s = Dump(r);
    EXPECT_EQ(s["save"]["values"]["Gold"], kept["save"]["values"]["Gold"]);
    EXPECT_EQ(s["economy"]["factories"][0]["floors"][0]["level"], kept["economy"]["factories"][0]["floors"][0]["level"]);
    // The presentation shows it.
    EXPECT_NE(s["openWindows"].dump().find("MsgTipWindow"), std::string::npos) << s["openWindows"];

    // Without any healthy backup a damaged store starts a new game, as ever.
    fs::remove_all(save.Path() / "backups");
    WriteText(save.Path() / "progress.db", std::string(8192, '\x7f'));
    fs::remove(save.Path() / "progress.db-wal");
    RunResult fresh = RunGame("--headless --frames 1 --dump-state" + Dir(save));
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    EXPECT_EQ(fresh.err.find("restored from the backup"), std::string::npos);
    EXPECT_EQ(Dump(fresh)["economy"]["cash"], 0);
}

TEST(SaveTransferTest, OnlyTheNewestBackupsAreKept) {
    TempDir save;
    ASSERT_EQ(RunGame("--headless --seconds 5" + Dir(save)).code, 0);
    fs::create_directories(save.Path() / "backups");
    for (const char* day : {"2026-12-01", "2026-12-02", "2026-12-03", "2026-12-04", "2026-12-05", "2026-12-06"})
        fs::copy(save.Path() / "progress.db", save.Path() / "backups" / (std::string("progress-") + day + ".db"));
    ASSERT_EQ(RunGame("--headless --frames 1" + Dir(save)).code, 0);
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(save.Path() / "backups")) names.insert(e.path().filename().string());
    ASSERT_EQ(names.size(), 5u) << json(names);
    EXPECT_EQ(names.count("progress-2026-12-01.db"), 0u);
    EXPECT_EQ(names.count("progress-2026-12-02.db"), 0u);
    EXPECT_EQ(names.count("progress-2026-12-06.db"), 1u);
    // Today's, made at this start; a second start the same day makes no other.
    ASSERT_EQ(RunGame("--headless --frames 1" + Dir(save)).code, 0);
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(save.Path() / "backups")) ++count;
    EXPECT_EQ(count, 5u);
}

}  // namespace
