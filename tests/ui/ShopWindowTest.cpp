// The shop over the real game: its two groups of cards, buying boosts and time warps for
// diamonds, the refusal when diamonds are short, and the top bar's borrowed close button.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "features/BoostInfo.h"
#include "features/BoostMgr.h"
#include "features/ShopItemInfo.h"
#include "features/ShopMgr.h"
#include "refdata/RefShop.h"
#include "scene/PriceLook.h"
#include "ui/GroupItemView.h"
#include "ui/ShopWindow.h"

namespace {

class ShopWindowTest : public MainScreenTest {
protected:
    static inline const std::string GROUPS = "Win_ShopWindow/Root/Scroll/groups/";
    // Card n (1-based) of a group; the first object of that name is the hidden template.
    static std::string Card(const std::string& group, int n) {
        return GROUPS + group + "/plane/item#" + std::to_string(n + 1) + "/BG/";
    }
    double Diamonds() { return CurrencyMgr::Instance().Diamond(); }
};

TEST_F(ShopWindowTest, TheDiamondButtonOpensTheCardsAndTheTopBarLendsItsCloseButton) {
    StoreBuiltFloors(3);
    LocalSave::SetString(SaveKeys::Diamond, "20");
    StartGame();
    Tap(BAR + "BG/Diamond/BtnAdd");
    Run(0.3);  // the fade-in, after which it asks for the close button
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
    ASSERT_TRUE(Shown(BAR + "btnClose"));

    double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    ASSERT_GT(income, 0);
    EXPECT_EQ(TextAt(Card("TimeWarp", 1) + "txtCount"), Short(income * 86400));
    EXPECT_EQ(TextAt(Card("TimeWarp", 1) + "bg/txtMul"), "1 Day");
    EXPECT_EQ(TextAt(Card("TimeWarp", 1) + "btnBuy/txtCount"),
              std::to_string(ShopMgr::Instance().GetItemInfo(1)->refShop->Param));
    EXPECT_EQ(At(GROUPS + "TimeWarp/plane/item#6"), nullptr);  // four time warps, no more
    EXPECT_EQ(TextAt(Card("Boost", 1) + "txtCount"), "30 min x2");
    EXPECT_EQ(TextAt(Card("Boost", 1) + "bg/txtMul"), "x2");
    EXPECT_EQ(TextAt(Card("Boost", 1) + "btnBuy/txtCount"), "5");
    EXPECT_EQ(At(Card("Boost", 4) + "bg/icon (1)")->GetComponent<engine::Image>()->SpriteName(), "boost_x10");
    // The boosts are laid out below every time warp.
    EXPECT_LT(At(GROUPS + "Boost")->WorldPosition().y, At(Card("TimeWarp", 4) + "btnBuy")->WorldPosition().y);

    Tap(BAR + "btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopWindow"));
    EXPECT_FALSE(Shown(BAR + "btnClose"));
}

TEST_F(ShopWindowTest, CardsTheDiamondsDoNotReachLookSoAndFollowTheDiamondsWhileOpen) {
    StoreBuiltFloors(1);
    LocalSave::SetString(SaveKeys::Diamond, "5");
    StartGame();
    Tap(BOTTOM + "btnShop");
    Run(0.3);
    auto unpaid = [&](const std::string& card) {
        auto* button = At(card + "btnBuy")->GetComponent<engine::Button>();
        auto* price = At(card + "btnBuy/txtCount")->GetComponent<engine::Text>();
        const bool coloured = price->color == ToolMgr::HexToColor(PriceLook::CANNOT_PAY);
        EXPECT_EQ(PriceLook::LooksUnaffordable(button), coloured) << card;
        return coloured;
    };
    EXPECT_FALSE(unpaid(Card("Boost", 1)));  // 5 of 5
    EXPECT_TRUE(unpaid(Card("Boost", 4)));
    EXPECT_TRUE(unpaid(Card("TimeWarp", 1)));
    Tap(Card("Boost", 1) + "btnBuy");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(unpaid(Card("Boost", 1)));
    CurrencyMgr::Instance().AddDiamond(100000);
    for (const std::string& card : {Card("Boost", 1), Card("Boost", 4), Card("TimeWarp", 1)}) EXPECT_FALSE(unpaid(card));
}

TEST_F(ShopWindowTest, TheShopSaysWhereDiamondsComeFromAndEachSourceOpensOverIt) {
    StoreBuiltFloors(1);
    StartGame();
    Tap(BAR + "BG/Diamond/BtnAdd");
    Run(0.3);
    const std::string sources = GROUPS + "Sources/";
    EXPECT_EQ(TextAt(sources + "txtTitle"), "GET DIAMONDS");
    EXPECT_EQ(TextAt(sources + "txtHint"), "from missions, achievements and the spin");
    // In the cells the time warps leave free: beside the last one, above the boosts.
    const engine::Vec3 lastWarp = At(Card("TimeWarp", 4) + "btnBuy")->WorldPosition();
    EXPECT_GT(At(sources + "btnSpin")->WorldPosition().x, lastWarp.x);
    EXPECT_GT(At(sources + "btnSpin")->WorldPosition().y, At(GROUPS + "Boost")->WorldPosition().y);
    EXPECT_LT(At(sources + "btnMission")->WorldPosition().y, At(Card("TimeWarp", 3) + "btnBuy")->WorldPosition().y);
    for (const auto& [button, window] : std::vector<std::pair<std::string, std::string>>{
             {"btnMission", "MissionWindow"}, {"btnAchievement", "AchievementWindow"}, {"btnSpin", "SpinWindow"}}) {
        Tap(sources + button);
        EXPECT_TRUE(WindowMgr::Instance().IsOpen(window)) << button;
        EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow")) << button;
        WindowMgr::Instance().CloseWindow(window);
        Run(0.5);
    }
}

// A time warp pays the income of the moment, so its card follows the speed boost.
TEST_F(ShopWindowTest, ATimeWarpsFigureFollowsTheSpeedBoostWhileTheShopIsOpen) {
    StoreBuiltFloors(3);
    StartGame();
    Tap(BOTTOM + "btnShop");
    Run(0.3);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
    auto shows = [&] { return TextAt(Card("TimeWarp", 1) + "txtCount"); };
    auto pays = [&] { return Short(ShopMgr::Instance().GetItemInfo(1)->TimeWarpCash()); };
    const std::string calm = shows();
    EXPECT_EQ(calm, pays());
    Send::Instance().SendMsg<SendType::OpenBoost>();
    EXPECT_NE(shows(), calm);
    EXPECT_EQ(shows(), pays());
    Run(FactoryMgr::Instance().MaxBoostTime() + 1, 0.25);
    ASSERT_FALSE(FactoryMgr::Instance().BoostOpen);
    EXPECT_EQ(shows(), calm);
}

TEST_F(ShopWindowTest, EveryShopButtonOfTheMainScreenOpensIt) {
    StoreBuiltFloors(1);
    StartGame();
    for (const std::string& button :
         {BOTTOM + "btnShop", TOP + "/btnMultiple", BAR + "BG/Coin/BtnAdd", BAR + "BG/Diamond/BtnAdd"}) {
        Tap(button);
        EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow")) << button;
        WindowMgr::Instance().CloseWindow("ShopWindow");
        Run(0.3);
    }
}

TEST_F(ShopWindowTest, BuyingStartsTheBoostOrPaysTheTimeWarpAndShortDiamondsAreRefused) {
    StoreBuiltFloors(3, 1000);
    StartGame();
    // The boost's 5 and the one-day time warp's price: the three-day warp is out of reach.
    const int warp = ShopMgr::Instance().GetItemInfo(1)->refShop->Param;
    CurrencyMgr::Instance().SetDiamond(5 + warp);
    WindowMgr::Instance().OpenWindow("ShopWindow");
    Run(0.3);
    Posts<SendType::ShowFlyCoin> flies;
    engine::LogCapture log;
    // Each purchase tells its result in the message tip, which takes taps while it shows.
    auto tipGone = [this] { Run(2.1); };

    Tap(Card("TimeWarp", 2) + "btnBuy");  // three days: too dear
    EXPECT_TRUE(log.Contains("Not much diamonds"));
    EXPECT_EQ(Diamonds(), 5 + warp);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 1000);
    tipGone();

    Tap(Card("Boost", 1) + "btnBuy");  // 30 min x2 for 5
    EXPECT_EQ(Diamonds(), warp);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().GetTotalMul(), 2.f);
    BoostTimer* x2 = BoostMgr::Instance().GetTimer(BoostType::Boost_x2);
    EXPECT_NEAR(static_cast<double>(x2->TotalTime() - TimeMgr::Instance().GetTimeStamp(true)), 1800, 1);
    EXPECT_TRUE(log.Contains("Get 30 min x2 Boost!"));
    EXPECT_EQ(TextAt(TOP + "/btnMultiple/txtMultiple"), "x2");
    EXPECT_EQ(flies.count, 0);
    tipGone();

    // One day of the income as it is now (boost included), for exactly the diamonds left.
    double cash = CurrencyMgr::Instance().Gold();
    double pays = ShopMgr::Instance().GetItemInfo(1)->TimeWarpCash();
    ASSERT_GT(pays, 0);
    Tap(Card("TimeWarp", 1) + "btnBuy");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), cash + pays);
    EXPECT_EQ(flies.count, 1);
    EXPECT_TRUE(log.Contains("Get " + Short(pays) + " Cash!"));
}

// Only a diamond price that cannot be paid is told to the player; other conditions that
// fail are silent, and a free item is always taken.
TEST_F(ShopWindowTest, OnlyAShortDiamondPriceIsToldAndAFreeItemIsAlwaysTaken) {
    StartGame();
    struct Case {
        UnLockType unlock;
        int param;
        bool refused, taken;
    } cases[] = {{UnLockType::Diamond, 1000000, true, false},
                 {UnLockType::Gold, 1000000000, false, false},
                 {UnLockType::None, 0, false, true}};
    for (const Case& c : cases) {
        RefShop row;
        row.ItemId = 900;
        row.UnLockType = c.unlock;
        row.ItemType = ItemType::Boost;
        row.Param = c.param;
        row.Value = 1;
        row.Desc = "test boost";
        ShopItemInfo item(&row);
        GroupItemView card(engine::Scene::Current().CreateRoot("card"));
        card.SetData(&item);
        int held = BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->inUse;
        engine::LogCapture log;
        card.OnClick();
        EXPECT_EQ(log.Contains("Not much diamonds"), c.refused) << static_cast<int>(c.unlock);
        EXPECT_EQ(log.Contains("Get test boost Boost!"), c.taken) << static_cast<int>(c.unlock);
        if (!c.taken) {
            EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->inUse, held);
        }
    }
}

}  // namespace
