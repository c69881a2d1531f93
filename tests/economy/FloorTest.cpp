/*
 * Checks a single floor: its gain, income and prices, the state it takes from the save, its level
 * steps, and the messages it posts when it serves a customer or is opened. The pure figures are
 * compared with tables of cases, where a level is set and the floor's data refreshed before
 * reading. The rest is observed through listeners on the message bus, created after Start so that
 * loading is not recorded. Time passes only when a test runs frames, so a floor's customers can be
 * awaited step by step.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

using FloorTest = EconomyTest;

// The expected gain is 80 + 56 * (level - 1), times 10 for each floor up and times 2 for each
// prestige level. Floor 3 at level 10 and prestige 2 gives 584 * 100 * 4 = 233600. The upgrade
// cost is 120 * level with the same two factors, here 1200 * 100 * 4 = 480000.
TEST_F(FloorTest, GainIncomeAndCostsFollowLevelFloorAndPrestige) {
    struct Case {
        int floor, level, prestige;
        double gain, upgradeCost;
    } cases[] = {
        {1, 1, 0, 80, 120},     {1, 2, 0, 136, 240},    {1, 5, 0, 304, 600},   {1, 6, 0, 360, 720},
        {1, 15, 0, 864, 1800},  {1, 16, 0, 920, 1920},  {1, 24, 0, 1368, 2880}, {1, 25, 0, 1424, 3000},
        {2, 1, 0, 800, 1200},   {11, 1, 0, 8e11, 1.2e12}, {3, 10, 2, 233600, 4 * 1000 * 12 * 10.0},
        {1, 1, 2, 320, 480},
    };
    for (const auto& c : cases) {
        int factory = (c.floor - 1) / 10 + 1;
        LocalSave::SetInt(SaveKeys::FloorLevel(c.floor, factory), c.level);
        LocalSave::SetInt(SaveKeys::FloorPrestigeLevel(c.floor, factory), c.prestige);
    }
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " level " << c.level << " prestige " << c.prestige);
        // Several cases share a floor: set the level for this case.
        FloorInfo& f = Floor(c.floor);
        f.SetLevel(c.level);
        f.SetPrestigeLv(c.prestige);
        // Run after both setters, so that the figures read below belong to this case and not to
        // the one before.
        f.RefreshData();
        EXPECT_DOUBLE_EQ(f.Gain(), c.gain);
        // Every service of a visit counts: the table speed is 0.5 below level 10, 1.0 above.
        int services = c.level < 10 ? 1 : 2;
        EXPECT_EQ(f.PoopCount, services);
        // The interval between customers is 16 s, so level 1 earns 80 / 16 = 5 a second, and from
        // level 10 on each visit pays twice.
        EXPECT_DOUBLE_EQ(f.GetPerSecondIncome(), c.gain * services / 16);
        EXPECT_DOUBLE_EQ(f.GetUpgradeCost(), c.upgradeCost);
        EXPECT_EQ(f.State, FloorState::Unlock);
    }
    FloorInfo& first = Floor(1);
    first.SetLevel(1);
    first.SetPrestigeLv(0);
    first.RefreshData();
    fm().BoostOpen = true;
    EXPECT_DOUBLE_EQ(first.GetPerSecondIncome(), 15);  // the boost triples the income figure
    EXPECT_DOUBLE_EQ(first.Gain(), 80);                // but not the gain
}

TEST_F(FloorTest, UnlockCostsAndFreeFirstFloors) {
    // The GrindRate of the floor below sets the price. With 2 on floor 2, floor 3 costs 80000 *
    // 1.75 = 140000. With 5 on floor 10, floor 11 costs 8e12 * 4 = 3.2e13; the 8e12 is its price
    // at GrindRate 1.
    SetFloor(2, 2, 0);
    SetFloor(10, 5, 0);
    Start();
    EXPECT_EQ(Floor(1).GetUnlockCost(), 0);
    EXPECT_EQ(Floor(2).GetUnlockCost(), 8000);
    EXPECT_EQ(Floor(3).GetUnlockCost(), 140000);
    EXPECT_EQ(Floor(11).GetUnlockCost(), 3.2e13);  // first floor of another factory
    EXPECT_GT(Floor(21).GetUnlockCost(), 0);       // first factory of a world not yet entered
    // The world's id and its table row are set separately, so both must be changed to agree.
    // EnterNextWorld is not used here, as the test needs just the change of price.
    fm().SetCurWorldID(101);
    fm().refWorld = RefWorld::cacheMap.Find(101);
    EXPECT_EQ(Floor(21).GetUnlockCost(), 0);
}

// A stored level wins over a stored time, so floor 3 is open. A time without a level means a
// running countdown, as on floor 4. Text that is no number reads as 0, which leaves floor 5 locked
// as if nothing had been stored.
TEST_F(FloorTest, FreshFloorsAndStoredStates) {
    LocalSave::SetInt(SaveKeys::FloorLevel(3, 1), 3);
    LocalSave::SetString(SaveKeys::FloorUnlockTime(3, 1), "1700000000");
    LocalSave::SetString(SaveKeys::FloorUnlockTime(4, 1), "1700000000");
    LocalSave::SetString(SaveKeys::FloorUnlockTime(5, 1), "garbage");
    Start();
    FloorInfo& fresh = Floor(2);
    EXPECT_EQ(fresh.State, FloorState::Lock);
    EXPECT_EQ(fresh.ProductTime(), 0);
    EXPECT_EQ(fresh.Gain(), 0);
    EXPECT_EQ(fresh.GetPerSecondIncome(), 0);
    EXPECT_EQ(fresh.PoopCount, 1);
    EXPECT_EQ(fresh.GetUpgradeCost(), 0);
    EXPECT_EQ(Floor(3).State, FloorState::Unlock);
    EXPECT_EQ(Floor(4).State, FloorState::WaitCutDown);
    EXPECT_EQ(Floor(5).State, FloorState::Lock);
    EXPECT_EQ(Floor(5).UnlockTime(), 0);
}

TEST_F(FloorTest, StepsSpeedsAndTheNextFloor) {
    Start();
    FloorInfo& f = Floor(1);
    EXPECT_TRUE(f.IsNextFloor());
    EXPECT_FALSE(Floor(2).IsNextFloor());
    // Progress is the share of the current step already climbed. Step 1 ends at level 5, so level
    // 4 shows 4 / 5 = 0.8. Step 4 runs from 15 to 25, so level 16 shows 1 / 10 = 0.1. Level 25 is
    // the top and shows a full bar instead of starting again at 0. In these cases the number of
    // waiting places is the step plus one.
    struct Case {
        int level, step;
        float progress;
        int poop, wait;
    } cases[] = {{1, 1, 0.2f, 1, 2}, {4, 1, 0.8f, 1, 2}, {5, 2, 0.f, 1, 3},  {15, 4, 0.f, 2, 5},
                 {16, 4, 0.1f, 2, 5}, {24, 4, 0.9f, 2, 5}, {25, 5, 1.0f, 2, 6}};
    for (const auto& c : cases) {
        f.SetLevel(c.level);
        f.RefreshData();
        EXPECT_EQ(f.GetShowStep(), c.step) << c.level;
        EXPECT_FLOAT_EQ(f.GetStepProgress(), c.progress) << c.level;
        EXPECT_EQ(f.PoopCount, c.poop) << c.level;
        EXPECT_EQ(f.MaxWaitCount, c.wait) << c.level;
    }
    EXPECT_EQ(f.CurStepLevel, 1);  // level 25
    EXPECT_TRUE(f.IsMax());
}

// Turns messages into lines of text in a log owned by the test, so that one comparison checks
// kinds, values and order together. The log must outlive the recorder, and the recorder must stay
// where it was built, because the bus is given its address.
class Recorder {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {
        Send& bus = Send::Instance();
        listening_ += bus.Subscribe<SendType::ProductInfoChange>(this, &Recorder::OnProductInfo);
        listening_ += bus.Subscribe<SendType::AddAchievement>(this, &Recorder::OnAchievement);
        listening_ += bus.Subscribe<SendType::FactoryCoinChange>(this, &Recorder::OnCoin);
        listening_ += bus.Subscribe<SendType::FloorEarnCoin>(this, &Recorder::OnEarn);
        listening_ += bus.Subscribe<SendType::ProductMoveComplete>(this, &Recorder::OnComplete);
        listening_ += bus.Subscribe<SendType::MissionValueAdd>(this, &Recorder::OnMission);
        listening_ += bus.Subscribe<SendType::UnlockFloorSuccess>(this, &Recorder::OnUnlockSuccess);
        listening_ += bus.Subscribe<SendType::FloorUpgrade>(this, &Recorder::OnFloorUpgrade);
    }
    void OnProductInfo(const ProductInfoChangeArgs& a) { log_.push_back("ProductInfoChange " + std::to_string(a.floorId)); }
    void OnAchievement(const AddAchievementArgs& a) { log_.push_back("AddAchievement " + std::to_string(a.productId)); }
    void OnCoin(const FactoryCoinChangeArgs& a) { log_.push_back("FactoryCoinChange " + std::to_string(a.factoryId)); }
    void OnEarn(const FloorEarnCoinArgs& a) { log_.push_back(fmt::format("FloorEarnCoin {} {}", a.floorId, a.coin)); }
    void OnComplete(const ProductMoveCompleteArgs& a) { log_.push_back("ProductMoveComplete " + std::to_string(a.floorId) + " " + a.sid); }
    void OnMission(const MissionValueAddArgs& a) {
        log_.push_back(fmt::format("Mission {} {} {}", EnumName(a.type), a.amount, a.factoryId));
    }
    void OnUnlockSuccess(const UnlockFloorSuccessArgs& a) { log_.push_back("UnlockFloorSuccess " + std::to_string(a.floorId)); }
    void OnFloorUpgrade(const FloorUpgradeArgs& a) { log_.push_back(fmt::format("FloorUpgrade {} {}", a.factoryId, a.floorId)); }

private:
    std::vector<std::string>& log_;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(FloorTest, OneCustomerVisitPostsItsMessagesInOrder) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    Start();
    std::vector<std::string> log;
    Recorder rec(log);
    // Up to 16 s for the arrival plus a 15.4 s visit.
    for (int i = 0; i < 60 * 33 && std::find_if(log.begin(), log.end(), [](auto& l) {
                                   return l.rfind("ProductMoveComplete", 0) == 0;
                               }) == log.end();
         ++i)
        Frames(1);
    // The pile grows before the floor reports its earnings, and the visit is completed after both.
    // 1001 is the product ID the fixture gives to factory 1's floors.
    EXPECT_EQ(log, (std::vector<std::string>{"ProductInfoChange 1", "AddAchievement 1001", "FactoryCoinChange 1",
                                             "FloorEarnCoin 1 80", "ProductMoveComplete 1 Product_0",
                                             "ProductInfoChange 1"}));
    EXPECT_EQ(fm().GetCurrentFactory()->Coin(), 80);
    EXPECT_EQ(fm().GetCurrentFactory()->TotalProductList().size(), 1u);
}

TEST_F(FloorTest, LevellingToOnePostsTheNewFloorMessages) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    LocalSave::SetInt(SaveKeys::FloorLevel(11, 2), 0);
    Start();
    // Filled before the recorder exists, so the log begins with the payment.
    cash().SetGold(1e20);
    std::vector<std::string> log;
    Recorder rec(log);
    fm().SetCurFactoryID(2);
    ASSERT_TRUE(Floor(11).TryUnlock(false, false));
    // Floor 11 is reported both by its running ID, without a factory, and as floor 1 of factory 2.
    // UnlockFactory comes with it because it is the factory's first floor; floor 12 below must not
    // post that again.
    EXPECT_EQ(log, (std::vector<std::string>{"Mission Spend 8000000000000 0", "FloorUpgrade 2 11",
                                             "UnlockFloorSuccess 11", "Mission UnlockFactory 2 2",
                                             "Mission ReachFloorAny 11 0", "Mission ReachFloor 1 2"}));
    log.clear();
    cash().SetGold(1e20);
    ASSERT_TRUE(Floor(12).TryUnlock(false, false));
    EXPECT_NE(std::find(log.begin(), log.end(), "Mission ReachFloor 2 2"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Mission ReachFloorAny 12 0"), log.end());
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.rfind("Mission UnlockFactory", 0) == 0; }), 0);
}

// The first customer of a new floor comes after 5 to 30 % of the interval and the camera
// flies up to it, in every factory: floor IDs run on, so factory 2's second floor is 12.
TEST_F(FloorTest, ANewFloorInAnyFactoryGetsItsFirstCustomerSoonAndTheCameraMovesUp) {
    struct Watch {
        int cameraMoves = 0;
        std::vector<int> arrivals;
        Watch() {
            listening_ += Send::Instance().Subscribe<SendType::CameraToLastLockFloor>(this, &Watch::OnCamera);
            listening_ += Send::Instance().Subscribe<SendType::ProductInfoChange>(this, &Watch::OnArrival);
        }
        void OnCamera(const NoArgs&) { ++cameraMoves; }
        void OnArrival(const ProductInfoChangeArgs& a) { arrivals.push_back(a.floorId); }
        bool Arrived(int floorId) const { return std::find(arrivals.begin(), arrivals.end(), floorId) != arrivals.end(); }
        engine::Subscriptions listening_;
    };
    struct Case {
        int factory, floorId;
    };
    // Covers a later floor of factory 1 and the first, second and a middle floor of factory 2, so
    // that an ID mistaken for a position within the factory would show.
    for (const Case c : {Case{1, 2}, Case{2, 11}, Case{2, 12}, Case{2, 15}}) {
        SCOPED_TRACE(c.floorId);
        // Each case starts afresh, as floors opened by the case before would otherwise still be
        // there.
        ResetWorld();
        for (int id = (c.factory - 1) * 10 + 1; id < c.floorId; ++id)
            LocalSave::SetInt(SaveKeys::FloorLevel(id, c.factory), 1);
        Start();
        fm().SetCurFactoryID(c.factory);
        // Lives for one pass of the loop, so its count starts at 0 for each case and its listeners
        // are gone before the next reset.
        Watch watch;
        cash().SetGold(1e30);
        ASSERT_TRUE(Floor(c.floorId).TryUnlock(false, false));
        EXPECT_EQ(watch.cameraMoves, 1);
        // 290 frames are about 4.83 s, just over the latest first arrival at 4.8 s and far short
        // of a full interval.
        Frames(60 * 5 - 10);  // 30 % of 16 s, and a little
        EXPECT_TRUE(watch.Arrived(c.floorId));
        // A floor built in a factory that is not shown leaves the camera where it is.
        fm().SetCurFactoryID(c.factory == 1 ? 2 : 1);
        ASSERT_TRUE(Floor(c.floorId + 1).TryUnlock(false, false));
        EXPECT_EQ(watch.cameraMoves, 1);
    }
}

TEST_F(FloorTest, UpgradeWithExactCashLeavesZero) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    Start();
    // Exactly the price at level 1, so the check for enough cash has to accept equality. The
    // second try then fails, since level 2 costs 240 and nothing is left.
    cash().SetGold(120);
    EXPECT_TRUE(Floor(1).TryUpgrade());
    EXPECT_EQ(cash().Gold(), 0);
    EXPECT_EQ(Floor(1).Level(), 2);
    EXPECT_FALSE(Floor(1).TryUpgrade());
    // The total income must already follow the new level without a frame being run: 136 / 16 = 8.5
    // a second.
    EXPECT_DOUBLE_EQ(fm().FactorysPerSecondIncome, 136.0 / 16);
}

}  // namespace
