// The tower played through the game binary as a person would: build the first floor by
// tapping the panel in front of it, put its greeting away (by its button or the back key),
// then level it by its own button, and read the label; a refusal does not hold the tower.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/store/PrefStore.h"

TEST(TowerScript, BuildAndLevelTheFirstFloorByItsButtons) {
    TempDir save;
    {
        // A player who has saved up some cash but built nothing yet.
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        store.SetString(SaveKeys::Gold, "5000");
        store.Commit();
        store.Close();
    }
    const std::string floor = "Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)";
    std::ofstream(save.Path() / "tower.script") << "wait 1\n"
                                                << "expect " << floor << "/productLineUI inactive\n"
                                                << "tap Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade\n"
                                                << "wait 0.5\n"
                                                << "tap Win_NewFloorWindow/Root/btnOK\n"  // the greeting
                                                << "wait 2\n"  // the camera rises to the next floor
                                                << "expect " << floor << "/productLineUI/level text Lv1\n"
                                                << "tap " << floor << "/productLineUI/btnUpgrade\n"
                                                << "wait 0.5\n"
                                                << "expect " << floor << "/productLineUI/level text Lv2\n"
                                                << "tap " << floor << "/productLineUI/btnUpgrade\n"
                                                << "wait 0.5\n"
                                                << "expect " << floor << "/productLineUI/level text Lv3\n"
                                                << "expect " << floor << "#2/productLineUI inactive\n";
    RunResult r = RunGame("--headless --seconds 30 --seed 3 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "tower.script").string());
    EXPECT_EQ(r.code, 0) << r.err;
}

// The back key answers the new floor's greeting, and a refusal that follows leaves the
// tower free to drag while it shows.
TEST(TowerScript, TheBackKeyAnswersTheGreetingAndARefusalLeavesTheTowerFree) {
    TempDir save;
    const std::string lock = "Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade";
    std::ofstream(save.Path() / "back.script") << "wait 1\n"
                                               << "tap " << lock << "\n"  // the first floor is free
                                               << "wait 0.5\n"
                                               << "expect Win_NewFloorWindow active\n"
                                               << "back\n"
                                               << "wait 0.5\n"
                                               << "expect Win_NewFloorWindow inactive\n"
                                               << "wait 2\n"  // the camera rises to the next floor
                                               << "tap " << lock << "\n"  // no cash for the second
                                               << "wait 0.2\n"
                                               << "expect Win_MsgTipWindow active\n"
                                               << "drag 540 300 540 1600 0.3\n"  // finger down: the view climbs
                                               << "wait 0.5\n"
                                               << "expect Win_MsgTipWindow active\n";
    RunResult r = RunGame("--headless --seconds 6 --seed 3 --save-dir " + save.Path().string() + " --script " +
                          (save.Path() / "back.script").string() + " --dump-state");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json camera = nlohmann::json::parse(r.out.substr(r.out.find('{')))["scene"]["camera"];
    // Up to the top of the tower; frozen, it would have stayed on the new floor below it.
    EXPECT_FLOAT_EQ(camera["target"][1].get<float>(), camera["highest"].get<float>());
}
