// Research and CEOs played through the game binary with the mouse, from a save with cash
// and diamonds: buy research, switch tabs, reopen on the chosen tab, take a free level for
// an ad; hire a CEO and level it in its own window.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

// Drives one session from a prepared save. Every check sits in the script as an expect line, so a
// wrong label or window state comes back as a nonzero exit code with the reason on stderr.
TEST(ResearchCeoScript, ResearchIsBoughtAndACeoHiredAndLevelledByTaps) {
    TempDir save;
    {
        // The inner scope ends the store's life before the game starts, so the game opens
        // progress.db with these values committed and no second handle on it.
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetInt(SaveKeys::FloorLevel(1, 1), 1);
        // Cash for exactly one purchase: 1000 - 602 leaves 398, which is below the 516 of row 4,
        // so that row can only be raised by the ad. A larger sum would break the check for its
        // unactive button.
        store.SetString(SaveKeys::Gold, "1000");
        // The first hire is free and the next costs 20, but the script spends diamonds only on the
        // CEO's second level: 50 - 10 = 40, the balance expected near the end.
        store.SetString(SaveKeys::Diamond, "50");
        store.Commit();
        store.Close();
    }
    const std::string win = "Win_UpgradeWindow/Root/BG/";
    // The number after # picks among siblings of the same name and runs one ahead of the row, so
    // row 4 is upgrade#5.
    const std::string row1 = win + "Common/panel/upgrades/upgrade#2/";  // the first copy shows row 1
    const std::string row4 = win + "Common/panel/upgrades/upgrade#5/";
    const std::string ceo = "Win_CEOWindow/Root/BG/";
    const std::string detail = "Win_CEOUpgradeWindow/Root/BG/";
    // The stream is a temporary: it is flushed and closed at the end of this one long statement,
    // before the game reads the file. Paths containing a space are quoted for the script, and \\n
    // writes a backslash and an n, so a two-line label still fits on one script line. Epic is
    // chosen again just before closing, because the reopened window is expected to show the last
    // chosen tab.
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
        << "expect \"" << ceo << "CEOBG/CEOS/CEO#2/BG/Text (2)\" text Profits +7%\\nOffline time +25 min\n"
        << "tap " << ceo << "CEOBG/CEOS/CEO#2/BG/icon\n"
        << "wait 0.5\n"
        << "expect " << detail << "title text Foreman Fred\n"
        << "expect " << detail << "txtLevel text Level 1 \u2192 2\n"
        << "expect \"" << detail << "Text (2)\" text Profits +7% \u2192 +14%\\nOffline time +25 min \u2192 +50 min\n"
        << "tap " << detail << "btnHire\n"
        << "wait 0.3\n"
        << "expect " << detail << "txtLevel text Level 2 \u2192 3\n"
        << "expect \"" << detail << "Text (2)\" text Profits +14% \u2192 +21%\\nOffline time +50 min \u2192 +75 min\n"
        << "expect Win_TopDataWindow/Root/up/BG/Diamond/Text text 40\n"
        << "tap " << detail << "btnClose\n"
        << "wait 0.5\n"
        << "expect " << ceo << "CEOBG/CEOS/CEO#2/BG/Text text Lv 2\n";
    // The ad takes 0.1 s to load and 1 s to play, which fits in the script's wait of 2.5 s; slower
    // settings need a longer wait. All waits together come to 8.5 s, well inside the 60.
    RunResult r = RunGame("--headless --seconds 60 --seed 3 --ads fill=1,latency=0.1,rewarded-duration=1 --save-dir " +
                          save.Path().string() + " --script " + (save.Path() / "play.script").string());
    // Shows only the last 3000 characters of stderr. The size test keeps the unsigned subtraction
    // from wrapping on shorter output, where substr would throw.
    EXPECT_EQ(r.code, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
}

// Bought by taps, research and a CEO change every floor's income and price at once: at the
// end of the run each label of the tower shows the dump's own figure.
TEST(ResearchCeoScript, TheTowersLabelsShowTheModelsFiguresAfterResearchAndACeo) {
    TempDir save;
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetInt(SaveKeys::FloorLevel(1, 1), 1);
        store.SetInt(SaveKeys::FloorLevel(2, 1), 1);
        // Pays for the 602 research; no diamonds are stored, as the first CEO costs nothing.
        store.SetString(SaveKeys::Gold, "1000");
        store.Commit();
        store.Close();
    }
    const std::string win = "Win_UpgradeWindow/Root/BG/";
    const std::string ceo = "Win_CEOWindow/Root/BG/";
    // The 550/s expected before any purchase is the baseline for the income check after the run.
    // Nothing is expected after the taps: the dump has to show that they worked.
    std::ofstream(save.Path() / "play.script")
        << "wait 1\n"
        << "expect Pool/Factory_1_1(Clone)/Office/collectUI/Canvas/txtEarn text 550/s\n"
        << "tap Win_MainWindow/Root/Bottom/btnUpgrade\n"
        << "wait 0.5\n"
        << "tap " << win << "Common/panel/upgrades/upgrade#2/BG/Btns/btnUpgrade\n"  // better prices
        << "wait 0.3\n"
        << "tap " << win << "btnClose\n"
        << "wait 0.5\n"
        << "tap Win_MainWindow/Root/Top/LeftPanel/CEO/Ceo00/BtnCeo\n"
        << "wait 0.5\n"
        << "tap " << ceo << "hire/btnHire\n"  // the free first CEO raises profits
        << "wait 0.3\n"
        << "tap " << ceo << "btnClose\n"
        << "wait 0.5\n";
    RunResult r = RunGame("--headless --seconds 20 --seed 3 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "play.script").string() + " --dump-state");
    // Stops here on a failed run, since the dump parsed next may then be absent or incomplete.
    ASSERT_EQ(r.code, 0) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
    // Parsing starts at the first brace, past anything printed ahead of the dump.
    nlohmann::json state = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    const nlohmann::json& scene = state["scene"];
    // The scene's labels belong to the factory on show, so it must be the one looked up by id
    // below.
    ASSERT_EQ(scene["factory"], 1);
    EXPECT_EQ(state["progression"]["ceo"]["hireCount"], 1);
    // Points into state, which has to stay alive and unchanged while the pointer is used.
    const nlohmann::json* factory = nullptr;
    for (auto& f : state["economy"]["factories"])
        if (f["id"] == 1) factory = &f;
    ASSERT_NE(factory, nullptr);
    // The bar is 605. A CEO's +7% alone would lift 550 only to 588.5, so a lost research purchase
    // shows here.
    EXPECT_GT((*factory)["incomePerSecond"].get<double>(), 550.0 * 1.1);  // research and the CEO count
    // Compared as text: the model's number goes through the same short format as the label, so
    // rounding cannot cause a mismatch. The label follows earnPerSecond, not the incomePerSecond
    // checked above.
    EXPECT_EQ(scene["office"]["earn"], ShippedShortNumber((*factory)["earnPerSecond"].get<double>()) + "/s");
    int built = 0;
    for (auto& floor : (*factory)["floors"]) {
        if (floor["level"].get<int>() < 1) continue;
        ++built;
        for (auto& label : scene["floors"]) {
            // Labels are paired with floors by id, so the two lists need not share an order.
            if (label["floorId"] != floor["floorId"]) continue;
            EXPECT_EQ(label["incomeLabel"], ShippedShortNumber(floor["incomePerSecond"].get<double>()) + "/s")
                << "floor " << floor["floorId"];
            EXPECT_EQ(label["costLabel"], ShippedShortNumber(floor["upgradeCost"].get<double>())) << "floor " << floor["floorId"];
        }
    }
    // Both floors from the save must have been visited; with no built floor in the dump the loop
    // would otherwise pass without comparing anything.
    EXPECT_EQ(built, 2);
}
