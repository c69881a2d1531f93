// The top bar (balances, the borrowed close button, reward icons flying in) and the
// self-closing message tip every refusal uses.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "core/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "sdk/RewardedAdStep.h"
#include "ui/MsgTipWindow.h"

namespace {

// Runs the started game and checks two things drawn over its main screen: the currency bar and the
// message tip. The bar tests change balances or send messages, then read labels, the open-window
// state and the positions of the flying icons. The tip tests cause a tip, mostly through
// MsgTipWindow::ShowTip, then step time and read its text and animator state. Steps within a test
// build on one another: timings add up from the first tip, and pool counts depend on the icons
// flown before.
class TopBarTest : public MainScreenTest {
protected:
    TopBarTest() { StartGame(); }
    // Counts active icons only, so one that has gone back to the pool drops out of the result. The
    // pointers are not owned by the caller.
    std::vector<engine::SceneObject*> FlyingCoins() {
        std::vector<engine::SceneObject*> out;
        for (auto& c : UIRootTwoD::Instance->gameObject()->Children())
            if (c->Name() == "FxFly(Clone)" && c->ActiveSelf()) out.push_back(c.get());
        return out;
    }
};

TEST_F(TopBarTest, BalancesFollowTheCurrenciesAndBothAddButtonsAskForTheShop) {
    CurrencyMgr::Instance().SetGold(1500);
    CurrencyMgr::Instance().SetDiamond(12);
    EXPECT_EQ(TextAt(BAR + "BG/Coin/Text"), Short(1500));
    EXPECT_EQ(TextAt(BAR + "BG/Diamond/Text"), "12");
    Tap(BAR + "BG/Coin/BtnAdd");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
    // Closed again first, or the second check would pass without the diamond button doing
    // anything.
    WindowMgr::Instance().CloseWindow("ShopWindow");
    Tap(BAR + "BG/Diamond/BtnAdd");
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
}

TEST_F(TopBarTest, TheBorrowedCloseButtonClosesItsWindowThenHides) {
    EXPECT_FALSE(Shown(BAR + "btnClose"));
    AddWindow("BorrowerWindow");
    WindowMgr::Instance().OpenWindow("BorrowerWindow");
    Send::Instance().SendMsg<SendType::ShowTopClose>({"BorrowerWindow"});
    ASSERT_TRUE(Shown(BAR + "btnClose"));
    Tap(BAR + "btnClose");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("BorrowerWindow"));
    EXPECT_FALSE(Shown(BAR + "btnClose"));
    // The name outlives the loan: closing the window hides the button but leaves this field set.
    EXPECT_EQ(TopDataWindow::Instance()->closeWindowName, "BorrowerWindow");
    // Lent with no window to close, it does nothing.
    Send::Instance().SendMsg<SendType::ShowTopClose>({""});
    Tap(BAR + "btnClose");
    EXPECT_TRUE(Shown(BAR + "btnClose"));
}

TEST_F(TopBarTest, RewardIconsBurstOutThenLandOnTheirBalanceAndGoBackToThePool) {
    engine::Vec3 from{0, -2, 100};
    // A count of zero must launch no icon at all.
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Diamond, from, 0});
    EXPECT_TRUE(FlyingCoins().empty());
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Diamond, from, 6});
    auto coins = FlyingCoins();
    ASSERT_EQ(coins.size(), 6u);
    for (auto* c : coins)
        EXPECT_EQ(c->Find("imgIcon")->GetComponent<engine::Image>()->SpriteName(), TopDataWindow::DIAMOND_ICON);
    // Stops in the middle of the burst. The lower bound below shows that the icons have left the
    // start, the upper one that they have not yet set off for the bar.
    Run(0.2);
    for (auto* c : coins) {  // bursting, within the radius of where the reward was paid
        float d = engine::Vec3::Distance(c->WorldPosition(), from);
        EXPECT_GT(d, 0.05f);
        EXPECT_LE(d, TopDataWindow::FLY_RADIUS + 1e-3f);
    }
    Run(3);
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 6u);
    engine::Vec3 target = At(BAR + "BG/Diamond/imgIcon")->WorldPosition();
    // The pointers collected earlier are still usable because landed icons are pooled, not
    // destroyed, and they keep their last position.
    for (auto* c : coins) EXPECT_LT(engine::Vec3::Distance(c->WorldPosition(), target), 1e-3f);
    // Pooled icons are reused.
    Send::Instance().SendMsg<SendType::ShowFlyCoin>({CurrencyType::Cash, from, 2});
    // Two of the six idle icons were taken out again, which leaves four.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 4u);
}

class MsgTipTest : public MainScreenTest {
protected:
    MsgTipTest() { StartGame(); }
    // Asks both the manager and the scene, so a tip that is registered but hidden does not count
    // as open.
    bool TipOpen() { return WindowMgr::Instance().IsOpen("MsgTipWindow") && Shown("Win_MsgTipWindow"); }
    std::string Title() { return TextAt("Win_MsgTipWindow/Root/imgBG/txtTitle"); }
};

TEST_F(MsgTipTest, AMessageStaysTwoSecondsAndASecondOneOnlyReplacesTheText) {
    MsgTipWindow::ShowTip("Not much cash");
    EXPECT_TRUE(TipOpen());
    EXPECT_EQ(Title(), "Not much cash");
    Run(0.6);
    MsgTipWindow::ShowTip("Get {0} Cash!", Short(1500));
    EXPECT_EQ(Title(), "Get " + Short(1500) + " Cash!");
    Run(0.8);  // 1.4 s after the first
    EXPECT_EQ(At("Win_MsgTipWindow/Root/imgBG")->GetComponent<engine::Animator>()->CurrentState(), "show");
    // Now 1.6 s after the first message but only 1.0 s after the second. Had the second restarted
    // the clock, the state would still be "show".
    Run(0.2);
    EXPECT_TRUE(TipOpen());  // closing
    EXPECT_EQ(At("Win_MsgTipWindow/Root/imgBG")->GetComponent<engine::Animator>()->CurrentState(), "close");
    // 2.05 s in total, just past the two seconds.
    Run(0.45);
    EXPECT_FALSE(TipOpen());
}

TEST_F(MsgTipTest, ATapStartsTheClosingAtOnce) {
    MsgTipWindow::ShowTip("Not much diamonds");
    Run(0.3);
    Tap("Win_MsgTipWindow/Root/btnClose");
    Run(0.6);
    EXPECT_FALSE(TipOpen());
    // The next message shows for its full time again.
    MsgTipWindow::ShowTip("Not much cash");
    // 1.4 s is still inside the showing time, so nothing of the tapped tip's early closing carries
    // over to this one.
    Run(1.4);
    EXPECT_TRUE(TipOpen());
    EXPECT_EQ(At("Win_MsgTipWindow/Root/imgBG")->GetComponent<engine::Animator>()->CurrentState(), "show");
}

// A refusal passes: the back key still reaches the window below it...
TEST_F(MsgTipTest, TheBackKeyGoesToTheWindowBelowIt) {
    WindowMgr::Instance().OpenWindow("UpgradeWindow");
    MsgTipWindow::ShowTip("Not much cash");
    PressBack();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("UpgradeWindow"));
    EXPECT_TRUE(TipOpen());
}

// ... and the tower can be dragged while it shows.
TEST_F(MsgTipTest, TheTowerCanBeDraggedWhileItShows) {
    MsgTipWindow::ShowTip("Not much cash");
    ASSERT_EQ(WindowMgr::Instance().OpenList().size(), 3u);  // with the main screen and its bar
    CameraViewMgr& cam = CameraViewMgr::Instance();
    const float before = cam.TargetPos().y;
    // Press and move go into separate frames, each followed by an Update, so the camera sees where
    // the drag began before it sees it move.
    engine::Input::BeginFrame();
    engine::Input::PointerDown({540, 960});
    cam.Update();
    engine::Input::BeginFrame();
    engine::Input::PointerMove({540, 960 - 384});  // finger down by a fifth of the screen
    cam.Update();
    engine::Input::PointerUp({540, 960 - 384});
    // 384 of 1920 pixels is a fifth of the height, and it raises the camera target by 3 units.
    EXPECT_NEAR(cam.TargetPos().y, before + 3, 1e-3);
    EXPECT_TRUE(TipOpen());
}

TEST_F(MsgTipTest, TheAdStepAndTheLowerLayersShowTheirRefusalsHere) {
    EXPECT_FALSE(VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Fly));
    EXPECT_TRUE(TipOpen());
    EXPECT_EQ(Title(), VantoGames::AD_NOT_READY_TIP);
    // The tip from the ad step is still open here, so this call only swaps its text.
    VantoGames::ShowTip("Not much cash");
    EXPECT_EQ(Title(), "Not much cash");
}

}  // namespace
