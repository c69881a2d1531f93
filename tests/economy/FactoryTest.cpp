/*
 * Checks the factories as a whole: their coin piles, moving between factories and worlds, credit
 * for time away, and the two timed boosts. Tests write levels or piles into the save first, call
 * Start to load them, then drive the manager by direct calls, by messages on the bus or by running
 * frames. Results are read from the piles, the cash balance and the save. Where the order of
 * messages matters, a test calls Listen and compares the log.
 */
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

class FactoryTest : public EconomyTest {
public:
    void OnWorld(const WorldChangeArgs& a) { log.push_back("WorldChange " + std::to_string(a.startFactoryId)); }
    // The log takes the factory current at the moment of the message, so it also shows that the
    // switch was made before the message went out.
    void OnFactory(const NoArgs&) { log.push_back("FactoryChange " + std::to_string(fm().CurFactoryID())); }
    void OnBoost(const SpeedBoostOpenArgs& a) { log.push_back(a.open ? "boost on" : "boost off"); }
    void OnAuto(const AutoCollectOpenArgs& a) { log.push_back(a.open ? "auto on" : "auto off"); }
    // Called after Start, so that messages posted while loading stay out of the log.
    void Listen() {
        Send& bus = Send::Instance();
        listening_ += bus.Subscribe<SendType::WorldChange>(this, &FactoryTest::OnWorld);
        listening_ += bus.Subscribe<SendType::FactoryChange>(this, &FactoryTest::OnFactory);
        listening_ += bus.Subscribe<SendType::SpeedBoostOpen>(this, &FactoryTest::OnBoost);
        listening_ += bus.Subscribe<SendType::AutoCollectOpen>(this, &FactoryTest::OnAuto);
    }
    std::vector<std::string> log;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(FactoryTest, PileRoundsIsSavedOnSaveGameAndRestored) {
    LocalSave::SetString(SaveKeys::FactoryCoin(2), "12345");
    Start();
    FactoryInfo* f = fm().GetFacotryInfoFromID(1);
    EXPECT_EQ(f->Coin(), 0);
    EXPECT_EQ(fm().GetFacotryInfoFromID(2)->Coin(), 12345);
    // Each addition rounds the new total, so small amounts can vanish: 10.5 becomes 10, and 10 +
    // 0.4 becomes 10 again.
    f->AddCoin(10.5);
    EXPECT_EQ(f->Coin(), 10);  // halves to even
    f->AddCoin(0.4);
    EXPECT_EQ(f->Coin(), 10);
    EXPECT_FALSE(LocalSave::HasKey("Factory_FACTORY_COIN_KEY1"));  // only on save
    Send::Instance().SendMsg<SendType::SaveGame>();
    // The key is spelled out here instead of built by SaveKeys, so a change of the key's text,
    // which would orphan stored piles, fails the test.
    EXPECT_EQ(LocalSave::GetString("Factory_FACTORY_COIN_KEY1", ""), "10");

    // Drops the manager and loads again from the save, as a restart would. Factories are looked up
    // anew from here on, because f was handed out by the manager before the reset.
    FactoryMgr::ResetForTests();
    fm().Init(Bonuses::None());
    EXPECT_EQ(fm().GetFacotryInfoFromID(1)->Coin(), 10);
    fm().GetFacotryInfoFromID(1)->CollectCoin();
    EXPECT_EQ(cash().Gold(), 10);
    EXPECT_EQ(fm().GetFacotryInfoFromID(1)->Coin(), 0);
}

TEST_F(FactoryTest, FirstStartNavigationAndWorldChange) {
    Start();
    Listen();
    EXPECT_EQ(fm().CurWorldID(), 100);
    EXPECT_EQ(fm().CurFactoryID(), 1);
    EXPECT_FALSE(fm().HasIncome());
    // 0 means that there is no factory to go to in that direction.
    EXPECT_EQ(fm().GetNextFactoryID(true), 0);  // factory 1 is not open yet
    EXPECT_EQ(fm().GetNextFactoryID(false), 0);
    cash().SetGold(1e20);
    ASSERT_TRUE(Floor(1).TryUnlock(false, false));
    EXPECT_TRUE(fm().HasIncome());
    EXPECT_EQ(fm().GetNextFactoryID(true), 2);
    fm().SetCurFactoryID(2);
    EXPECT_EQ(fm().GetNextFactoryID(false), 1);
    EXPECT_FALSE(fm().IsShowNextWorld());
    EXPECT_TRUE(fm().IShowPortalworld());  // last factory of a world with a later world
    EXPECT_EQ(fm().GetPointCount(), 2);
    log.clear();
    fm().EnterNextWorld();
    // WorldChange goes out first, and by the time FactoryChange follows the current factory is
    // already 3.
    EXPECT_EQ(log, (std::vector<std::string>{"WorldChange 3", "FactoryChange 3"}));
    EXPECT_EQ(fm().CurWorldID(), 101);
    EXPECT_EQ(LocalSave::GetInt("CUR_WORLD_ID_KEY", 0), 101);
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY", 0), 3);
    EXPECT_FALSE(fm().IShowPortalworld());  // the last world
    // The first floor of a world's first factory is free once that world is the current one.
    EXPECT_EQ(Floor(21).GetUnlockCost(), 0);
    EXPECT_EQ(fm().GetWorldID(3), 101);
    EXPECT_EQ(fm().GetWorldID(1), 100);
}

// Nothing leads back from a later world, so entering one banks every pile outside it,
// also one an older version left behind at an earlier portal, and stores the empty piles.
TEST_F(FactoryTest, EnteringTheNextWorldBanksEveryPileLeftOutsideIt) {
    // A third world is needed because the test enters the next world twice, from 100 to 101 and
    // then to 102.
    AddWorld(102, 3, 4, 4);
    LocalSave::SetString(SaveKeys::FactoryCoin(1), "1000");
    LocalSave::SetString(SaveKeys::FactoryCoin(2), "25000");
    Start();
    fm().SetCurFactoryID(2);
    cash().SetGold(500);
    std::vector<double> earned;
    struct Earnings {
        std::vector<double>& out;
        void On(const MissionValueAddArgs& a) {
            if (a.type == MissionType::Earn) out.push_back(a.amount);
        }
    } listener{earned};
    Send::Subscription earnings = Send::Instance().Subscribe<SendType::MissionValueAdd>(&listener, &Earnings::On);
    // The return value is the amount banked, 1000 + 25000; the 500 already in cash is not part of
    // it.
    EXPECT_EQ(fm().EnterNextWorld(), 26000);
    EXPECT_EQ(cash().Gold(), 26500);
    // One message is posted per pile, in factory order, not one for the sum.
    EXPECT_EQ(earned, (std::vector<double>{1000, 25000}));  // banked coin is earned coin
    for (int id : {1, 2}) {
        EXPECT_EQ(fm().GetFacotryInfoFromID(id)->Coin(), 0) << id;
        EXPECT_EQ(LocalSave::GetString(SaveKeys::FactoryCoin(id), ""), "0") << id;
    }
    fm().GetFacotryInfoFromID(3)->SetCoin(700);
    // Puts coin back into a factory two worlds behind the one about to be entered, so the second
    // call has to reach further than the world being left: 700 + 40.
    fm().GetFacotryInfoFromID(1)->SetCoin(40);
    EXPECT_EQ(fm().EnterNextWorld(), 740);
    EXPECT_EQ(cash().Gold(), 27240);
    EXPECT_EQ(fm().CurWorldID(), 102);
}

// The worlds behind the player earn while away as well; with no way back to them that
// credit goes straight into cash, and the current world's piles keep theirs.
TEST_F(FactoryTest, TimeAwayPaysTheWorldsBehindIntoCash) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    LocalSave::SetInt(SaveKeys::FloorLevel(21, 3), 1);
    Start();
    fm().SetCurFactoryID(2);
    fm().EnterNextWorld();
    ASSERT_EQ(fm().CurWorldID(), 101);
    // Empties the cash so that what is found there later can be nothing but the credit for time
    // away.
    cash().SetGold(0);
    FactoryInfo* behind = fm().GetFacotryInfoFromID(1);
    FactoryInfo* here = fm().GetFacotryInfoFromID(3);
    ASSERT_GT(behind->FloorsPerSecondIncome(), 0);
    ASSERT_GT(here->FloorsPerSecondIncome(), 0);
    // Posted directly, without OfflineMgr, so neither its cap nor its clock plays a part. Floor 1
    // earns 5 a second, so the factory behind is owed about 5 * 200 * 0.1 = 100.
    Send::Instance().SendMsg<SendType::OfflineTimeGain>({200});
    EXPECT_EQ(behind->Coin(), 0);
    EXPECT_EQ(LocalSave::GetString(SaveKeys::FactoryCoin(1), ""), "0");
    EXPECT_GT(cash().Gold(), 0);
    // (the rate of 0.1 is a float)
    double behindCredit = behind->FloorsPerSecondIncome() * 200 * 0.1;
    double hereCredit = here->FloorsPerSecondIncome() * 200 * 0.1;
    EXPECT_NEAR(cash().Gold(), behindCredit, behindCredit * 1e-6);
    EXPECT_NEAR(here->Coin(), hereCredit, hereCredit * 1e-6);
}

TEST_F(FactoryTest, OnlyTheCurrentWorldProduces) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    LocalSave::SetInt(SaveKeys::FloorLevel(21, 3), 1);
    Start();
    // 40 s of frames outlast the longest wait for a customer plus the visit, 16 s and 15.4 s, so
    // factory 1 must have been paid at least once.
    Frames(60 * 40);
    EXPECT_GT(fm().GetFacotryInfoFromID(1)->Coin(), 0);
    EXPECT_EQ(fm().GetFacotryInfoFromID(3)->Coin(), 0);
}

TEST_F(FactoryTest, SpeedBoostAndAutoCollectRunOnFrameTimeAndEnd) {
    Start();  // nothing built: only the timers move coin
    Listen();
    Send::Instance().SendMsg<SendType::OpenBoost>();
    EXPECT_EQ(fm().GetBoostSpeedMul(), 3.0f);
    Frames(100, 1.f);
    // After 100 s there are 200 s left. The restart sets them back to 300, so 250 s later 50
    // remain; adding up would leave 250.
    Send::Instance().SendMsg<SendType::OpenBoost>();  // restarts, does not add up
    Frames(250, 1.f);
    EXPECT_TRUE(fm().BoostOpen);
    EXPECT_EQ(fm().GetBoostTime(), 50);
    Frames(50, 1.f);
    EXPECT_FALSE(fm().BoostOpen);
    EXPECT_EQ(log, (std::vector<std::string>{"boost on", "boost on", "boost off"}));

    log.clear();
    fm().GetCurrentFactory()->SetCoin(500);
    Send::Instance().SendMsg<SendType::OpenAutoCollect>();
    EXPECT_EQ(cash().Gold(), 500);  // collected at once
    fm().GetCurrentFactory()->SetCoin(7);
    Frames(1, 2.5f);  // a long frame collects once
    EXPECT_EQ(cash().Gold(), 507);
    Frames(600, 1.f);
    EXPECT_FALSE(fm().AutoCollect);
    EXPECT_EQ(log, (std::vector<std::string>{"auto on", "auto off"}));
}

TEST_F(FactoryTest, FactoryProgressQuestions) {
    SetFloor(2, 1, 5);
    Start();
    FactoryInfo* f = fm().GetCurrentFactory();
    EXPECT_FALSE(f->IsUnlock());
    // With true the answer is the highest floor already open, so nullptr while there is none. With
    // false it also counts the floor that is next or under construction.
    EXPECT_EQ(f->GetLastFloor(true), nullptr);
    EXPECT_EQ(f->GetLastFloor(false), &Floor(1));
    cash().SetGold(1e9);
    ASSERT_TRUE(Floor(1).TryUnlock(false, false));
    // The result is false although the price has been taken: it tells whether the floor is open
    // now, not whether the payment went through. Floor 1 was free, so 8000 is all that is gone.
    EXPECT_FALSE(Floor(2).TryUnlock(false, false));  // starts the five-minute countdown
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    EXPECT_EQ(cash().Gold(), 1e9 - 8000);
    EXPECT_EQ(f->GetLastFloor(false), &Floor(2));
    EXPECT_EQ(f->GetLastFloor(true), &Floor(1));
    EXPECT_TRUE(f->IsUnlock());
    EXPECT_FALSE(f->IsCompleted());
    f->UnlockAll();
    EXPECT_TRUE(f->IsCompleted());
}

}  // namespace
