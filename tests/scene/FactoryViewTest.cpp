// The factory view follows the economy: figures bound to customers and freed after
// their visit, coin piles, labels, factory switches and the portal.
#include "SceneFixture.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/FactoryUI.h"
#include "scene/FloorUI.h"
#include "scene/FxEarnProxy.h"
#include "scene/ReadableLabel.h"
#include "core/Send.h"
#include "engine/scene/Screen.h"

namespace {

// A null root, a path that finds nothing and an object without a Text component all give "<missing
// path>" instead of a crash. A failed comparison then prints the path that could not be read,
// which tells a broken template from a wrong text.
std::string TextAt(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* o = root ? root->Find(path) : nullptr;
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<missing " + path + ">";
}

}  // namespace

TEST_F(SceneTest, TheTowerIsBuiltFromTheModel) {
    // The level goes into the save before StartScene, so the models start with it and the views
    // are built from them. The key takes the floor id first and the factory id second. Floor ids
    // run on across factories: factory 1 shows floors 1 to 10, and the switching tests below use
    // floor 11 for factory 2.
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 3);
    StartScene();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->ItemGO->Name(), "Factory_1_1(Clone)");
    EXPECT_EQ(View()->floorViewDic.size(), 10u);
    FloorView* first = FloorViewOf(1);
    FloorView* third = FloorViewOf(3);
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->ItemGO->localPosition, (engine::Vec3{0, 2.45f, 0}));
    // Floor 3 stands two steps from floor 1. A rise of 5 and a depth of 5.75 therefore mean 2.5 up
    // and 2.875 back for each floor.
    EXPECT_EQ(third->ItemGO->localPosition, (engine::Vec3{0, 2.45f + 5.f, 5.75f}));
    Step();
    Step();  // the label refreshes one frame after the floor is shown
    EXPECT_EQ(TextAt(first->ItemGO, "productLineUI/level"), "Lv3");
    EXPECT_TRUE(first->ItemGO->Find("productLineUI")->ActiveSelf());
    EXPECT_FALSE(third->ItemGO->Find("productLineUI")->ActiveSelf());  // not built
    EXPECT_TRUE(third->goLock->ActiveSelf());
    EXPECT_FALSE(first->goLock->ActiveSelf());
    // The next floor to build gets one waiting customer; floors further up none.
    EXPECT_EQ(FloorViewOf(2)->productToWaitList.size() + FloorViewOf(2)->productWaitList.size(), 1u);
    EXPECT_EQ(third->CustomerCount(), 0u);
    // The factory panel offers floor 2 in front of it ("Free" when it costs nothing).
    const double cost = Floor(2).GetUnlockCost();
    EXPECT_EQ(TextAt(View()->ItemGO, "FactoryUI/Lock/btnUpgrade/Text"),
              cost <= 0 ? std::string("Free") : ToolMgr::Instance().ACNum(cost, false, 3));
    // The panel is a canvas at scale 0.01, so 250 and 287.5 are 2.5 and 2.875 in scene units,
    // which is one floor step up and back. If the spacing of the floors changes, this position has
    // to change with it.
    EXPECT_EQ(View()->ItemGO->Find("FactoryUI/Lock")->localPosition, (engine::Vec3{0, 250, 287.5f}));
    EXPECT_EQ(TextAt(first->ItemGO, "floor/door/NumberBG/Num"), "1");
}

TEST_F(SceneTest, AFigureIsBoundToEachCustomerAndFreedAfterTheVisit) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    FloorView* floor = FloorViewOf(1);
    ASSERT_NE(floor, nullptr);
    FloorInfo& model = Floor(1);
    ProductInfo* served = nullptr;
    // Waits for up to 600 frames of 1/30 s, which is 20 s, and stops at the first frame in which a
    // visit is under way. If several slots are busy in that frame, the last one in the list is
    // taken.
    for (int i = 0; i < 30 * 20 && !served; ++i) {
        Step();
        for (ProductInfo* p : model.ProductInfoList())
            if (p->State != ItemState::None) served = p;
    }
    ASSERT_NE(served, nullptr) << "no customer arrived in 20 s";
    // The view is looked up by its model entry. The pointer is kept because the checks below
    // follow the same figure after that link has been cut.
    ProductView* figure = floor->ViewOf(served);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->customerState, CustomerState::Enter);
    EXPECT_NE(std::find(floor->productToiletList.begin(), floor->productToiletList.end(), figure),
              floor->productToiletList.end());
    // Seated once the walk in is done, with the progress bar showing the service.
    for (int i = 0; i < 30 * 2; ++i) Step();
    EXPECT_EQ(figure->customerState, CustomerState::Poop);
    EXPECT_TRUE(figure->ItemGO->Find("PercentRoot")->ActiveSelf());
    // After the visit it walks out and is parked for reuse.
    for (int i = 0; i < 30 * 20 && served->State != ItemState::None; ++i) Step();
    // The binding ends with the visit in the model, while the figure still has to walk out. For a
    // while the figure is therefore in the Leave state with no customer behind it, and the slot
    // can already take the next one.
    EXPECT_EQ(floor->ViewOf(served), nullptr);
    EXPECT_EQ(figure->customerState, CustomerState::Leave);
    // The walk out gets at most 5 s. The loop also ends on that limit, so the check after it is
    // what proves that the figure really left the state.
    for (int i = 0; i < 30 * 5 && figure->customerState == CustomerState::Leave; ++i) Step();
    EXPECT_NE(figure->customerState, CustomerState::Leave);
    EXPECT_EQ(std::find(floor->productLeaveList.begin(), floor->productLeaveList.end(), figure),
              floor->productLeaveList.end());
    // Parked figures are reused: the floor never owns more than its queue and its visits need.
    EXPECT_LE(floor->CustomerCount(), static_cast<std::size_t>(floor->maxWaitCount + 3));
    // The queue never holds more than the floor allows.
    EXPECT_LE(static_cast<int>(floor->productToWaitList.size() + floor->productWaitList.size()), floor->maxWaitCount);
}

TEST_F(SceneTest, TheQueueLinesUpBehindTheWaitPoint) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    FloorView* floor = FloorViewOf(1);
    // Figures already waiting are handed to the pool instead of being dropped, so the floor can
    // use them again. With both lists empty, the first customer made below takes the front place.
    for (ProductView* v : floor->productToWaitList) floor->productPool.push_back(v);
    floor->productToWaitList.clear();
    floor->productWaitList.clear();
    std::vector<float> offsets;
    for (int i = 0; i < 4; ++i) {
        // A full timer makes the next Update bring a customer at once. Calling the floor's own
        // Update instead of Step leaves the simulation standing, so nobody is seated and the queue
        // grows by one on each pass.
        floor->createTimer = floor->createInterval;
        floor->Update();
        offsets.push_back(floor->productToWaitList.back()->offset);
    }
    // Places are 1.5 apart and counted backwards from the wait point: customer i, from 0, stands
    // at -1.5 * i, so the fourth is at -4.5.
    EXPECT_EQ(offsets, (std::vector<float>{0, -1.5f, -3, -4.5f}));
}

// One pile stands for income times 2 seconds, rounded down and capped at 6. For 70 coins at 10 a
// second that is 70 / 20 = 3.5, so 3 piles; 19.9 coins fall just short of the first pile, and 1e9
// coins stop at the cap. No income or a negative balance gives no piles, so there is no division
// by zero to worry about in the result.
TEST_F(SceneTest, CoinPilesStandForTwoSecondsOfIncome) {
    struct Case {
        double coin, income;
        int piles;
    } cases[] = {{100, 0, 0}, {0, 0, 0}, {70, 10, 3}, {1e9, 10, 6}, {19.9, 10, 0}, {-5, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FactoryView::PileCount(c.coin, c.income, 2, 6), c.piles) << c.coin << " / " << c.income;
}

TEST_F(SceneTest, ManyCoinsInOneSecondAddOnePile) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    FactoryView* view = View();
    ASSERT_EQ(view->curMoneyCount, 0);
    // All ten coins start in the same frame, so they also land together. The flying coins are
    // counted one by one, but the piles are not: the landings raise the count by one.
    for (int i = 0; i < 10; ++i) view->ShowFlyMoney({0, 6, -0.7f});
    EXPECT_EQ(view->flyMoneyList.size(), 10u);
    Run(1.5f);
    EXPECT_TRUE(view->flyMoneyList.empty());
    EXPECT_EQ(view->curMoneyCount, 1);
    EXPECT_TRUE(view->moneyList[0]->ActiveSelf());
    EXPECT_FALSE(view->moneyList[1]->ActiveSelf());
    // Collecting empties the office at once, without a frame in between: the count goes back to
    // zero and the pile that was showing is hidden.
    Send::Instance().SendMsg<SendType::FactoryCoinCollect>();
    EXPECT_EQ(view->curMoneyCount, 0);
    EXPECT_FALSE(view->moneyList[0]->ActiveSelf());
}

TEST_F(SceneTest, TheOfficeLabelFollowsTheFactorysCoin) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    FactoryInfo* factory = fm().GetCurrentFactory();
    // No frame is run after this, so the label has to follow the change of coin itself and not
    // wait for the next update.
    factory->AddCoin(1234);
    EXPECT_EQ(TextAt(View()->ItemGO, "Office/collectUI/Canvas/txtCurCoin"), ToolMgr::Instance().ACNum(1234, false, 3));
    EXPECT_EQ(TextAt(View()->ItemGO, "Office/collectUI/Canvas/txtEarn"),
              ToolMgr::Instance().ACNum(factory->FloorsPerSecondIncome(), false, 3) + "/s");
}

TEST_F(SceneTest, EarningsPopUpOverTheFloorAndGoBackToThePool) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    FloorView* floor = FloorViewOf(1);
    // The message carries the floor id and the amount. The pop-up is there as soon as the message
    // has been sent.
    Send::Instance().SendMsg<SendType::FloorEarnCoin>({1, 1234});
    ASSERT_EQ(floor->earnProxyList.size(), 1u);
    FxEarnProxy* fx = floor->earnProxyList[0];
    EXPECT_EQ(TextAt(fx->gameObject(), "txtEarn"), "+" + ToolMgr::Instance().ACNumToRound(1234, 3));
    // The multiplier goes on a second line and loses needless decimals: 2 is written "x2", while
    // 1.5 stays "x1.5".
    EXPECT_EQ(FxEarnProxy::EarnText(10, 2.f), "+10\nx2");
    EXPECT_EQ(FxEarnProxy::EarnText(10, 1.5f), "+10\nx1.5");
    Run(2.2f);
    EXPECT_TRUE(floor->earnProxyList.empty());
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
    // The pool files objects under their instance name, which carries the "(Clone)" that
    // instantiating adds. The pointer fx can still be read above because the object is switched
    // off and kept, not destroyed.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("coinCount(Clone)"), 1u);
}

TEST_F(SceneTest, EarningsArrivingTogetherShareOnePopUp) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    FloorView* floor = FloorViewOf(1);
    // No time passes between the two messages, so the second amount is added to the pop-up already
    // showing, which then reads the sum of 2000.
    Send::Instance().SendMsg<SendType::FloorEarnCoin>({1, 1000});
    Send::Instance().SendMsg<SendType::FloorEarnCoin>({1, 1000});
    ASSERT_EQ(floor->earnProxyList.size(), 1u);
    EXPECT_EQ(TextAt(floor->earnProxyList[0]->gameObject(), "txtEarn"), "+" + ToolMgr::Instance().ACNumToRound(2000, 3));
    // Just past the merge time the first pop-up is still on screen but takes no more earnings, so
    // the third message opens a second one beside it.
    Run(FxEarnProxy::MERGE_TIME + 0.1f);
    Send::Instance().SendMsg<SendType::FloorEarnCoin>({1, 1000});
    EXPECT_EQ(floor->earnProxyList.size(), 2u);  // a later one rises on its own
}

TEST_F(SceneTest, LevellingByTheFloorButtonRefreshesTheLabel) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    Step();
    Step();
    FloorView* floor = FloorViewOf(1);
    cash().SetGold(0);
    EXPECT_EQ(floor->floorUI.imgBtn->color, ToolMgr::HexToColor(FloorUI::COLOR_LOCK));
    // The capture starts after the scene is up, so the log holds what the clicks cause and not the
    // messages of start-up.
    engine::LogCapture log;
    floor->floorUI.btnUpgrade->Click();  // cannot afford: nothing bought, but the player is told why
    EXPECT_EQ(Floor(1).Level(), 1);
    EXPECT_TRUE(log.Contains("Tip: Not much cash"));
    EXPECT_EQ(floor->floorUI.imgBtn->color, ToolMgr::HexToColor(FloorUI::COLOR_LOCK));
    cash().SetGold(1e6);
    // Without this the tip from the refused click would still be in the log and the check for its
    // absence would fail. It is not cleared again, so the last check in this test covers both the
    // purchase and the tap on "Max".
    log.Clear();
    floor->floorUI.btnUpgrade->Click();
    EXPECT_EQ(Floor(1).Level(), 2);
    EXPECT_EQ(TextAt(floor->ItemGO, "productLineUI/level"), "Lv2");
    EXPECT_FALSE(log.Contains("Not much cash"));

    // A floor at the top level with every prestige taken shows "Max": a tap refuses nothing.
    Floor(1).SetLevel(25);
    Floor(1).SetPrestigeLv(1);
    // Level and prestige are set directly on the model here, so the label is refreshed by hand
    // before it is read. The text is asserted first because a click proves nothing unless the
    // button is really in its "Max" state.
    floor->floorUI.Refresh();
    ASSERT_EQ(TextAt(floor->ItemGO, "productLineUI/btnUpgrade/Text"), "Max");
    floor->floorUI.btnUpgrade->Click();
    EXPECT_FALSE(log.Contains("Not much cash"));
}

TEST_F(SceneTest, FloorLabelStarsAndResetMode) {
    // The stars step up at levels 5, 10, 15 and 25, starting from one. Each threshold is tested
    // together with the level just below it, and the gap from 15 to 25 is twice the others, so 24
    // still shows 4.
    struct Case {
        int level, stars;
    } cases[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}, {16, 4}, {24, 4}, {25, 5}};
    for (const Case& c : cases) EXPECT_EQ(FloorUI::StarCount(c.level), c.stars) << c.level;

    // Level 25 without a prestige is the state in which the reset button takes the place of the
    // upgrade button. Once the prestige is taken, the upgrade text reads "Max" and the medal
    // appears.
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 25);
    StartScene();
    Step();
    Step();
    FloorView* floor = FloorViewOf(1);
    EXPECT_TRUE(floor->floorUI.btnReset->gameObject()->ActiveSelf());
    EXPECT_FALSE(floor->floorUI.btnUpgrade->gameObject()->ActiveSelf());
    Floor(1).SetPrestigeLv(1);  // floor 1 prestiges once
    floor->floorUI.Refresh();
    EXPECT_FALSE(floor->floorUI.btnReset->gameObject()->ActiveSelf());
    EXPECT_EQ(TextAt(floor->ItemGO, "productLineUI/btnUpgrade/Text"), "Max");
    EXPECT_TRUE(floor->floorUI.imgMedal->gameObject()->ActiveSelf());
}

// These are static functions of plain numbers, so no scene is started.
TEST(FactoryUICountdown, TimeAndSkipCostTexts) {
    EXPECT_EQ(FactoryUI::FormatCountdown(3725), "1:02:05");
    // Hours are neither padded nor turned into days: 90000 s is 25 hours and is shown as such.
    EXPECT_EQ(FactoryUI::FormatCountdown(90000), "25:00:00");
    EXPECT_EQ(FactoryUI::FormatCountdown(0.5 * 10 * 60), "0:05:00");
    // In floating point 1 - 0.95 is not exactly 0.05, so the value passed in is a hair off 30 s.
    // The text must still read 30 seconds.
    EXPECT_EQ(FactoryUI::FormatCountdown((1 - 0.95) * 10 * 60), "0:00:30");
    EXPECT_EQ(FactoryUI::SkipCostShown(0.5f, 10), 30);
    // Half of ten minutes left costs 30. A twentieth left would be 3 in proportion, but 5 is
    // shown, so the price does not simply shrink with the time.
    EXPECT_EQ(FactoryUI::SkipCostShown(0.95f, 10), 5);
}

TEST_F(SceneTest, SwitchingFactoriesSlidesAndReusesViews) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    // Factory 2 gets a built floor in the save so that the switch has somewhere to go.
    LocalSave::SetInt(SaveKeys::FloorLevel(11, 2), 1);
    StartScene();
    FactoryView* first = View();
    Send::Instance().SendMsg<SendType::NextFactory>();
    EXPECT_TRUE(FactoryViewMgr::Instance().InChange());
    Send::Instance().SendMsg<SendType::NextFactory>();  // ignored while sliding
    EXPECT_EQ(fm().CurFactoryID(), 2);
    FactoryView* second = View();
    ASSERT_NE(second, first);
    // No frame has run since the message, so this is where the slide begins: the new factory
    // stands 25 to the right and comes in to 0.
    EXPECT_FLOAT_EQ(second->ItemGO->localPosition.x, 25);
    Run(0.5f);
    EXPECT_FALSE(FactoryViewMgr::Instance().InChange());
    EXPECT_FLOAT_EQ(second->ItemGO->localPosition.x, 0);
    EXPECT_FALSE(first->ItemGO->ActiveSelf());
    // State None marks the old view as free. Going back below finds the same object again, so a
    // view must be fully released here before it can be reused.
    EXPECT_EQ(first->State, ItemState::None);
    // No factory after the last of the world: nothing happens.
    Send::Instance().SendMsg<SendType::NextFactory>();
    EXPECT_EQ(View(), second);
    Send::Instance().SendMsg<SendType::PreFactory>();
    Run(0.5f);
    EXPECT_EQ(View(), first);
    // A reused view must drop its old floors before it takes the factory on again; otherwise this
    // count would not be 10.
    EXPECT_EQ(first->floorViewDic.size(), 10u);
    EXPECT_TRUE(first->ItemGO->ActiveSelf());
}

TEST_F(SceneTest, PassersBySlideWithTheirFactoryAndAFactoryChosenDirectlyTakesTheOldOneOff) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    LocalSave::SetInt(SaveKeys::FloorLevel(11, 2), 1);
    StartScene();
    Step();  // the first passer-by sets off at once
    FactoryView* first = View();
    ASSERT_FALSE(first->randomMoveList.empty());
    engine::SceneObject* walker = first->randomMoveList[0]->Trans;
    // The distance between walker and factory is compared, not the walker's place, because both
    // move during the slide.
    const float apart = walker->WorldPosition().x - first->ItemGO->WorldPosition().x;
    Send::Instance().SendMsg<SendType::NextFactory>();
    Run(0.1f);
    // Guards the next check: if the factory had hardly moved, the distance would hold even for a
    // walker left behind. The tolerance of 0.5 leaves room for the steps the walker takes by
    // itself in 0.1 s.
    ASSERT_LT(first->ItemGO->WorldPosition().x, -3);  // well into its slide out
    EXPECT_NEAR(walker->WorldPosition().x - first->ItemGO->WorldPosition().x, apart, 0.5f);  // only its own walk
    Run(0.5f);
    FactoryView* second = View();
    ASSERT_NE(second, first);

    // Setting the id directly swaps the views inside the call. No frame is run before the checks,
    // so the old view must already be off and free when it returns.
    fm().SetCurFactoryID(1);  // as a scripted player moves, without the slide
    EXPECT_EQ(View(), first);
    EXPECT_TRUE(first->ItemGO->ActiveSelf());
    EXPECT_FALSE(second->ItemGO->ActiveSelf());
    EXPECT_EQ(second->State, ItemState::None);
}

TEST_F(SceneTest, APortalRequestOnlyLeavesThePortal) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartScene();
    Send::Instance().SendMsg<SendType::ShowPortal>();
    EXPECT_TRUE(fm().InPortal);
    EXPECT_FALSE(CameraViewMgr::Instance().MainCamera()->enabled);
    ASSERT_NE(FactoryViewMgr::Instance().Portal("Portal"), nullptr);
    EXPECT_TRUE(FactoryViewMgr::Instance().Portal("Portal")->ActiveSelf());
    // While the portal is open, this request is used up by closing it: the main camera comes back
    // on and the current factory stays 1.
    Send::Instance().SendMsg<SendType::NextFactory>();
    EXPECT_FALSE(fm().InPortal);
    EXPECT_TRUE(CameraViewMgr::Instance().MainCamera()->enabled);
    EXPECT_FALSE(FactoryViewMgr::Instance().Portal("Portal")->ActiveSelf());
    EXPECT_EQ(fm().CurFactoryID(), 1);
}

// Only the message handlers are registered and no scene is built, so there is no current view.
// Each of the two messages must end in one error line and not reach through a null view.
TEST(FactoryViewMgrAlone, MessagesWithoutAViewAreDroppedWithAnError) {
    ResetManagers();
    engine::LogCapture log;
    FactoryViewMgr::Instance().InitMsg();
    Send::Instance().SendMsg<SendType::ChangeDoorState>({1, true});
    Send::Instance().SendMsg<SendType::ProductMoveComplete>({1, "Product_0", nullptr});
    int errors = 0;
    for (auto& line : log.Lines()) errors += line.text == "current Factory View is null!";
    EXPECT_EQ(errors, 2);
    // The manager outlives the test, so its handlers are taken off again; otherwise later tests
    // would still reach them.
    FactoryViewMgr::Instance().ClearMsg();
}

// At the top of a ten-floor tower the floors lie deep in the scene; their labels grow
// against that distance so the smallest text keeps a readable height on screen, and a
// label near the camera keeps its template size.
TEST_F(SceneTest, FloorLabelsStayReadableAtTheTopOfATallTower) {
    for (int id = 1; id <= 10; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 5);
    // This replaces the fixture's 1080 x 1920 before the scene starts, so the labels are sized for
    // the small screen from their first frame. The smallest readable text at this height is 11
    // pixels.
    engine::Screen::SetSize(540, 960);
    StartScene();
    Run(1);
    const float least = readable::MinTextPixels(960);
    EXPECT_FLOAT_EQ(least, 11);
    engine::SceneObject* first = FloorViewOf(1)->floorUI.ItemGO;
    // Read while the camera is near floor 1, where the label still has its template size. The
    // later checks measure growth against it.
    const float templateScale = first->localScale.x;
    Send::Instance().SendMsg<SendType::CameraToLastLockFloor>();
    Run(3);
    for (int id = 1; id <= 10; ++id) {
        const FloorUI& label = FloorViewOf(id)->floorUI;
        ASSERT_TRUE(label.ItemGO->ActiveInHierarchy()) << id;
        EXPECT_GE(readable::ScreenTextHeight(*label.txtCost), least - 0.01f) << "floor " << id;
        EXPECT_GT(label.ItemGO->localScale.x, templateScale) << "floor " << id;  // grown to get there
    }
    // Back at the start the near labels are large enough as they are.
    Send::Instance().SendMsg<SendType::FactoryChange>();
    Run(0.5);
    // Dividing the height on screen by the growth factor gives the height the text would have at
    // template size. For example, 22 pixels at twice the template scale would be 11. The label is
    // expected back at its template size only if that height is above the minimum.
    if (readable::ScreenTextHeight(*FloorViewOf(1)->floorUI.txtCost) / (first->localScale.x / templateScale) > least)
        EXPECT_FLOAT_EQ(first->localScale.x, templateScale);
}

// A label is looked at again only when something it is read through changed: on a still
// tower, labels whose texts are set smaller grow again to stay readable.
TEST_F(SceneTest, StillFloorLabelsFollowTheirFontSize) {
    for (int id = 1; id <= 10; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 5);
    engine::Screen::SetSize(540, 960);
    StartScene();
    Run(1);
    const float templateScale = FloorViewOf(1)->floorUI.ItemGO->localScale.x;
    Send::Instance().SendMsg<SendType::CameraToLastLockFloor>();
    Run(3);
    // Takes the scale of all ten labels, with floor id at index id - 1, so the state before and
    // after the font change can be compared floor by floor.
    auto scales = [&] {
        std::vector<float> out;
        for (int id = 1; id <= 10; ++id) out.push_back(FloorViewOf(id)->floorUI.ItemGO->localScale.x);
        return out;
    };
    const std::vector<float> before = scales();
    for (int id = 1; id <= 10; ++id) {
        const FloorUI& label = FloorViewOf(id)->floorUI;
        // Text at 0.7 of its size needs a panel about 1.43 times as large to keep its height.
        // Neither camera nor floors move here, so the font size is the one thing that can set the
        // labels off.
        for (engine::Text* t : {label.txtLevel, label.txtIncome, label.txtCost})
            if (t) t->fontSize *= 0.7f;
    }
    Run(0.5);
    const std::vector<float> after = scales();
    for (int id = 1; id <= 10; ++id) {
        const FloorUI& label = FloorViewOf(id)->floorUI;
        // Growth ends at three times the template scale, so a template of 0.01 stops at 0.03. A
        // label at that limit is excused from both checks below, since it may be unable to grow or
        // to reach the minimum height.
        const bool atMost = after[id - 1] >= 3.f * templateScale - 1e-3f;  // grows no further
        EXPECT_TRUE(atMost || after[id - 1] > before[id - 1]) << "floor " << id;
        EXPECT_TRUE(atMost || readable::ScreenTextHeight(*label.txtCost) >= readable::MinTextPixels(960) * 0.998f)
            << "floor " << id;
    }
}

// A model that lacks parts still builds its views: what is there is found, what is not
// is left empty, and neither is worth a line in the log.
TEST(SceneViewsOnAPartialModel, FindWhatIsThereAndSayNothingOfTheRest) {
    // The capture is created before any view, so a message logged while a constructor looks for
    // its parts is caught as well.
    engine::LogCapture log;
    engine::SceneObject factory("Factory");
    engine::SceneObject* floors = factory.AddChild(std::make_unique<engine::SceneObject>("Floors"));
    FactoryView factoryView(&factory);
    EXPECT_EQ(factoryView.FloorParent, floors);
    EXPECT_EQ(factoryView.moneyParent, nullptr);
    EXPECT_EQ(factoryView.FactoryUI.btnUnlock, nullptr);
    EXPECT_EQ(factoryView.FactoryCollectUI.txtEarn, nullptr);

    engine::SceneObject floor("Floor");
    engine::SceneObject* ground = floor.AddChild(std::make_unique<engine::SceneObject>("floor"));
    engine::SceneObject* door = ground->AddChild(std::make_unique<engine::SceneObject>("door"));
    FloorView floorView(&floor, FactoryType::Toilet);
    EXPECT_EQ(floorView.goFloor, ground);
    EXPECT_EQ(floorView.trDoor, door);
    // The door has no level variants below it here, so the current door is the door object itself.
    EXPECT_EQ(floorView.curDoor, door);
    EXPECT_EQ(floorView.txtFloorID, nullptr);
    EXPECT_EQ(floorView.floorUI.btnUpgrade, nullptr);

    ProductView productView(&floor);
    EXPECT_EQ(productView.imgFill, nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}
