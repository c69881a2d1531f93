// The scripted player in-process on the small design: it plays on after moving to the
// next factory, because every factory of the world is collected and can be bought in.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "economy/EconomyFixture.h"
#include "features/FeatureBonuses.h"
#include "features/GameStateMgr.h"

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

}  // namespace
