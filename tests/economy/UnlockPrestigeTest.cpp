/*
 * Takes floors from locked to open and through prestige, checking cash, state, saved values and
 * reported events on the way. Saved values are written before Start, which reads them, and cash is
 * set after it. TryUnlock either opens a floor at once or starts a countdown measured on the wall
 * clock, while the change of state at its end comes from a check made during frames. A test
 * therefore moves time with Advance and then runs Frames so that the floor notices.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "core/DesignEvents.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class UnlockTest : public EconomyTest {
public:
    UnlockTest() {
        DesignEvents::SetSink([this](const std::string& name) { events.push_back(name); });
        Send& bus = Send::Instance();
        listening_ += bus.Subscribe<SendType::FloorUnlock>(this, &UnlockTest::OnUnlock);
        listening_ += bus.Subscribe<SendType::FloorUpgrade>(this, &UnlockTest::OnUpgrade);
    }
    // The sink is global and holds this test's address. Left in place, an event reported later
    // would be written to a destroyed vector.
    ~UnlockTest() override { DesignEvents::SetSink(nullptr); }
    void OnUnlock(const NoArgs&) { ++floorUnlocks; }
    void OnUpgrade(const FloorUpgradeArgs&) { ++floorUpgrades; }
    // Moves only the simulated wall clock and runs no frame. Progress and skip cost follow at
    // once, but State waits for the next Frames. Negative seconds set the clock back.
    static void Advance(std::int64_t seconds) {
        engine::WallClock::SetSimulatedMicros(engine::WallClock::NowMicros() + seconds * 1'000'000);
    }
    std::vector<std::string> events;
    int floorUnlocks = 0, floorUpgrades = 0;
    // Declared last, so it is destroyed first and no message reaches counters that are already
    // gone.
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

// TryUnlock reports whether the floor opened, so the call that pays 8000 and starts the countdown
// still returns false. The later call opens the floor and takes nothing.
TEST_F(UnlockTest, CountdownRunsInRealTimeAndIsPaidOnceWhenItStarts) {
    SetFloor(2, 1, 5);  // a five-minute countdown
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    Start();
    cash().SetGold(20000);
    FloorInfo& f = Floor(2);
    EXPECT_FALSE(f.TryUnlock(false, false));
    EXPECT_EQ(f.State, FloorState::WaitCutDown);
    EXPECT_EQ(cash().Gold(), 12000);
    // The start is kept as a timestamp in seconds, written as text, so the countdown can be picked
    // up again from the save.
    EXPECT_EQ(LocalSave::GetString(SaveKeys::FloorUnlockTime(2, 1), ""), std::to_string(TimeMgr::GetTimeStamp(true)));
    EXPECT_EQ(f.GetUnlockCost(), 0);  // paid: the running countdown owes nothing more
    Advance(150);
    // 150 of the 300 seconds have passed.
    EXPECT_FLOAT_EQ(f.GetUnlockTimeProgress(), 0.5f);
    EXPECT_EQ(f.GetSkipUnlockTimeCost(), 15);  // 2.5 minutes left: 2 * 5 + 5
    Frames(61);  // the check runs once a second
    EXPECT_EQ(f.State, FloorState::WaitCutDown);
    Advance(150);
    Frames(61);
    EXPECT_EQ(f.State, FloorState::CompleteCutDown);
    EXPECT_EQ(f.GetUnlockCost(), 0);  // the label reads "Free"
    cash().SetGold(0);                // opening needs no cash at all
    EXPECT_TRUE(f.TryUnlock(false, false));
    EXPECT_EQ(cash().Gold(), 0);
    EXPECT_EQ(f.Level(), 1);
    // Opening also clears the start time.
    EXPECT_EQ(f.UnlockTime(), 0);
    EXPECT_EQ(floorUnlocks, 1);
    EXPECT_NE(std::find(events.begin(), events.end(), "FloorUnlock:0002"), events.end());
}

// The saved start lies 400 seconds back, beyond the 300 of the countdown. Loading still yields
// WaitCutDown, and the first periodic check completes it, so the waiting state has to be expected
// right after Start.
TEST_F(UnlockTest, CountdownFinishedWhileClosedCompletesAfterStart) {
    SetFloor(2, 1, 5);
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    LocalSave::SetString(SaveKeys::FloorUnlockTime(2, 1), std::to_string(TimeMgr::GetTimeStamp(true) - 400));
    Start();
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    Frames(61);
    EXPECT_EQ(Floor(2).State, FloorState::CompleteCutDown);
}

TEST_F(UnlockTest, AFirstFloorOpensByItselfWhenItsCountdownEndsWithoutBeingChargedAgain) {
    SetFloor(11, 1, 1);
    Start();
    // Exactly the price, so a second charge could not go unnoticed.
    cash().SetGold(8e12);
    FloorInfo& f = Floor(11);
    EXPECT_FALSE(f.TryUnlock(false, false));
    EXPECT_EQ(cash().Gold(), 0);
    Frames(61);
    EXPECT_EQ(f.State, FloorState::WaitCutDown);
    Advance(60);
    Frames(61);
    // No second TryUnlock is made here: this floor goes straight to Unlock, where floor 2 stops at
    // CompleteCutDown and waits for a call.
    EXPECT_EQ(f.State, FloorState::Unlock);
    EXPECT_EQ(cash().Gold(), 0);
    EXPECT_NE(std::find(events.begin(), events.end(), "FactoryUnlock:0002"), events.end());
}

// The same skip ends differently by floor. Floor 2 only reaches CompleteCutDown and sends an
// upgrade message, while floor 11 opens at once at level 1 and sends the unlock message.
TEST_F(UnlockTest, SkippingWithAnAdOrDiamonds) {
    SetFloor(2, 1, 10);
    SetFloor(11, 1, 10);
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    Start();
    cash().SetGold(1e14);
    FloorInfo& second = Floor(2);
    EXPECT_FALSE(second.TrySkipUnlockTime(UnLockType::AD));  // nothing to skip yet
    second.TryUnlock(false, false);
    EXPECT_TRUE(second.TrySkipUnlockTime(UnLockType::AD));
    EXPECT_EQ(second.State, FloorState::CompleteCutDown);
    EXPECT_EQ(floorUpgrades, 1);
    EXPECT_EQ(floorUnlocks, 0);

    FloorInfo& first = Floor(11);
    first.TryUnlock(false, false);
    Advance(150);  // 7.5 of 10 minutes left: 7 * 5 + 5
    EXPECT_EQ(first.GetSkipUnlockTimeCost(), 40);
    // One diamond short of the price of 40, so the skip is refused. With 45 it goes through and
    // leaves 5.
    cash().SetDiamond(39);
    EXPECT_FALSE(first.TrySkipUnlockTime(UnLockType::Diamond));
    cash().SetDiamond(45);
    fm().SetCurFactoryID(2);
    EXPECT_TRUE(first.TrySkipUnlockTime(UnLockType::Diamond));
    EXPECT_EQ(cash().Diamond(), 5);
    EXPECT_EQ(first.State, FloorState::Unlock);
    EXPECT_EQ(first.Level(), 1);
    EXPECT_EQ(floorUnlocks, 1);
}

// Without a SetFloor call floor 2 has no countdown, so paying and opening happen in one call. It
// uses up all 8000, which leaves floor 3 unaffordable and still locked.
TEST_F(UnlockTest, NoCountdownOpensAtOnceAndIsChargedOnce) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    Start();
    cash().SetGold(8000);
    EXPECT_TRUE(Floor(2).TryUnlock(false, false));
    EXPECT_EQ(cash().Gold(), 0);
    EXPECT_FALSE(Floor(3).TryUnlock(false, false));  // not enough cash: nothing changes
    EXPECT_EQ(Floor(3).State, FloorState::Lock);
}

TEST_F(UnlockTest, PrestigeResetsToLevelOneAndDoubles) {
    LocalSave::SetInt(SaveKeys::FloorLevel(3, 1), 25);
    Start();
    FloorInfo& f = Floor(3);
    double costAtOne = 1000 * 12.0;
    f.PrestigeUpgrade();
    EXPECT_EQ(f.PrestigeLv(), 1);
    EXPECT_EQ(f.Level(), 1);
    EXPECT_EQ(f.CurStepLevel, 2);
    EXPECT_EQ(f.CurPrestigeProfit, 2);
    // The first factor is the prestige profit, so the gain is 16000. The upgrade cost doubles with
    // it, from 12000 to 24000.
    EXPECT_DOUBLE_EQ(f.Gain(), 2 * 100 * 10 * 8);
    EXPECT_DOUBLE_EQ(f.GetUpgradeCost(), 2 * costAtOne);
    EXPECT_EQ(events.back(), "PrestigeUp:0003_001");
    EXPECT_EQ(LocalSave::GetInt(SaveKeys::FloorPrestigeLevel(3, 1), 0), 1);
    EXPECT_FALSE(f.IsPrestigeMax());
    // Both calls take effect although the floor is back at level 1: PrestigeUpgrade does not ask
    // for the level again. Profit goes from 2 to 4 to 8, and prestige 3 is this floor's maximum.
    f.PrestigeUpgrade();
    f.PrestigeUpgrade();
    EXPECT_TRUE(f.IsPrestigeMax());
    // Zero asks for the current prestige, here 3, giving 8. Another number is taken as the
    // prestige itself, so 4 gives 16, even past the maximum.
    EXPECT_EQ(f.GetPrestigeProfit(0), 8);
    EXPECT_EQ(f.GetPrestigeProfit(4), 16);
}

TEST_F(UnlockTest, AClockSetBackNeitherCrashesNorOvercharges) {
    SetFloor(2, 1, 10);
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    Start();
    cash().SetGold(8000);
    Floor(2).TryUnlock(false, false);
    Advance(-3600);
    EXPECT_EQ(Floor(2).GetUnlockTimeProgress(), 0);
    // Ten minutes cost 10 * 5 + 5 = 55. Counting the hour set back as time left would give 70 * 5
    // + 5 = 355.
    EXPECT_EQ(Floor(2).GetSkipUnlockTimeCost(), 55);  // never more than the whole countdown
    Frames(120);
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    // The first 3600 seconds undo the step back, and the other 600 are the countdown itself.
    Advance(3600 + 600);
    Frames(61);
    EXPECT_EQ(Floor(2).State, FloorState::CompleteCutDown);
}

// Edited beyond what play can reach: prestige past the floor's number, a countdown that
// started after now. Both are held, and the countdown ends as one started now would.
TEST_F(UnlockTest, EditedPrestigeAndCountdownStartAreHeldToWhatPlayCanReach) {
    SetFloor(2, 1, 10);
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    LocalSave::SetInt(SaveKeys::FloorLevel(3, 1), 25);
    LocalSave::SetInt(SaveKeys::FloorPrestigeLevel(3, 1), 200);
    LocalSave::SetString(SaveKeys::FloorUnlockTime(2, 1), "99999999999");  // the year 5138
    // Has to exist before Start, where the saved values are read and the corrections logged.
    engine::LogCapture log;
    Start();
    EXPECT_EQ(Floor(3).PrestigeLv(), 3);
    EXPECT_TRUE(Floor(3).IsPrestigeMax());
    EXPECT_EQ(Floor(3).CurPrestigeProfit, 8);
    EXPECT_TRUE(log.Contains("Stored FLOOR_PRESTIGE_LEVEL_3_1 = 200"));
    EXPECT_TRUE(log.Contains("Stored FLOOR_UNLOCK_TIME_2_1 = 99999999999"));
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    // The start is replaced by the present time, so the full 600 seconds are still to run.
    EXPECT_EQ(Floor(2).UnlockTime(), TimeMgr::GetTimeStamp(true));
    Advance(600);
    Frames(61);
    EXPECT_EQ(Floor(2).State, FloorState::CompleteCutDown);
}

}  // namespace
