/*
 * Runs the player's commands against a small simulated game and checks both the CommandResult they
 * return and the money, levels and states they leave behind. Table rows and countdowns are set
 * before StartGame; floors, balances and piles are then moved by hand to just the point where a
 * command must refuse or succeed. Offline earnings, gifts, the chest, the flying bonus and the
 * spin share one course: NoOffer before anything is opened, Done for the first taking and
 * AlreadyTaken afterwards. Many tests therefore read a balance before the call and compare it
 * again after the repeated one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ProgressionFixture.h"
#include "features/Commands.h"

namespace {

using commands::CommandResult;

class CommandsTest : public ProgressionTest {
public:
    // The lookup is dereferenced unchecked, so the id must be one of a factory that exists once
    // the game has started.
    FactoryInfo& Factory(int id) { return *fm().GetFacotryInfoFromID(id); }
    // Floor 1 built and levelled to the top, so that it earns and can be prestiged.
    void TopFloorOne() {
        Build(1);
        Floor(1).SetLevel(FactoryInfo::MAX_FLOOR_LEVEL);
        // The refreshes go from the inside out: the floor, then its factory, then the total over
        // all factories. Offers are reckoned from that total, so it must be current before a test
        // opens one.
        Floor(1).RefreshData();
        Factory(1).RefreshSecondIncome();
        fm().RefreshTotalPerSecondIncome();
    }
    void OnBoost(const NoArgs&) { ++boostsAsked; }
    int boostsAsked = 0;
    // Takes a zero-based position in the list, not the gift's table index: Gift(0) is the row
    // added with index 1. A position past the end throws through at(), but the cast itself is
    // unchecked.
    TipGiftInfo* Gift(int i) { return static_cast<TipGiftInfo*>(TipMgr::Instance().tipGift.infoList.at(i).get()); }
};

// Comparing names makes a failure print words such as NotReady instead of bare numbers. A macro
// keeps the reported line at the caller, and each argument is evaluated once, which matters
// because the commands change the game.
#define EXPECT_RESULT(call, expected) EXPECT_EQ(EnumName(call), EnumName(expected))

TEST_F(CommandsTest, BuildingAndLevellingAFloorPayOrSayWhyNot) {
    SetFloor(3, 1, 10);  // a ten-minute countdown
    StartGame();
    EXPECT_RESULT(commands::BuildFloor(nullptr), CommandResult::NoOffer);
    EXPECT_RESULT(commands::LevelFloor(&Floor(1)), CommandResult::Locked);  // not built yet
    EXPECT_RESULT(commands::BuildFloor(&Floor(1)), CommandResult::Done);   // the first floor is free
    EXPECT_EQ(Floor(1).Level(), 1);
    // A floor that already stands answers AtMax, not Done, so building twice cannot raise its
    // level.
    EXPECT_RESULT(commands::BuildFloor(&Floor(1)), CommandResult::AtMax);

    EXPECT_RESULT(commands::BuildFloor(&Floor(2)), CommandResult::NotEnoughCash);
    EXPECT_EQ(Floor(2).Level(), 0);
    // Exactly the price must be enough, and it must leave a balance of zero.
    cash().SetGold(Floor(2).GetUnlockCost());
    EXPECT_RESULT(commands::BuildFloor(&Floor(2)), CommandResult::Done);
    EXPECT_EQ(Floor(2).Level(), 1);
    EXPECT_EQ(cash().Gold(), 0);

    EXPECT_RESULT(commands::LevelFloor(&Floor(2)), CommandResult::NotEnoughCash);
    // Read before the purchase, because the cost belongs to the current level. The 5 on top must
    // be all that remains: price + 5 - price.
    const double price = Floor(2).GetUpgradeCost();
    cash().SetGold(price + 5);
    EXPECT_RESULT(commands::LevelFloor(&Floor(2)), CommandResult::Done);
    EXPECT_EQ(Floor(2).Level(), 2);
    EXPECT_EQ(cash().Gold(), 5);
    Floor(2).SetLevel(FactoryInfo::MAX_FLOOR_LEVEL);
    // Plenty of cash, so the refusal can only come from the level; the same cash pays for floor 3
    // below.
    cash().SetGold(1e30);
    EXPECT_RESULT(commands::LevelFloor(&Floor(2)), CommandResult::AtMax);

    // Paying for floor 3 starts its countdown; asking again while it runs must not open
    // the floor for nothing (the countdown is skipped only by diamonds or an ad).
    EXPECT_RESULT(commands::BuildFloor(&Floor(3)), CommandResult::Done);
    // An assertion that ends the test here, since the checks below mean nothing unless the
    // countdown is running.
    ASSERT_EQ(Floor(3).State, FloorState::WaitCutDown);
    const double left = cash().Gold();
    EXPECT_RESULT(commands::BuildFloor(&Floor(3)), CommandResult::NotReady);
    EXPECT_EQ(Floor(3).State, FloorState::WaitCutDown);
    EXPECT_EQ(Floor(3).Level(), 0);
    EXPECT_EQ(cash().Gold(), left);
}

TEST_F(CommandsTest, ACountdownIsSkippedWithItsDiamondsOrAnAdAndOnlyWhileItRuns) {
    SetFloor(2, 1, 10);
    SetFloor(3, 1, 10);
    StartGame();
    Build(1);
    // Floor 2 has not been paid for, so there is no countdown to skip yet.
    EXPECT_RESULT(commands::SkipCountdown(&Floor(2), UnLockType::Diamond), CommandResult::NotReady);
    // Covers both floors at once, so that two countdowns run side by side: one is skipped with
    // diamonds, the other with an ad.
    cash().SetGold(Floor(2).GetUnlockCost() + Floor(3).GetUnlockCost());
    EXPECT_RESULT(commands::BuildFloor(&Floor(2)), CommandResult::Done);
    EXPECT_RESULT(commands::BuildFloor(&Floor(3)), CommandResult::Done);
    const double price = Floor(2).GetSkipUnlockTimeCost();
    // One diamond short must change neither the countdown nor the balance; the exact price then
    // ends the countdown and leaves zero.
    cash().SetDiamond(price - 1);
    EXPECT_RESULT(commands::SkipCountdown(&Floor(2), UnLockType::Diamond), CommandResult::NotEnoughDiamonds);
    EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
    EXPECT_EQ(cash().Diamond(), price - 1);
    cash().SetDiamond(price);
    EXPECT_RESULT(commands::SkipCountdown(&Floor(2), UnLockType::Diamond), CommandResult::Done);
    EXPECT_EQ(cash().Diamond(), 0);
    EXPECT_NE(Floor(2).State, FloorState::WaitCutDown);

    // The balance is already zero here, so success shows that the ad path asks for no diamonds.
    EXPECT_RESULT(commands::SkipCountdown(&Floor(3), UnLockType::AD), CommandResult::Done);  // the ad's reward
    EXPECT_NE(Floor(3).State, FloorState::WaitCutDown);
    EXPECT_EQ(cash().Diamond(), 0);
    EXPECT_RESULT(commands::SkipCountdown(nullptr, UnLockType::AD), CommandResult::NoOffer);
}

TEST_F(CommandsTest, CollectingPrestigingAndMovingBetweenFactoriesAndWorlds) {
    StartGame();
    EXPECT_RESULT(commands::CollectFactory(&Factory(1)), CommandResult::NoOffer);  // an empty pile
    TopFloorOne();
    Play(60);
    // Read before collecting, because the command empties the pile; the same sum must turn up in
    // the cash.
    const double pile = Factory(1).Coin();
    ASSERT_GT(pile, 0);
    const double before = cash().Gold();
    EXPECT_RESULT(commands::CollectFactory(&Factory(1)), CommandResult::Done);
    EXPECT_EQ(cash().Gold(), before + pile);
    EXPECT_EQ(Factory(1).Coin(), 0);

    // Floor 1 of a factory takes one prestige; below the top level it takes none.
    Build(11);
    // Floor 11 is the first floor of factory 2 and has only just been built, so it is far below
    // the top level.
    EXPECT_RESULT(commands::PrestigeFloor(&Floor(11)), CommandResult::NotReady);
    EXPECT_RESULT(commands::PrestigeFloor(&Floor(1)), CommandResult::Done);
    EXPECT_EQ(Floor(1).PrestigeLv(), 1);
    EXPECT_EQ(Floor(1).Level(), 1);
    // Prestige put the floor back to level 1. Without raising it again the next call would meet
    // the level rule and answer NotReady, not the AtMax that marks the limit on prestiges.
    Floor(1).SetLevel(FactoryInfo::MAX_FLOOR_LEVEL);
    EXPECT_RESULT(commands::PrestigeFloor(&Floor(1)), CommandResult::AtMax);
    EXPECT_EQ(Floor(1).PrestigeLv(), 1);

    // An unknown factory id is refused and the current factory stays selected.
    EXPECT_RESULT(commands::GoToFactory(99), CommandResult::NoOffer);
    EXPECT_EQ(fm().CurFactoryID(), 1);
    EXPECT_RESULT(commands::GoToFactory(2), CommandResult::Done);
    EXPECT_EQ(fm().CurFactoryID(), 2);

    // The coin left in world 100 goes to the cash on the way to world 101, the last one.
    Play(30);
    // Both factories count, not only the one on view. The sum is taken right before the move, with
    // no frame between in which more could be earned.
    const double left = Factory(1).Coin() + Factory(2).Coin();
    ASSERT_GT(left, 0);
    // Starts at a value no payout can have, so the check below also proves that the command filled
    // it in.
    double banked = -1;
    const double cashBefore = cash().Gold();
    EXPECT_RESULT(commands::EnterNextWorld(&banked), CommandResult::Done);
    EXPECT_EQ(fm().CurWorldID(), 101);
    EXPECT_EQ(banked, left);
    EXPECT_EQ(cash().Gold(), cashBefore + left);
    EXPECT_RESULT(commands::EnterNextWorld(), CommandResult::Locked);
    EXPECT_EQ(fm().CurWorldID(), 101);
}

// The welcome-back offer pays once, whichever way it is taken; an ad's reward that comes
// after it was taken pays nothing.
TEST_F(CommandsTest, TheOfflineOfferPaysOnceAtItsMultiple) {
    // Each row gives the diamonds held, the multiple paid and the diamonds left. In the last row
    // 60 are held and 50 are charged, which leaves 10 and pays three times the sum.
    struct Case {
        const char* name;
        commands::OfflineChoice choice;
        double diamonds;
        int mul;
        double diamondsAfter;
    } const cases[] = {
        {"collect", commands::OfflineChoice::Collect, 0, 1, 0},
        {"ad", commands::OfflineChoice::Ad, 0, 2, 0},
        {"diamonds", commands::OfflineChoice::Diamonds, 60, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each choice needs a fresh world, as an offer taken in the previous round would answer
        // AlreadyTaken where NoOffer is expected.
        ResetWorld();
        StartGame();
        EXPECT_EQ(commands::OpenOfflineOffer(300), 0);  // nothing earns: nothing on offer
        EXPECT_RESULT(commands::TakeOfflineOffer(c.choice), CommandResult::NoOffer);
        TopFloorOne();
        const double income = fm().FactorysPerSecondIncome;
        ASSERT_GT(income, 0);
        EXPECT_EQ(commands::OpenOfflineOffer(300), income * 300);
        cash().SetDiamond(c.diamonds);
        const double before = cash().Gold();
        EXPECT_RESULT(commands::TakeOfflineOffer(c.choice), CommandResult::Done);
        // Cash holds whole amounts, so the expected sum is rounded once, after the multiple is
        // applied.
        EXPECT_EQ(cash().Gold(), std::nearbyint(before + income * 300 * c.mul));
        EXPECT_EQ(cash().Diamond(), c.diamondsAfter);
        // Every choice is tried again, whichever one was taken first. At most 10 diamonds are
        // left, yet Diamonds answers AlreadyTaken and not NotEnoughDiamonds, so the taken state
        // outranks the price.
        for (auto again : {commands::OfflineChoice::Ad, commands::OfflineChoice::Collect, commands::OfflineChoice::Diamonds})
            EXPECT_RESULT(commands::TakeOfflineOffer(again), CommandResult::AlreadyTaken);
        EXPECT_EQ(cash().Gold(), std::nearbyint(before + income * 300 * c.mul));
        EXPECT_EQ(cash().Diamond(), c.diamondsAfter);
    }
}

TEST_F(CommandsTest, TheOfflineOfferForDiamondsWantsFiftyAndStaysOpenWithoutThem) {
    StartGame();
    TopFloorOne();
    commands::OpenOfflineOffer(100);
    cash().SetDiamond(49);
    const double before = cash().Gold();
    EXPECT_RESULT(commands::TakeOfflineOffer(commands::OfflineChoice::Diamonds), CommandResult::NotEnoughDiamonds);
    EXPECT_EQ(commands::TipOf(CommandResult::NotEnoughDiamonds), "Not much diamonds");
    EXPECT_EQ(cash().Diamond(), 49);
    EXPECT_EQ(cash().Gold(), before);
    // A refusal for lack of diamonds must not use up the offer; the plain collect after it still
    // succeeds.
    EXPECT_TRUE(commands::OfflineOfferOpen());
    EXPECT_RESULT(commands::TakeOfflineOffer(commands::OfflineChoice::Collect), CommandResult::Done);
}

TEST_F(CommandsTest, AGiftAndAChestPayTheSumFixedWhenOfferedAndOnlyOnce) {
    AddGift(1, TipGiftType::Cash);
    AddGift(2, TipGiftType::GoldProduct);
    StartGame();
    TopFloorOne();
    EXPECT_RESULT(commands::TakeGift(commands::GiftChoice::Plain), CommandResult::NoOffer);
    // Offering no gift is allowed and is worth nothing.
    EXPECT_EQ(commands::OfferGift(nullptr), 0);

    TipGiftInfo* gift = Gift(0);
    const double sum = commands::OfferGift(gift);
    const double income = fm().FactorysPerSecondIncome;
    // The sum is drawn between 10 and 29 seconds of income, times 0.3: with an income of 100 that
    // is 300 to 870. The outer factors leave a tenth of a percent for rounding.
    EXPECT_GE(sum, income * 10 * 0.3f * 0.999);
    EXPECT_LE(sum, income * 29 * 0.3f * 1.001);
    Play(5);  // the income moves on; the offer does not
    double before = cash().Gold();
    EXPECT_RESULT(commands::TakeGift(commands::GiftChoice::Ad), CommandResult::Done);
    EXPECT_EQ(cash().Gold(), std::nearbyint(before + sum * commands::GIFT_AD_MUL));
    EXPECT_RESULT(commands::TakeGift(commands::GiftChoice::Plain), CommandResult::AlreadyTaken);

    // Marks the gift as handed out by hand, so that dismissing it has something to undo.
    gift->canUse = false;
    EXPECT_RESULT(commands::DismissTip(gift), CommandResult::Done);
    EXPECT_TRUE(gift->canUse);  // back to its group

    TipGiftInfo* chest = Gift(1);
    const double price = commands::OfferChest(chest);
    // A chest is worth at least ten seconds of income times 3, so 3000 at an income of 100. Only
    // the lower end is checked.
    EXPECT_GE(price, income * 10 * 3 * 0.999);
    before = cash().Gold();
    EXPECT_RESULT(commands::SellChest(), CommandResult::Done);
    EXPECT_EQ(cash().Gold(), std::nearbyint(before + price));
    EXPECT_RESULT(commands::SellChest(), CommandResult::AlreadyTaken);
    EXPECT_EQ(cash().Gold(), std::nearbyint(before + price));
}

TEST_F(CommandsTest, TheFlyingBonusPaysItsCashOrStartsItsBoostOnce) {
    StartGame();
    TopFloorOne();
    EXPECT_RESULT(commands::TakeFlyReward(), CommandResult::NoOffer);

    // With the boost and auto-collect running, only free cash is left to offer.
    Send::Instance().SendMsg<SendType::OpenBoost>();
    Send::Instance().SendMsg<SendType::OpenAutoCollect>();
    // A single Coin could also come up while other kinds were still among the choices, so the pick
    // is repeated.
    for (int i = 0; i < 5; ++i) {
        commands::FlyOffer offer = commands::ChooseFlyReward();
        EXPECT_EQ(offer.type, FlyRewardType::Coin);
        // Five minutes of income times the free-cash factor. Both sides read the same current
        // income, boost included, so they can be compared exactly.
        EXPECT_EQ(offer.cash, fm().FactorysPerSecondIncome * 300 * fm().FreeCashMul());
    }

    // Opens an offer with a fixed sum, so the payout does not depend on what would be picked.
    commands::OpenFlyOffer({FlyRewardType::Coin, 4000});
    double before = cash().Gold();
    EXPECT_RESULT(commands::TakeFlyReward(), CommandResult::Done);
    EXPECT_EQ(cash().Gold(), before + 4000);
    EXPECT_RESULT(commands::TakeFlyReward(), CommandResult::AlreadyTaken);
    EXPECT_EQ(cash().Gold(), before + 4000);

    // The boost started above would make the BoostOpen check below pass by itself; a new world
    // starts without it.
    ResetWorld();
    StartGame();
    // Subscribed only now, so the OpenBoost sent earlier in this test is not counted. The count of
    // 1 below then shows that the second taking sent no message.
    auto token = Send::Instance().Subscribe<SendType::OpenBoost>(this, &CommandsTest::OnBoost);
    commands::OpenFlyOffer({FlyRewardType::Boost, 0});
    before = cash().Gold();
    EXPECT_RESULT(commands::TakeFlyReward(), CommandResult::Done);
    EXPECT_RESULT(commands::TakeFlyReward(), CommandResult::AlreadyTaken);
    EXPECT_EQ(boostsAsked, 1);
    EXPECT_TRUE(fm().BoostOpen);
    EXPECT_EQ(cash().Gold(), before);
}

TEST_F(CommandsTest, ResearchAndCEOsRefuseWhatIsLockedUnaffordableOrAtTheTop) {
    StartGame();
    EXPECT_RESULT(commands::BuyResearch(nullptr), CommandResult::NoOffer);
    EXPECT_RESULT(commands::BuyResearch(&Research(3)), CommandResult::Locked);  // world 101's
    EXPECT_RESULT(commands::BuyResearch(&Research(1)), CommandResult::NotEnoughCash);
    EXPECT_RESULT(commands::BuyResearch(&Research(4)), CommandResult::NotEnoughDiamonds);  // epic
    const double cost = Research(1).GetCost();
    // Costs can be fractional while cash is whole, so the balance is rounded up to afford it. A
    // cost of 100.4 needs 101, and the 0.6 left over is stored as 1.
    cash().SetGold(std::ceil(cost));
    EXPECT_RESULT(commands::BuyResearch(&Research(1)), CommandResult::Done);
    EXPECT_EQ(Research(1).Lv(), 1);
    EXPECT_EQ(cash().Gold(), std::nearbyint(std::ceil(cost) - cost));
    cash().SetDiamond(Research(4).GetCost());
    EXPECT_RESULT(commands::BuyResearch(&Research(4)), CommandResult::Done);
    EXPECT_EQ(cash().Diamond(), 0);
    EXPECT_RESULT(commands::FreeResearch(&Research(1)), CommandResult::Done);  // an ad's reward costs nothing
    EXPECT_EQ(Research(1).Lv(), 2);
    // 10 is the maximum the fixture gives each research row. With cash in plenty, only that limit
    // can refuse, for the paid and the free way alike.
    Research(1).SetLv(10);
    cash().SetGold(1e30);
    EXPECT_RESULT(commands::BuyResearch(&Research(1)), CommandResult::AtMax);
    EXPECT_RESULT(commands::FreeResearch(&Research(1)), CommandResult::AtMax);
    EXPECT_EQ(Research(1).Lv(), 10);

    EXPECT_RESULT(commands::LevelCEO(&Ceo(1)), CommandResult::Locked);  // not hired
    CEOInfo* hired = nullptr;
    EXPECT_RESULT(commands::HireCEO(&hired), CommandResult::Done);  // the first hire is free
    ASSERT_NE(hired, nullptr);
    EXPECT_EQ(hired->Lv(), 1);
    // The diamonds went to the epic research, so the second hire and the level-up both fail on
    // price.
    EXPECT_RESULT(commands::HireCEO(), CommandResult::NotEnoughDiamonds);
    EXPECT_RESULT(commands::LevelCEO(hired), CommandResult::NotEnoughDiamonds);
    cash().SetDiamond(1000);
    EXPECT_RESULT(commands::LevelCEO(hired), CommandResult::Done);
    EXPECT_EQ(hired->Lv(), 2);
    // Hires until the first refusal. The check after it must find AtMax, which tells running out
    // of CEOs from running out of diamonds.
    while (commands::Ok(commands::HireCEO())) {
    }
    EXPECT_RESULT(commands::HireCEO(), CommandResult::AtMax);  // every CEO hired
    hired->SetLv(5);
    // At the top level the command must refuse before it charges, so the diamonds are compared as
    // well.
    const double diamonds = cash().Diamond();
    EXPECT_RESULT(commands::LevelCEO(hired), CommandResult::AtMax);
    EXPECT_EQ(hired->Lv(), 5);
    EXPECT_EQ(cash().Diamond(), diamonds);
}

TEST_F(CommandsTest, ShopItemsSayWhatTheyLack) {
    // The fourth argument is the price: 15 diamonds held later, less 10, leave 5. The Task item is
    // bought with neither currency and so answers NotReady.
    AddShop(1, UnLockType::Diamond, ItemType::TimeWarp, 10, 60, "1 h");
    AddShop(2, UnLockType::Gold, ItemType::Boost, 1000, 1, "x2");
    AddShop(3, UnLockType::Task, ItemType::Boost, 99, 1, "x2");
    StartGame();
    TopFloorOne();
    ShopMgr& shop = ShopMgr::Instance();
    EXPECT_RESULT(commands::BuyShopItem(nullptr), CommandResult::NoOffer);
    EXPECT_RESULT(commands::BuyShopItem(shop.GetItemInfo(1)), CommandResult::NotEnoughDiamonds);
    EXPECT_RESULT(commands::BuyShopItem(shop.GetItemInfo(2)), CommandResult::NotEnoughCash);
    EXPECT_RESULT(commands::BuyShopItem(shop.GetItemInfo(3)), CommandResult::NotReady);
    cash().SetDiamond(15);
    // Read before buying, as the warp's worth hangs on the income; floor 1 was raised to the top
    // so that it is worth something.
    const double warp = shop.GetItemInfo(1)->TimeWarpCash();
    const double before = cash().Gold();
    EXPECT_RESULT(commands::BuyShopItem(shop.GetItemInfo(1)), CommandResult::Done);
    EXPECT_EQ(cash().Diamond(), 5);
    EXPECT_EQ(cash().Gold(), std::nearbyint(before + warp));
}

TEST_F(CommandsTest, ASpinPaysTheDrawnPrizeOnce) {
    // With a single row the draw is certain, so index 1 and 7 diamonds can be expected exactly.
    AddSpin(1, RewardType::Diamond, 7, 1);
    StartGame();
    EXPECT_RESULT(commands::CollectSpinPrize(), CommandResult::NoOffer);
    // Starts at a value that is no row's index, so the 1 below must have been written by the spin.
    int index = 0;
    EXPECT_RESULT(commands::Spin(&index), CommandResult::Done);
    EXPECT_EQ(index, 1);
    SpinInfo* prize = nullptr;
    EXPECT_RESULT(commands::CollectSpinPrize(&prize), CommandResult::Done);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(cash().Diamond(), 7);
    EXPECT_RESULT(commands::CollectSpinPrize(), CommandResult::AlreadyTaken);
    EXPECT_EQ(cash().Diamond(), 7);
}

TEST_F(CommandsTest, MissionsAndAchievementsAreCollectedOnceTheirGoalIsReached) {
    // The goal is 2 factories and the reward 9 diamonds. Building floors 1 and 11 opens one floor
    // in each of two factories and so meets it.
    AddMission(1, MissionType::UnlockFactory, 0, 2, 9);
    AddAchievement(1, 100, 0, 3, 1.f, 2.f);
    StartGame();
    MissionInfo& slot = Slot(0);
    EXPECT_RESULT(commands::CollectMission(&slot), CommandResult::NotReady);
    EXPECT_RESULT(commands::CollectMission(nullptr), CommandResult::NoOffer);
    Build(1);
    Build(11);
    const double diamonds = cash().Diamond();
    EXPECT_RESULT(commands::CollectMission(&slot), CommandResult::Done);
    EXPECT_EQ(cash().Diamond(), diamonds + 9);

    AchievementData& row = *AchievementMgr::Instance().GetInfo(100)->DataList().front();
    EXPECT_RESULT(commands::CollectAchievement(&row), CommandResult::NotReady);
    // Each message adds one towards the row's goal of 3, so the third makes it collectable.
    for (int i = 0; i < 3; ++i) Send::Instance().SendMsg<SendType::AddAchievement>({AchievementType::Product, 1001, 1});
    EXPECT_RESULT(commands::CollectAchievement(&row), CommandResult::Done);
    EXPECT_EQ(row.State(), AchievementState::Complete);
    // Unlike the offers, a collected achievement answers NotReady; its Complete state tells it
    // from one whose goal is not reached.
    EXPECT_RESULT(commands::CollectAchievement(&row), CommandResult::NotReady);
}

}  // namespace
