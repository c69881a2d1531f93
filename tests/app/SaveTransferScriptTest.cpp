// Progress carried out of one game and into another through the settings panel, played
// through the game binary as a person would: the export window's code copied, the import
// window's paste, what it shows of the code, its refusals, the question before it
// replaces anything, and the game that starts with the imported progress; and a backup
// restored from the backups window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"
#include "engine/time/WallClock.h"
#include "features/SaveCode.h"
#include "features/SaveFormat.h"
#include "features/SaveTransfer.h"

namespace {

// The settings button is where each script starts. The other constants are prefixes ending in a
// slash, joined to a control's name inside "tap" and "expect" lines; TIP, like the button, is a
// whole path. IMPORT stops at Root/ because its question box, Confirm, sits beside BG and not
// under it.
const std::string GEAR = "Win_MainWindow/Root/btnSettings";
const std::string SETTINGS = "Win_SettingsWindow/Root/BG/";
const std::string EXPORT = "Win_ExportWindow/Root/BG/";
const std::string IMPORT = "Win_ImportWindow/Root/";
const std::string TIP = "Win_MsgTipWindow/Root/imgBG/txtTitle";
// These must stay equal to the texts PrepareLateGame stores, since the expected window texts are
// built from them.
constexpr double kCash = 123456789, kDiamonds = 345;

// A first factory built to the top and a second one started, with cash and diamonds.
void PrepareLateGame(const std::filesystem::path& dir) {
    // The store is written directly, with no game running, and closed before a game process opens
    // it. A failed ASSERT here leaves only this helper; the calling test goes on.
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir / "progress.db"));
    // Ten floors make one factory, so floors 1 to 10 fill factory 1 and floor 11 is the first of
    // factory 2. That is why the export summary must count one factory and not two.
    for (int floor = 1; floor <= 10; ++floor) store.SetInt(SaveKeys::FloorLevel(floor, 1), 25);
    store.SetInt(SaveKeys::FloorLevel(11, 2), 7);
    store.SetString(SaveKeys::Gold, "123456789");
    store.SetString(SaveKeys::Diamond, "345");
    store.Commit();
    store.Close();
}

// A missing file gives an empty string, which then fails as a code in the caller's Decode check.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Reads a save by starting the game on it for one frame and parsing its state dump. Only cash,
// diamonds, world and each factory's id, completion and floor levels are kept, so two saves
// compare equal whatever else differs in their dumps.
nlohmann::json Economy(const std::filesystem::path& dir) {
    RunResult r = RunGame("--headless --frames 1 --dump-state --save-dir " + dir.string());
    EXPECT_EQ(r.code, 0) << r.err;
    // With exceptions off, output that is not JSON comes back as a discarded value, and the caller
    // gets a null.
    nlohmann::json state = nlohmann::json::parse(r.out, nullptr, false);
    if (state.is_discarded()) return {};
    nlohmann::json e = state["economy"];
    nlohmann::json kept = {{"cash", e["cash"]}, {"diamonds", e["diamonds"]}, {"world", e["world"]}};
    for (const auto& f : e["factories"]) {
        nlohmann::json levels = nlohmann::json::array();
        for (const auto& floor : f["floors"]) levels.push_back(floor["level"]);
        // The "factories" entry starts as null, and the first push_back turns it into an array; a
        // save without factories has no such entry.
        kept["factories"].push_back({{"id", f["id"]}, {"completed", f["completed"]}, {"levels", levels}});
    }
    return kept;
}

// The steps each import shares, up to the paste. The clipboard is filled from a file first, and
// the field must still show its placeholder before the paste, so what it shows afterwards came
// from the clipboard.
std::string ImportSteps(const std::string& codeFile) {
    return "wait 1\n"
           "clipboard from " + codeFile + "\n"
           "tap " + GEAR + "\n"
           "wait 0.5\n"
           "tap " + SETTINGS + "btnImport\n"
           "wait 0.5\n"
           "expect " + IMPORT + "BG/btnField/txtCode text Paste a code here\n"
           "tap " + IMPORT + "BG/btnPaste\n"
           "wait 0.2\n";
}

TEST(SaveTransferScript, ExportCopiesACodeThatImportsIntoAnotherGame) {
    TempDir from, into;
    PrepareLateGame(from.Path());
    // The two games are separate processes, so the copied code passes from one to the other
    // through this file.
    const std::string code = (from.Path() / "code.txt").string();
    // The unnamed stream is destroyed at the end of the statement, so the script is flushed and
    // closed before the game reads it.
    std::ofstream(from.Path() / "export.script")
        << "wait 1\n"
        << "tap " << GEAR << "\n"
        << "wait 0.5\n"
        << "tap " << SETTINGS << "btnExport\n"
        << "wait 0.5\n"
        << "expect " << EXPORT << "Summary/txtWorld text Sunny Meadow\n"
        << "expect " << EXPORT << "Summary/txtFactories text 1\n"
        << "expect " << EXPORT << "Summary/txtCash text " << ShippedShortNumber(kCash) << "\n"
        << "expect " << EXPORT << "Summary/txtDiamonds text " << ShippedShortNumber(kDiamonds) << "\n"
        // Outside a page there is no file to hand over: copying is the only way out.
        << "expect " << EXPORT << "btnDownload inactive\n"
        << "tap " << EXPORT << "btnCopy\n"
        << "wait 0.2\n"
        << "expect " << TIP << " text Copied\n"
        << "clipboard to " << code << "\n";
    RunResult r = RunGame("--headless --seconds 5 --save-dir " + from.Path().string() + " --script " +
                          (from.Path() / "export.script").string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::string text = Slurp(code);
    std::string why;
    // Decoding here tells a bad export apart from a failing import, and prints the reason with the
    // text.
    ASSERT_TRUE(SaveCode::Decode(text, why)) << why << ": " << text;

    // A new game elsewhere: the code is pasted, shown, asked about, declined once, then taken.
    RunGame("--headless --frames 1 --save-dir " + into.Path().string());
    // Declining comes first: No must close the question yet leave the import window usable, as the
    // second tap on btnReplace needs it.
    std::ofstream(into.Path() / "import.script")
        << ImportSteps(code)
        << "expect " << IMPORT << "BG/Summary/txtWorld text Sunny Meadow\n"
        << "expect " << IMPORT << "BG/Summary/txtCash text " << ShippedShortNumber(kCash) << "\n"
        << "expect " << IMPORT << "BG/Summary/txtDiamonds text " << ShippedShortNumber(kDiamonds) << "\n"
        << "expect " << IMPORT << "BG/txtError inactive\n"
        << "tap " << IMPORT << "BG/btnReplace\n"
        << "wait 0.2\n"
        << "expect " << IMPORT << "Confirm/Box/txtQuestion text Replace this game?\n"
        << "tap " << IMPORT << "Confirm/Box/btnNo\n"
        << "wait 0.2\n"
        << "expect " << IMPORT << "Confirm inactive\n"
        << "tap " << IMPORT << "BG/btnReplace\n"
        << "wait 0.2\n"
        << "tap " << IMPORT << "Confirm/Box/btnYes\n";
    // The script's waits add up to 2.8 seconds; the rest of the 10 leaves room for the game that
    // starts after Yes.
    r = RunGame("--headless --seconds 10 --save-dir " + into.Path().string() + " --script " +
                (into.Path() / "import.script").string());
    ASSERT_EQ(r.code, 0) << r.err;
    // Both saves are read by fresh starts, so this checks what was stored and not what the windows
    // showed.
    EXPECT_EQ(Economy(into.Path()), Economy(from.Path()));
}

// The cases run one after another on the same save, and a single comparison at the end covers them
// all.
TEST(SaveTransferScript, RefusedCodesShowWhyAndReplaceNothing) {
    TempDir save;
    PrepareLateGame(save.Path());
    const nlohmann::json before = Economy(save.Path());
    SaveCode::Contents sound;
    sound.version = SaveFormat::CURRENT_VERSION;
    sound.clockMicros = engine::WallClock::SystemMicros();
    // Money is held as text and a floor level as an integer, as in PrepareLateGame.
    sound.values = {{SaveKeys::Gold, std::string("1000")}, {SaveKeys::FloorLevel(1, 1), 3}};
    const std::string good = SaveCode::Encode(sound);
    std::string damaged = good;
    // One character near the end is swapped for another letter, 'A' becoming 'B' and anything else
    // 'A', so it does change. Length and prefix stay the same, which leaves damage as the only
    // fault.
    char& flipped = damaged[damaged.size() - 3];
    flipped = flipped == 'A' ? 'B' : 'A';
    SaveCode::Contents negative = sound;
    // The negative amount is set before encoding, so the code itself is well formed and only the
    // value check can refuse it.
    negative.values[SaveKeys::Gold] = std::string("-5");
    struct Case {
        std::string code;
        std::string message;
    } cases[] = {
        {"hello, world", SaveCode::NOT_A_CODE},
        {"IF999-AAAAAAAAAAAAAAAAAAAA", SaveCode::NEWER_VERSION},
        {good.substr(0, good.size() - 8), SaveCode::CUT_SHORT},
        {damaged, SaveCode::DAMAGED},
        {SaveCode::Encode(negative), fmt::format(fmt::runtime(SaveTransfer::VALUE_OUT_OF_RANGE), SaveKeys::Gold)},
    };
    for (const Case& c : cases) {
        std::ofstream(save.Path() / "bad.txt") << c.code;
        // Replace is tapped although the code was refused, to show that no question opens.
        std::ofstream(save.Path() / "bad.script")
            << ImportSteps((save.Path() / "bad.txt").string())
            << "expect " << IMPORT << "BG/txtError text " << c.message << "\n"
            << "expect " << IMPORT << "BG/Summary inactive\n"
            << "tap " << IMPORT << "BG/btnReplace\n"
            << "wait 0.2\n"
            << "expect " << IMPORT << "Confirm inactive\n";
        RunResult r = RunGame("--headless --seconds 5 --save-dir " + save.Path().string() + " --script " +
                              (save.Path() / "bad.script").string());
        // EXPECT lets the remaining cases run after one fails.
        EXPECT_EQ(r.code, 0) << c.code << ": " << r.err;
    }
    EXPECT_EQ(Economy(save.Path()), before);
}

TEST(SaveTransferScript, ABackupIsRestoredFromTheBackupsWindowAfterAsking) {
    TempDir save;
    PrepareLateGame(save.Path());
    RunGame("--headless --frames 1 --save-dir " + save.Path().string());  // the day's backup
    // This starts the game a second time on the same day, yet the window must list one backup:
    // row2 is expected inactive.
    const nlohmann::json kept = Economy(save.Path());
    {
        // Cash drops from 123456789 to 5 after the backup was made, so the row's text and the
        // final comparison can only match if they come from the backup.
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetString(SaveKeys::Gold, "5");
        store.Commit();
        store.Close();
    }
    const std::string backups = "Win_BackupWindow/Root/";
    std::ofstream(save.Path() / "restore.script")
        << "wait 1\n"
        << "tap " << GEAR << "\n"
        << "wait 0.5\n"
        << "tap " << SETTINGS << "btnBackups\n"
        << "wait 0.5\n"
        << "expect " << backups << "BG/row1 active\n"
        << "expect " << backups << "BG/row2 inactive\n"
        << "expect " << backups << "BG/txtEmpty inactive\n"
        << "expect " << backups << "BG/row1/txtHolds text Sunny Meadow \u00b7 1 factory \u00b7 "
        << ShippedShortNumber(kCash) << " cash \u00b7 " << ShippedShortNumber(kDiamonds) << " diamonds\n"
        << "tap " << backups << "BG/row1/btnRestore\n"
        << "wait 0.2\n"
        << "expect " << backups << "Confirm/Box/txtQuestion text Restore this backup?\n"
        << "tap " << backups << "Confirm/Box/btnYes\n";
    RunResult r = RunGame("--headless --seconds 10 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "restore.script").string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Economy(save.Path()), kept);

    // The progress it replaced is a backup of its own now.
    std::ofstream(save.Path() / "list.script") << "wait 1\n"
                                               << "tap " << GEAR << "\n"
                                               << "wait 0.5\n"
                                               << "tap " << SETTINGS << "btnBackups\n"
                                               << "wait 0.5\n"
                                               << "expect " << backups << "BG/row2 active\n";
    // A new start on the restored save must list a second row beside the day's backup.
    r = RunGame("--headless --seconds 5 --save-dir " + save.Path().string() + " --script " +
                (save.Path() / "list.script").string());
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
