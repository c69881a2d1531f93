// The scripted player in-process on the small design: it plays on after moving to the
// next factory, because every factory of the world is collected and can be bought in.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "economy/EconomyFixture.h"
#include "features/FeatureBonuses.h"
#include "features/GameStateMgr.h"
#include "features/ProgressionFixture.h"

namespace {

class AutoplayTest : public EconomyTest {
public:
    void Play(AutoplayPlayer& player, int seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            engine::Time::BeginFrame(1.f / 60);
            fm().Update(engine::Time::DeltaTime());
            player.Update();
        }
    }
    static AutoplayConfig Greedy() {
        std::string error;
        return *AutoplayConfig::Parse("greedy:prestige=0,missions=0,achievements=0", error);
    }
};

TEST_F(AutoplayTest, AfterMovingOnTheEarlierFactoriesAreStillCollectedAndBoughtIn) {
    // Factory 1 complete at level 1, the player already at factory 2 with its first floor.
    for (int floor = 1; floor <= 10; ++floor) LocalSave::SetInt(SaveKeys::FloorLevel(floor, 1), 1);
    LocalSave::SetInt(SaveKeys::FloorLevel(11, 2), 1);
    LocalSave::SetInt(SaveKeys::CurrentFactoryId, 2);
    LocalSave::SetString(SaveKeys::FactoryCoin(1), "1000000");
    Start(FeatureBonuses::Game());
    BattleMgr::Instance().state = BattleState::Game;
    AutoplayPlayer player(Greedy());
    Play(player, 3);
    EXPECT_EQ(fm().GetFacotryInfoFromID(1)->Coin(), 0) << "the first factory's pile was collected";
    EXPECT_GT(player.Purchases(), 0);
    EXPECT_GT(Floor(1).Level(), 1) << "the cheapest level was in the first factory";
    EXPECT_EQ(fm().CurFactoryID(), 2);
}

TEST_F(AutoplayTest, TheNextFactorysFirstFloorIsBoughtOnceItsArrowShows) {
    // Nothing left to buy in factory 1; the cash is the price of factory 2's first floor.
    for (int floor = 1; floor <= 10; ++floor) LocalSave::SetInt(SaveKeys::FloorLevel(floor, 1), 25);
    LocalSave::SetString(SaveKeys::Gold, "8000000000000");
    Start(FeatureBonuses::Game());
    BattleMgr::Instance().state = BattleState::Game;
    AutoplayPlayer player(Greedy());
    EXPECT_EQ(Floor(11).GetUnlockCost(), 8e12);
    Play(player, 2);
    EXPECT_GE(Floor(11).Level(), 1);
    EXPECT_EQ(fm().CurFactoryID(), 2);  // went there to build it
}

class AutoplayDiamondsTest : public ProgressionTest {};

TEST_F(AutoplayDiamondsTest, TheDiamondPolicySavesForEachTimeWarpInTurnThenBuysTheBiggestItCan) {
    AddShop(1, UnLockType::Diamond, ItemType::TimeWarp, 120, 86400, "1 Day");
    AddShop(2, UnLockType::Diamond, ItemType::TimeWarp, 300, 259200, "3 Days");
    AddShop(3, UnLockType::Diamond, ItemType::TimeWarp, 600, 604800, "7 Days");
    StartGame();
    BattleMgr::Instance().state = BattleState::Game;
    std::string error;
    AutoplayPlayer player(*AutoplayConfig::Parse("greedy:prestige=0,missions=0,achievements=0,diamonds=1", error));
    cash().SetDiamond(1000);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(1.f / 60);
            player.Update();
        }
    };
    frames(3 * 60);
    // 1000 pays the 1 Day and the 3 Days; the 7 Days waits until 600 are there.
    EXPECT_EQ(player.Tally().timeWarps, (std::map<int, int>{{1, 1}, {2, 1}}));
    EXPECT_EQ(cash().Diamond(), 580);
    EXPECT_EQ(player.Tally().diamondsSpent, 420);
    cash().AddDiamond(1020);  // 1600: the 7 Days, then the biggest it can afford again
    frames(2 * 60);
    EXPECT_EQ(player.Tally().timeWarps, (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}}));
    EXPECT_EQ(cash().Diamond(), 400);
    EXPECT_EQ(player.Tally().diamondsEarned, 1020);
}

}  // namespace
