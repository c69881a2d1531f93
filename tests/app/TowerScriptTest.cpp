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

namespace {

// A save with the first floor built at level 1, the guide done, and this much cash.
void SaveOneFloor(const TempDir& save, const std::string& gold) {
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
    store.SetInt(SaveKeys::FloorLevel(1, 1), 1);
    store.SetInt(SaveKeys::FirstGuideStep, 4);
    store.SetString(SaveKeys::Gold, gold);
    store.Commit();
    store.Close();
}

struct HoldResult {
    int code = -1;
    std::string err;
    int level = 0;
    double gold = 0, upgradeCost = 0;
};

HoldResult HoldLevelButton(const std::string& gold, double seconds) {
    TempDir save;
    SaveOneFloor(save, gold);
    const std::string button = "Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade";
    std::ofstream(save.Path() / "hold.script") << "wait 1\nhold " << button << " " << seconds << "\nwait 0.5\n";
    RunResult r = RunGame("--headless --seconds " + std::to_string(seconds + 2) + " --seed 3 --save-dir " +
                          save.Path().string() + " --script " + (save.Path() / "hold.script").string() + " --dump-state");
    HoldResult out{r.code, r.err};
    if (r.code != 0 || r.out.find('{') == std::string::npos) return out;
    nlohmann::json state = nlohmann::json::parse(r.out.substr(r.out.find('{')));
    const nlohmann::json& floor = state["economy"]["factories"][0]["floors"][0];
    out.level = floor["level"].get<int>();
    out.upgradeCost = floor["upgradeCost"].get<double>();
    out.gold = state["economy"]["cash"].get<double>();
    return out;
}

}  // namespace

// Holding the level button buys level after level through the button itself, the steps
// coming faster the longer it is held, and the release adds no purchase of its own.
TEST(TowerScript, HoldingTheLevelButtonRepeatsFasterTheLongerItIsHeld) {
    const HoldResult tap = HoldLevelButton("1000000000000", 0.1);
    ASSERT_EQ(tap.code, 0) << tap.err;
    EXPECT_EQ(tap.level, 2);  // a short press is one tap
    const HoldResult oneSecond = HoldLevelButton("1000000000000", 1);
    const HoldResult twoSeconds = HoldLevelButton("1000000000000", 2);
    ASSERT_EQ(oneSecond.code, 0) << oneSecond.err;
    ASSERT_EQ(twoSeconds.code, 0) << twoSeconds.err;
    const int first = oneSecond.level - 1, second = twoSeconds.level - oneSecond.level;
    EXPECT_GE(first, 2);
    EXPECT_GT(second, first);  // the second second buys more than the first
    EXPECT_LE(twoSeconds.level, 25);
}

// A hold stops where the cash does (never below nothing), and at the floor's top level.
TEST(TowerScript, AHeldLevelButtonStopsWhenTheCashRunsOutOrTheFloorIsAtTheTop) {
    const HoldResult poor = HoldLevelButton("3000", 4);
    ASSERT_EQ(poor.code, 0) << poor.err;
    EXPECT_GT(poor.level, 2);
    EXPECT_LT(poor.level, 25);
    EXPECT_GE(poor.gold, 0);
    EXPECT_LT(poor.gold, poor.upgradeCost);  // the next level is out of reach
    const HoldResult rich = HoldLevelButton("1000000000000000000000", 6);
    ASSERT_EQ(rich.code, 0) << rich.err;
    EXPECT_EQ(rich.level, 25);
}

// The jump to the new floor is offered only while its offer is out of sight and can be
// paid: with two floors the offer is in view at the start, with eight it is far above
// (and without the cash for it there is nothing to jump to).
TEST(TowerScript, TheNewFloorButtonShowsOnlyWhileTheOfferIsOutOfSight) {
    struct Case {
        int built;
        const char* gold;
        bool shown;
    };
    for (const Case& c : {Case{2, "100000000000000000000", false}, Case{8, "100000000000000000000", true},
                          Case{8, "0", false}}) {
        const int built = c.built;
        TempDir save;
        {
            engine::PrefStore store;
            ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
            for (int floor = 1; floor <= built; ++floor) store.SetInt(SaveKeys::FloorLevel(floor, 1), 5);
            store.SetInt(SaveKeys::FirstGuideStep, 4);
            store.SetString(SaveKeys::Gold, c.gold);
            store.Commit();
            store.Close();
        }
        std::ofstream(save.Path() / "jump.script")
            << "wait 2\nexpect Win_MainWindow/Root/Top/btnNewFloor " << (c.shown ? "active" : "inactive") << "\n";
        RunResult r = RunGame("--headless --seconds 3 --seed 3 --size 540x960 --save-dir " + save.Path().string() +
                              " --script " + (save.Path() / "jump.script").string());
        EXPECT_EQ(r.code, 0) << built << " floors, cash " << c.gold << ": " << r.err;
    }
}

// A long column of hired CEOs down the left of the screen leaves every floor's label clear,
// and the bottom bar leaves the first floor's.
TEST(TowerScript, TheCeoColumnLeavesTheFloorLabelsClear) {
    TempDir save;
    {
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(save.Path() / "progress.db"));
        for (int floor = 1; floor <= 4; ++floor) store.SetInt(SaveKeys::FloorLevel(floor, 1), 5);
        for (int ceo = 1; ceo <= 9; ++ceo) store.SetInt(SaveKeys::CEOLv(ceo), 1);
        store.SetInt(SaveKeys::HireCEOCount, 9);
        store.SetInt(SaveKeys::FirstGuideStep, 4);
        store.Commit();
        store.Close();
    }
    std::string script = "wait 2\n";
    for (const char* floor : {"", "#2", "#3", "#4"})
        script += std::string("expect Win_MainWindow/Root/Top/LeftPanel/CEO apart Pool/Factory_1_1(Clone)/Floors/"
                              "Floor_Toilet(Clone)") + floor + "/productLineUI\n";
    script += "expect Win_MainWindow/Root/Bottom apart Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)/productLineUI\n";
    std::ofstream(save.Path() / "ceo.script") << script;
    RunResult r = RunGame("--headless --seconds 3 --seed 3 --size 540x960 --save-dir " + save.Path().string() +
                          " --script " + (save.Path() / "ceo.script").string());
    EXPECT_EQ(r.code, 0) << r.err;
}
