// The first-time guide played through the game binary from a fresh game: each step's hand
// appears, leaves the moment its action is done, and the guide never comes back after a
// restart.
#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.h"
#include "GameProcess.h"

namespace {

const std::string FACTORY = "Pool/Factory_1_1(Clone)";
const std::string FLOOR = FACTORY + "/Floors/Floor_Toilet(Clone)";
const std::string COLLECT = "Win_MainWindow/Root/Bottom/btnCollect";
const std::string HAND = "Win_MainWindow/Root/Guide/Hand";

std::string Hint(const std::string& text) { return "expect " + HAND + " active\nexpect " + HAND + "/Bubble/Text text " + text + "\n"; }
std::string NoHand() { return "expect " + HAND + " inactive\n"; }

RunResult Play(const TempDir& dir, const std::string& name, const std::string& script, const TempDir& save) {
    std::string file = (dir.Path() / (name + ".script")).string();
    std::ofstream(file) << script;
    return RunGame("--headless --seed 11 --save-dir " + save.Path().string() + " --script " + file);
}

}  // namespace

TEST(FirstGuideScript, EachStepShowsAndLeavesWithItsActionAndTheGuideShowsOnce) {
    TempDir dir, save;
    std::string script =
        "wait 1\n" + Hint("Build your first floor") +
        "tap " + FACTORY + "/FactoryUI/Lock/btnUpgrade\n"
        "wait 0.5\n" + NoHand() +  // the new floor's greeting is in front
        "tap Win_NewFloorWindow/Root/btnOK\n"
        "wait 0.5\n" + NoHand() +  // nothing to collect yet
        "wait 40\n" + Hint("Collect your coin") +
        "tap " + COLLECT + "\n"
        "wait 0.5\n" + Hint("Level up the floor");
    RunResult opening = Play(dir, "opening", script, save);
    ASSERT_EQ(opening.code, 0) << opening.out << opening.err;

    // After a restart the guide goes on where it was: with coin piled up again it still
    // asks for the level, not for another collection.
    script = "wait 40\n" + Hint("Level up the floor") +
        "tap " + FLOOR + "/productLineUI/btnUpgrade\n"
        "wait 0.5\n" + NoHand() +  // saving up for the second floor
        "wait 110\n"
        "tap " + COLLECT + "\n"
        "wait 0.5\n" + Hint("Build the next floor") +
        "tap " + FACTORY + "/FactoryUI/Lock/btnUpgrade\n"
        "wait 0.5\n"
        "tap Win_NewFloorWindow/Root/btnOK\n"
        "wait 0.5\n" + NoHand() +
        "wait 30\n" + NoHand();
    RunResult guided = Play(dir, "guide", script, save);
    ASSERT_EQ(guided.code, 0) << guided.out << guided.err;

    // A restart with coin piled up and a level affordable: the guide is over for good.
    RunResult again = Play(dir, "again", "wait 40\n" + NoHand(), save);
    EXPECT_EQ(again.code, 0) << again.out << again.err;
}

// At every step the hand and its hint stand beside what the player reads: the "Free" and
// the next floor's price, the COLLECT amount, the level price, the floor's label and the
// next factory's price.
TEST(FirstGuideScript, TheHandAndItsHintCoverNoFigureTheyPointAt) {
    TempDir dir, save;
    auto apart = [](const std::string& what) {
        return "expect " + HAND + "/Art apart " + what + "\nexpect " + HAND + "/Bubble apart " + what + "\n";
    };
    const std::string offer = FACTORY + "/FactoryUI/Lock/btnUpgrade/Text";
    const std::string label = FLOOR + "/productLineUI";
    const std::string nextPrice = "Win_MainWindow/Root/Guide/NextPrice";
    std::string script =
        "wait 1\n" + Hint("Build your first floor") + apart(offer) +
        "tap " + FACTORY + "/FactoryUI/Lock/btnUpgrade\n"
        "wait 0.5\n"
        "tap Win_NewFloorWindow/Root/btnOK\n"
        "wait 40\n" + Hint("Collect your coin") + apart(COLLECT + "/txtGold") + apart(nextPrice) +
        "tap " + COLLECT + "\n"
        "wait 0.5\n" + Hint("Level up the floor") + apart(label + "/btnUpgrade/Text") + apart(nextPrice) +
        "tap " + label + "/btnUpgrade\n"
        "wait 110\n"
        "tap " + COLLECT + "\n"
        "wait 0.5\n" + Hint("Build the next floor") + apart(offer) + apart(label) + apart(nextPrice);
    RunResult r = Play(dir, "apart", script, save);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
}
