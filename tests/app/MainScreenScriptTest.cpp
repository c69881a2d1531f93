// The main screen's conveniences played through the game binary as a person would: the
// cash bar's full figure with the suffixes explained, and the "Next:" strip that names the
// best next step and takes the camera there.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

namespace {

void StoreSave(const TempDir& save, const std::string& cash, int floors, int firstLevel) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
    for (int id = 1; id <= floors; ++id) store.SetInt(SaveKeys::FloorLevel(id, 1), id == 1 ? firstLevel : 1);
    store.SetString(SaveKeys::Gold, cash);
    store.SetInt(SaveKeys::FirstGuideStep, 4);  // the first-time guide is over
    store.Commit();
    store.Close();
}

TEST(MainScreenScript, ATapOnTheCashShowsItInFullWithTheSuffixesAndASecondTapPutsItAway) {
    TempDir save;
    StoreSave(save, "206000000000000000000000000000000", 1, 1);  // "206af"
    const std::string panel = "Win_TopDataWindow/Root/NumberPanel";
    std::ofstream(save.Path() / "cash.script")
        << "wait 1\n"
        << "expect Win_TopDataWindow/Root/up/BG/Coin/Text text 206af\n"
        << "expect " << panel << " inactive\n"
        << "tap Win_TopDataWindow/Root/up/BG/Coin\n"
        << "wait 0.2\n"
        << "expect " << panel << "/txtFull text 206,000,000,000,000,000,000,000,000,\\n000,000\n"
        << "tap " << panel << "\n"
        << "wait 0.2\n"
        << "expect " << panel << " inactive\n"
        // The "+" beside the cash still opens the shop, not the figure.
        << "tap Win_TopDataWindow/Root/up/BG/Coin/BtnAdd\n"
        << "wait 0.5\n"
        << "expect Win_ShopWindow active\n"
        << "expect " << panel << " inactive\n";
    RunResult r = RunGame("--headless --seconds 5 --seed 3 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "cash.script").string());
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(MainScreenScript, TheNextStripNamesTheDearestAffordableStepAndATapTakesTheCameraThere) {
    TempDir save;
    // Five built floors and 700K: the cheap level of the first floor is not the step to name.
    StoreSave(save, "700000", 5, 12);
    std::ofstream(save.Path() / "next.script") << "wait 1\n"
                                               << "expect Win_MainWindow/Root/Guide/Goal/Text text "
                                                  "Next: Floor 4 Lv2 600K - ready!\n"
                                               << "tap Win_MainWindow/Root/Guide/Goal\n"
                                               << "wait 1.5\n";
    RunResult r = RunGame("--headless --seconds 4 --seed 3 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "next.script").string() + " --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json camera = nlohmann::json::parse(r.out.substr(r.out.find('{')))["scene"]["camera"];
    // The top of the tower frames floor 6, the one to build; floor 4 is two floors below it.
    const float floorHeight = 3.875f;
    EXPECT_NEAR(camera["target"][1].get<float>(), camera["highest"].get<float>() - 2 * floorHeight, 1e-3) << camera;
    EXPECT_NEAR(camera["position"][1].get<float>(), camera["target"][1].get<float>(), 0.05) << camera;
}

}  // namespace
