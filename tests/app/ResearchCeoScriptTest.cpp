// Research and CEOs played through the game binary with the mouse, from a save with cash
// and diamonds: buy research, switch tabs, reopen on the chosen tab, take a free level for
// an ad; hire a CEO and level it in its own window.
#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/PrefStore.h"

// Seeds a save with one built floor, 1000 cash and 50 diamonds, writes a script of taps and
// expectations, and runs the game on both. The checks on labels, tabs and balances are made inside
// the game process, so the test itself looks only at the exit code. Steps build on each other:
// each purchase sets the balance that later lines expect.
TEST(ResearchCeoScript, ResearchIsBoughtAndACeoHiredAndLevelledByTaps) {
    TempDir save;
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        // The CEO button sits under Win_MainWindow/Root/Top, which the opening script finds
        // inactive until a first floor is built.
        store.SetInt(SaveKeys::FloorLevel(1, 1), 1);
        // Exact, since the script reads the remainder: 1000 - 602 = 398, too little for the 516 of
        // row 4.
        store.SetString(SaveKeys::Gold, "1000");
        // The first hire is free, so levelling the CEO is the only spending: 50 becomes 40.
        store.SetString(SaveKeys::Diamond, "50");
        store.Commit();
        // Closed before the game process opens the same file.
        store.Close();
    }
    const std::string win = "Win_UpgradeWindow/Root/BG/";
    const std::string row1 = win + "Common/panel/upgrades/upgrade#2/";  // the first copy shows row 1
    // Copies are numbered one ahead of their rows, so row 4 is #5.
    const std::string row4 = win + "Common/panel/upgrades/upgrade#5/";
    const std::string ceo = "Win_CEOWindow/Root/BG/";
    const std::string detail = "Win_CEOUpgradeWindow/Root/BG/";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts. Paths containing a space, such as "Text (2)", are quoted.
    std::ofstream(save.Path() / "play.script")
        << "wait 1\n"
        << "tap Win_MainWindow/Root/Bottom/btnUpgrade\n"
        << "wait 0.5\n"
        << "expect " << row1 << "BG/txtLv text LV 0\n"
        << "expect " << row1 << "BG/Btns/btnUpgrade/txtCount text 602\n"
        << "tap " << row1 << "BG/Btns/btnUpgrade\n"
        << "wait 0.3\n"
        << "expect " << row1 << "BG/txtLv text LV 1\n"
        << "expect Win_TopDataWindow/Root/up/BG/Coin/Text text 398\n"
        // Efficient Crew (516) costs more than is left: a free level for an ad.
        << "expect " << row4 << "BG/Btns/btnUpgrade/unactive active\n"
        << "tap " << row4 << "BG/Btns/btnAds\n"
        << "wait 2.5\n"
        << "expect " << row4 << "BG/txtLv text LV 1\n"
        << "expect Win_TopDataWindow/Root/up/BG/Coin/Text text 398\n"
        << "tap " << win << "btnEpic\n"
        << "wait 0.3\n"
        << "expect " << win << "Epic active\n"
        << "expect " << win << "Common inactive\n"
        << "tap " << win << "btnCommon\n"
        << "wait 0.3\n"
        << "expect " << win << "Common active\n"
        << "tap " << win << "btnEpic\n"
        << "tap " << win << "btnClose\n"
        << "wait 0.5\n"
        << "expect Win_UpgradeWindow inactive\n"
        << "tap Win_MainWindow/Root/Bottom/btnUpgrade\n"
        << "wait 0.5\n"
        << "expect " << win << "Epic active\n"
        << "expect " << win << "Common inactive\n"
        << "tap " << win << "btnClose\n"
        << "wait 0.5\n"
        << "tap Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo\n"
        << "wait 0.5\n"
        << "expect " << ceo << "hire/btnHire/txtCount text Free\n"
        << "tap " << ceo << "hire/btnHire\n"
        << "wait 0.3\n"
        << "expect " << ceo << "hire/btnHire/txtCount text 20\n"
        << "expect " << ceo << "CEOBG/CEOS/CEO#2/BG/Text text Lv 1\n"
        << "expect \"" << ceo << "CEOBG/CEOS/CEO#2/BG/Text (2)\" text Profits +7%\n"
        << "tap " << ceo << "CEOBG/CEOS/CEO#2/BG/icon\n"
        << "wait 0.5\n"
        << "expect " << detail << "title text Foreman Fred\n"
        << "expect \"" << detail << "Text (2)\" text Profits +7%\n"
        << "tap " << detail << "btnHire\n"
        << "wait 0.3\n"
        << "expect \"" << detail << "Text (2)\" text Profits +14%\n"
        << "expect Win_TopDataWindow/Root/up/BG/Diamond/Text text 40\n"
        << "tap " << detail << "btnClose\n"
        << "wait 0.5\n"
        << "expect " << ceo << "CEOBG/CEOS/CEO#2/BG/Text text Lv 2\n";
    // An ad takes about 0.1 + 1 = 1.1 s, within the script's 2.5 s wait.
    RunResult r = RunGame("--headless --seconds 60 --seed 3 --ads fill=1,latency=0.1,rewarded-duration=1 --save-dir " +
                          save.Path().string() + " --script " + (save.Path() / "play.script").string());
    // Prints only the last 3000 characters; the size test keeps the unsigned subtraction from
    // wrapping on shorter output.
    EXPECT_EQ(r.code, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
}
