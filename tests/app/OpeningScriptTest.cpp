// The opening of a fresh game played through the game binary as a person would: build
// the first floor, wait for coin, collect it and read the cash bar, level the floor by its
// own button, save up for and build the second floor, then visit the next factory and
// come back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"

namespace {

const std::string FACTORY = "Pool/Factory_1_1(Clone)";
const std::string FLOOR = FACTORY + "/Floors/Floor_Toilet(Clone)";
const std::string BOTTOM = "Win_MainWindow/Root/Bottom/";

// A newly built floor is greeted; OK puts the greeting away.
std::string CloseGreeting() {
    return "wait 0.5\n"
           "expect Win_NewFloorWindow active\n"
           "tap Win_NewFloorWindow/Root/btnOK\n"
           "wait 0.5\n";
}

// Up to the first collection: the first floor built, 40 s of customers, the coin collected.
std::string FirstCoin() {
    return "wait 1\n"
           "expect Win_MainWindow/Root/Top inactive\n"
           "tap " + FACTORY + "/FactoryUI/Lock/btnUpgrade\n" + CloseGreeting() +
           "wait 40\n"
           "expect Win_MainWindow/Root/Top active\n"
           "expect " + BOTTOM + "btnCollect/Off inactive\n"
           "tap " + BOTTOM + "btnCollect\n"
           "wait 0.5\n";
}

RunResult Play(const TempDir& dir, const std::string& name, const std::string& script, const std::string& extra = "") {
    std::string file = (dir.Path() / (name + ".script")).string();
    std::ofstream(file) << script;
    TempDir save;  // a fresh game every time
    return RunGame("--headless --seed 11 --save-dir " + save.Path().string() + " --script " + file + extra);
}

}  // namespace

TEST(OpeningScript, AFreshGameCollectsLevelsBuildsAndSwitchesFactoriesByTaps) {
    TempDir dir;
    // The same opening twice (runs repeat exactly with a seed): first to learn what the
    // collection paid, then to play on and check that the cash bar shows it.
    RunResult first = Play(dir, "first-coin", FirstCoin(), " --dump-state");
    ASSERT_EQ(first.code, 0) << first.err;
    double cash = nlohmann::json::parse(first.out)["economy"]["cash"].get<double>();
    ASSERT_GT(cash, 0);

    std::string script = FirstCoin() +
        "expect Win_TopDataWindow/Root/up/BG/Coin/Text text " + ShippedShortNumber(cash) + "\n"
        "expect " + FLOOR + "/productLineUI/level text Lv1\n"
        "tap " + FLOOR + "/productLineUI/btnUpgrade\n"
        "wait 0.5\n"
        "expect " + FLOOR + "/productLineUI/level text Lv2\n"
        "# save up for the second floor, then build it by the panel in front of it (before the\n"
        "# second flying bonus comes by, at about 150 s, and may be over the panel)\n"
        "wait 95\n"
        "tap " + BOTTOM + "btnCollect\n"
        "wait 0.5\n"
        "expect " + FLOOR + "#2/productLineUI inactive\n"
        "tap " + FACTORY + "/FactoryUI/Lock/btnUpgrade\n" + CloseGreeting() +
        "expect " + FLOOR + "#2/productLineUI/level text Lv1\n"
        "# the next factory of the world, and back\n"
        "expect " + BOTTOM + "btnPre/Off active\n"
        "tap " + BOTTOM + "btnNext\n"
        "wait 1\n"
        "expect Pool/Factory_1_2(Clone) active\n"
        "expect " + FACTORY + " inactive\n"
        "expect " + BOTTOM + "btnPre/Off inactive\n"
        "tap " + BOTTOM + "btnPre\n"
        "wait 1\n"
        "expect " + FACTORY + " active\n"
        "expect " + FLOOR + "#2/productLineUI/level text Lv1\n"
        "expect " + BOTTOM + "btnPre/Off active\n";
    RunResult opening = Play(dir, "opening", script);
    EXPECT_EQ(opening.code, 0) << opening.err;
}
