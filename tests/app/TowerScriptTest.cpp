// The tower played through the game binary as a person would: build the first floor by
// tapping the panel in front of it, put its greeting away, then level it by its own button,
// and read the label.
#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.h"
#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "engine/PrefStore.h"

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
