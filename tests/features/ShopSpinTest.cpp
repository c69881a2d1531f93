/*
 * Checks the shop and the prize wheel against the live purse, boosts and message bus. Tests add
 * their table rows first, then start the game, and set the income and balances by hand so that
 * each payout is a simple product. Shop items check their condition, take the price and hand over
 * the goods; the wheel draws a row by weight and pays its reward separately, when GetReward is
 * called.
 */
#include <gtest/gtest.h>

#include <map>

#include "ProgressionFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "sdk/RewardedAdStep.h"

namespace {

class ShopTest : public ProgressionTest {
public:
    ShopTest() {
        // These units shorten the amounts in the tips, as in 1.08M for 1,080,000. The hook
        // collects each tip text in shownTips in the order shown.
        ToolMgr::Instance().SetUnits({"K", "M", "B", "T", "aa"});
        VantoGames::SetShowTipHook([this](const std::string& text) { shownTips.push_back(text); });
    }
    void OnUnlocked(const UnLockItemSuccessArgs& a) { unlocked.push_back(a.state); }
    ShopItemInfo& Item(int id) { return *ShopMgr::Instance().GetItemInfo(id); }
    std::vector<std::string> shownTips;
    std::vector<ShopItemState> unlocked;
    engine::Subscriptions listening_;  // the test's own listeners, removed with it
};

TEST_F(ShopTest, ATimeWarpPaysItsSecondsOfIncomeForItsDiamonds) {
    AddShop(1, UnLockType::Diamond, ItemType::TimeWarp, 15, 7200, "2 Hours");
    StartGame();
    listening_ += Send::Instance().Subscribe<SendType::UnLockItemSuccess>(this, &ShopTest::OnUnlocked);
    // Set after the start, and no frame is played afterwards, so the payout is exactly 150 * 7200
    // = 1,080,000.
    fm().FactorysPerSecondIncome = 150;
    cash().SetDiamond(14);
    EXPECT_FALSE(Item(1).CanUnLock());
    cash().SetDiamond(15);  // exactly the price is enough
    ASSERT_TRUE(Item(1).CanUnLock());
    Item(1).UnLock();
    EXPECT_EQ(cash().Diamond(), 0);
    EXPECT_EQ(cash().Gold(), 1'080'000);
    EXPECT_EQ(shownTips, std::vector<std::string>{"Get 1.08M Cash!"});
    EXPECT_EQ(unlocked, std::vector<ShopItemState>{ShopItemState::Lock});  // still for sale
    EXPECT_EQ(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp).size(), 1u);
    EXPECT_TRUE(ShopMgr::Instance().GetTypeList(ItemType::Boost).empty());
}

TEST_F(ShopTest, ABoughtBoostStartsAtOnceAndAMissingBoostCostsNothing) {
    AddShop(101, UnLockType::Diamond, ItemType::Boost, 5, 1, "1 min x2");
    AddShop(102, UnLockType::Diamond, ItemType::Boost, 5, 77, "no such boost");
    StartGame();
    cash().SetDiamond(12);
    Item(101).UnLock();
    EXPECT_EQ(cash().Diamond(), 7);
    EXPECT_TRUE(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->inUse);
    // The bought boost goes straight into use and is not stored in the backpack.
    EXPECT_EQ(BoostMgr::Instance().GetInfo(1)->BoostBackpack(), 0);
    EXPECT_EQ(shownTips, std::vector<std::string>{"Get 1 min x2 Boost!"});

    engine::LogCapture log;
    // The 7 diamonds left would cover the price of 5, so it is the missing boost that stops the
    // purchase. The balance and the number of tips must both stay as they were.
    Item(102).UnLock();
    EXPECT_EQ(cash().Diamond(), 7);
    EXPECT_TRUE(log.Contains("BoostInfo is null!"));
    EXPECT_EQ(shownTips.size(), 1u);
}

TEST_F(ShopTest, UnlockConditionsByType) {
    AddShop(1, UnLockType::Gold, ItemType::TimeWarp, 500, 60, "Over {0}");
    AddShop(2, UnLockType::Task, ItemType::TimeWarp, 7, 60, "Task {0}");
    AddShop(3, UnLockType::AD, ItemType::TimeWarp, 0, 60, "Ad");
    AddShop(4, UnLockType::None, ItemType::TimeWarp, 0, 60, "Free");
    StartGame();
    cash().SetGold(499);
    EXPECT_FALSE(Item(1).CanUnLock());
    // The amount is red below the threshold and green from exactly 500 on.
    EXPECT_EQ(Item(1).GetProgress(), "<color=#FF0000>499</color>/500");
    cash().SetGold(500);
    EXPECT_TRUE(Item(1).CanUnLock());
    EXPECT_EQ(Item(1).GetDesc(), "Over 500");
    EXPECT_EQ(Item(1).GetProgress(), "<color=#00FF00>500</color>/500");
    Item(1).UnLock();  // income 0: the warp pays nothing, and the threshold costs nothing
    EXPECT_EQ(cash().Gold(), 500);
    EXPECT_TRUE(Item(4).CanUnLock());
    EXPECT_EQ(Item(4).GetDesc(), "Free");

    engine::LogCapture log;
    EXPECT_FALSE(Item(2).CanUnLock());  // tasks are never started
    EXPECT_TRUE(log.Contains("taskinfo is null:7"));
    EXPECT_FALSE(Item(3).CanUnLock());
    EXPECT_TRUE(log.Contains("not define type:AD"));

    // Asked for on the bus: refused with the reason logged.
    ShopMgr::Instance().TryUnLockItem(42);
    EXPECT_TRUE(log.Contains("iteminfo is null:42"));
    // The same request as a direct call, sent as a message: item 2 exists, but its condition
    // fails.
    Send::Instance().SendMsg<SendType::TryUnLockItem>({2});
    EXPECT_TRUE(log.Contains("Condition is Fail:2"));
    EXPECT_EQ(Item(2).TryUnLockItem(), UnLockItemResult::Fail);
    EXPECT_FALSE(ShopMgr::Instance().HasNewItem());
}

class SpinTest : public ProgressionTest {};

TEST_F(SpinTest, DrawsFollowTheWeights) {
    AddSpin(1, RewardType::Coin, 600, 50);
    AddSpin(2, RewardType::Diamond, 5, 30);
    AddSpin(3, RewardType::Coin, 3600, 20);
    StartGame();
    // Seeded after the start, so random numbers used while starting cannot shift the sequence.
    Random::Seed(1);
    const int draws = 20000;
    std::map<int, int> seen;
    // Counts the draws by row index. The weights add up to 100, so 50, 30 and 20 are the expected
    // shares in percent.
    for (int i = 0; i < draws; ++i) ++seen[SpinMgr::Instance().GetSpinIndex()];
    ASSERT_EQ(seen.size(), 3u);
    // Three standard deviations of a share over 20000 draws are below 0.011.
    EXPECT_NEAR(seen[1] / double(draws), 0.5, 0.015);
    EXPECT_NEAR(seen[2] / double(draws), 0.3, 0.015);
    EXPECT_NEAR(seen[3] / double(draws), 0.2, 0.015);
}

TEST_F(SpinTest, ARunningSumReachingTheDrawPicksItsRow) {
    // Small weights make the outcome certain. With {0, 1} the first sum is 0, short of the draw 1,
    // and the second reaches it, so row 2 is picked. Without rows the index is 0.
    struct Case {
        std::vector<int> weights;
        int index;
    } cases[] = {
        {{1, 0}, 1},     // the draw 1 is reached by the first row's sum
        {{0, 1}, 2},
        {{0, 0, 0}, 3},  // the weights fall short: the last row
        {{}, 0},
    };
    for (const auto& c : cases) {
        RefSpin::cacheMap.Clear();
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            AddSpin(static_cast<int>(i) + 1, RewardType::Diamond, 1, c.weights[i]);
        // Init is run again for each case because the rows have just been replaced.
        SpinMgr::Instance().Init();
        EXPECT_EQ(SpinMgr::Instance().GetSpinIndex(), c.index) << c.weights.size();
    }
}

TEST_F(SpinTest, PrizesArePaidAtTheIncomeOfTheMomentTheWheelStops) {
    AddSpin(1, RewardType::Coin, 60, 1);
    AddSpin(2, RewardType::Diamond, 20, 1);
    StartGame();
    SpinMgr& spin = SpinMgr::Instance();
    fm().FactorysPerSecondIncome = 10;
    // The value is worked out when asked: 60 seconds at 10 a second is 600, and at 20 a second the
    // same row pays 1200. The diamond prize is a flat 20 whatever the income.
    EXPECT_EQ(spin.GetSpinInfo(1)->GetRewardValue(), 600);  // what the wheel shows
    fm().FactorysPerSecondIncome = 20;
    spin.GetSpinInfo(1)->GetReward();
    EXPECT_EQ(cash().Gold(), 1200);
    spin.GetSpinInfo(2)->GetReward();
    EXPECT_EQ(cash().Diamond(), 20);
    EXPECT_EQ(spin.GetSpinInfo(9), nullptr);
}

}  // namespace
