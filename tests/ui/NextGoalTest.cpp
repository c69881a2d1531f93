// What stays in view after the first-time guide: the next goal with its wait, and the
// next factory's price beside its arrow.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "features/BoostMgr.h"
#include "ui/NextGoalProxy.h"

namespace {

// Checks the goal and price texts under the main window's Guide object against costs read from the
// game's own floors, so no price is written into the tests. Some tests set cash and pile, run the
// game briefly and read the label; others call NextGoalProxy's WaitText, BestStep and GoalText
// directly.
const std::string GUIDE = "Win_MainWindow/Root/Guide";

class NextGoalTest : public MainScreenTest {};

TEST(NextGoalWaitText, StaysShortFromSecondsToDays) {
    // Part seconds round up, so 44.2 reads 0:45. From hours on a third field appears: 10930 is 3 *
    // 3600 + 2 * 60 + 10. From days on the minutes and seconds are dropped.
    const std::pair<double, const char*> cases[] = {
        {0, "0:00"}, {44.2, "0:45"}, {725, "12:05"}, {10930, "3:02:10"}, {2 * 86400 + 5 * 3600 + 7, "2d 5h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NextGoalProxy::WaitText(seconds), text) << seconds;
}

TEST_F(NextGoalTest, TheGoalWaitsForTheGuideThenNamesTheCheapestBuyAndWhenItIsAffordable) {
    StoreBuiltFloors(1);
    StartGame();
    Run(1);
    EXPECT_FALSE(Shown(GUIDE + "/Goal"));  // the guide is not over yet

    LocalSave::SetInt(SaveKeys::FirstGuideStep, FirstGuideProxy::Done);
    Main().firstGuideProxy->OnOpen();  // as after a restart
    FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
    const FloorInfo& first = *factory.Floors().front();
    CurrencyMgr::Instance().SetGold(0);
    factory.SetCoin(0);
    Run(0.5);
    ASSERT_TRUE(Shown(GUIDE + "/Goal"));
    // The three texts share this start, and the ending changes with cash and pile. Searching
    // backwards from position 0 below is a test for a prefix.
    const std::string head = "Next: Floor 1 Lv2 " + Short(first.GetUpgradeCost());
    // The wait counts the coin that piles up meanwhile, so only its form is checked here.
    EXPECT_EQ(TextAt(GUIDE + "/Goal/Text").rfind(head + " in ", 0), 0u) << TextAt(GUIDE + "/Goal/Text");
    // The pile alone now covers the cost while cash is still 0, so the text asks for a collect.
    factory.SetCoin(first.GetUpgradeCost());
    Run(0.5);
    EXPECT_EQ(TextAt(GUIDE + "/Goal/Text"), head + " - collect!");
    // The pile is still full, but cash that covers the cost takes precedence.
    CurrencyMgr::Instance().SetGold(first.GetUpgradeCost());
    Run(0.5);
    EXPECT_EQ(TextAt(GUIDE + "/Goal/Text"), head + " - ready!");
}

TEST_F(NextGoalTest, TheStepNamedIsTheDearestThePlayerCanPayElseTheNearest) {
    StoreBuiltFloors(3);
    // Level 12 makes Lv13 the next step of floor 1, while floor 3 is still at its first upgrade.
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 12);
    StartGame();
    FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
    auto level = [&](int n) { return factory.Floors()[static_cast<std::size_t>(n - 1)]->GetUpgradeCost(); };
    const double newFloor = factory.GetLastFloor(false)->GetUnlockCost();
    // The cases need three distinct costs in this order; otherwise cheapest and dearest would not
    // tell the steps apart.
    ASSERT_LT(level(1), level(3));
    ASSERT_LT(level(3), newFloor);
    struct Case {
        double cash, pile;
        std::string what;
        double cost;
    };
    // Cash equal to a cost is enough: the second and third cases sit exactly on the price.
    const Case cases[] = {
        {0, 0, "Floor 1 Lv13", level(1)},              // nothing in reach: the nearest
        {level(3), 0, "Floor 3 Lv2", level(3)},        // the dearest the cash pays
        {newFloor, 0, "New floor", newFloor},
        {level(1), newFloor, "New floor", newFloor},   // collecting the pile pays for more
    };
    for (const Case& c : cases) {
        factory.SetCoin(c.pile);
        const auto step = NextGoalProxy::BestStep(factory, c.cash);
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->what, c.what) << c.cash << " + " << c.pile;
        EXPECT_DOUBLE_EQ(step->cost, c.cost) << c.what;
    }
}

TEST_F(NextGoalTest, TheWaitCountsWhatThePileReallyGrowsByWithACoinBoost) {
    StoreBuiltFloors(1);
    StartGame();
    FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
    const double cost = factory.Floors().front()->GetUpgradeCost();
    factory.SetCoin(0);
    BoostMgr::Instance().AddBoost(1, true, true);  // x2 coin
    const double mul = BoostMgr::Instance().GetTotalMul();
    ASSERT_GT(mul, 1.f);
    // The boost divides the wait: a cost of 100 at 2 per second takes 50 s, but 25 s with a
    // multiplier of 2.
    const std::string wait = NextGoalProxy::WaitText(cost / (factory.FloorsPerSecondIncome() * mul));
    // Waits are shown in whole seconds or coarser, so this makes sure the boost changes the text
    // at all.
    ASSERT_NE(wait, NextGoalProxy::WaitText(cost / factory.FloorsPerSecondIncome()));
    EXPECT_EQ(NextGoalProxy::GoalText(factory, 0), "Next: Floor 1 Lv2 " + Short(cost) + " in " + wait);
}

TEST_F(NextGoalTest, TheArrowToAClosedFactoryShowsItsFirstFloorsPriceAndTheWayThere) {
    StoreBuiltFloors(1);
    StartGame();
    FactoryMgr& factories = FactoryMgr::Instance();
    const FactoryInfo* next = factories.GetFacotryInfoFromID(factories.GetNextFactoryID(true));
    ASSERT_NE(next, nullptr);
    const double price = next->Floors().front()->GetUnlockCost();
    // A quarter of the price in cash should fill a quarter of the bar.
    CurrencyMgr::Instance().SetGold(price / 4);
    Run(0.5);
    ASSERT_TRUE(Shown(GUIDE + "/NextPrice"));
    EXPECT_EQ(TextAt(GUIDE + "/NextPrice/Text"), Short(price));
    EXPECT_NEAR(At(GUIDE + "/NextPrice/Bar/Fill")->GetComponent<engine::Image>()->fillAmount, 0.25f, 1e-3f);
}

}  // namespace
