// The main screen's panels over the real game: what shows when, the collect button, the
// badges, the navigation, the CEO strip, the tip buttons and the bonus timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "MainScreenFixture.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "features/AchievementData.h"
#include "features/AchievementInfo.h"
#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/TipInfo.h"
#include "features/UpgradeInfo.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefCEO.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefUpgrade.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "scene/FloorView.h"
#include "scene/PriceLook.h"
#include "ui/NextGoalProxy.h"

namespace {

// Runs the real game, changes its model or posts messages, and reads the outcome back from the
// scene by path: label texts, active states and panel heights. Progress stored before StartGame is
// loaded by it, while Build and the managers change the running game, whose screens follow through
// Send messages. Many checks come right after the change with no frame between, which also
// requires the refresh to be immediate. Frames are run where a check depends on time, the camera
// or the price looks. Column heights are compared in whole rows, as measured by Row.
class MainWindowTest : public MainScreenTest {
protected:
    // Floors are numbered from 1 and the list from 0, so floor 1 is element 0. A number of 0 would
    // wrap round to a huge index.
    FloorInfo& FloorAt(int number) { return *Factory().Floors()[static_cast<std::size_t>(number - 1)]; }
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but runs on,
    // so later checks may fail as a consequence.
    void Build(int number) { ASSERT_TRUE(FloorAt(number).TryUnlock(true, false)) << "floor " << number; }
    float Height(const std::string& path) { return engine::RectTransform::Of(At(path))->Size().y; }
    // A row is a cell plus the gap to the next one, so a column of three buttons is expected to be
    // 3 * Row high, with the gap counted three times.
    float Row(const std::string& path) {
        auto* grid = At(path)->GetComponent<engine::GridLayoutGroup>();
        return grid->cellSize.y + grid->spacing.y;
    }
    // Shown also returns false when the path finds no object, so a misspelt button name reads as
    // not dimmed.
    bool Dimmed(const std::string& button) { return Shown(button + "/Off"); }
};

TEST_F(MainWindowTest, TheTopPanelAndTheShopWaitForTheFirstIncomeAndThenStay) {
    StartGame();
    EXPECT_FALSE(Shown(TOP));
    EXPECT_FALSE(Shown(BOTTOM + "btnShop"));
    EXPECT_TRUE(Shown(BOTTOM + "btnCollect"));
    Send::Instance().SendMsg<SendType::FloorUnlock>();  // no income yet: nothing changes
    EXPECT_FALSE(Shown(TOP));

    // The test posts nothing here: unlocking the floor has to bring out the panel and the shop by
    // itself.
    Build(1);
    EXPECT_TRUE(Shown(TOP));
    EXPECT_TRUE(Shown(BOTTOM + "btnShop"));
    // The portal hides the top panel; a factory change brings it back.
    Send::Instance().SendMsg<SendType::HideTopPanel>();
    EXPECT_FALSE(Shown(TOP));
    Send::Instance().SendMsg<SendType::FactoryChange>();
    EXPECT_TRUE(Shown(TOP));
    EXPECT_TRUE(Shown(BOTTOM + "btnShop"));
}

TEST_F(MainWindowTest, CollectPostsEvenWithoutCoinAndPaysAndBurstsWithIt) {
    StoreBuiltFloors(1);
    StartGame();
    // The counters start listening after StartGame, so messages posted during the start are not
    // counted.
    Posts<SendType::FactoryCoinCollect> collects;
    Posts<SendType::FactoryCoinChange> changes;
    auto* burst = At(BOTTOM + "btnCollect/FX_box_ui")->GetComponent<engine::ParticleEffect>();
    EXPECT_TRUE(Dimmed(BOTTOM + "btnCollect"));
    // The dimming is a look and does not block the press, so both messages are posted even with
    // nothing to collect.
    Tap(BOTTOM + "btnCollect");
    EXPECT_EQ(collects.count, 1);
    EXPECT_EQ(changes.count, 1);
    EXPECT_FALSE(burst->IsAlive());

    Factory().SetCoin(1234);
    EXPECT_EQ(TextAt(BOTTOM + "btnCollect/txtGold"), Short(1234));
    EXPECT_FALSE(Dimmed(BOTTOM + "btnCollect"));
    Tap(BOTTOM + "btnCollect");
    // The stored cash was 0, so the balance afterwards is exactly the collected pile.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 1234);
    EXPECT_EQ(TextAt(BOTTOM + "btnCollect/txtGold"), "0");
    EXPECT_EQ(TextAt(BAR + "BG/Coin/Text"), Short(1234));
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(collects.count, 2);
}

TEST_F(MainWindowTest, TheMissionBadgeCountsCollectableMissions) {
    StoreBuiltFloors(0, 1e6);
    StartGame();
    EXPECT_FALSE(Shown(BOTTOM + "btnMisson/tip"));
    EXPECT_FALSE(Shown(BOTTOM + "btnAchievement/tip"));
    Build(1);
    Build(2);  // "build floor 2 in factory 1"
    ASSERT_EQ(MissionMgr::Instance().CompleteCount(), 1);
    EXPECT_TRUE(Shown(BOTTOM + "btnMisson/tip"));
    EXPECT_EQ(TextAt(BOTTOM + "btnMisson/tip/Text"), "1");
    // The first mission has not been collected, so its count stays and the second one raises the
    // badge to 2.
    Build(3);  // "build 3 floors in total"
    EXPECT_EQ(TextAt(BOTTOM + "btnMisson/tip/Text"), "2");
}

TEST_F(MainWindowTest, NavigationLooksUsableOnlyWhereItLeadsAndPostsTheSwitch) {
    StartGame();
    EXPECT_TRUE(Dimmed(BOTTOM + "btnPre"));
    EXPECT_TRUE(Dimmed(BOTTOM + "btnNext"));  // the next factory waits for this one to open
    EXPECT_FALSE(Shown(BOTTOM + "btnPortal"));
    Build(1);
    EXPECT_TRUE(Dimmed(BOTTOM + "btnPre"));
    EXPECT_FALSE(Dimmed(BOTTOM + "btnNext"));
    EXPECT_FALSE(Shown(BOTTOM + "btnPortal"));  // the portal waits at the world's last factory
    WindowMgr::Instance().CloseWindow("NewFloorWindow");  // the new floor's greeting covers the screen

    Posts<SendType::NextFactory> next;
    Posts<SendType::PreFactory> pre;
    Posts<SendType::ShowTopPanel> showTop;
    Tap(BOTTOM + "btnNext");
    Tap(BOTTOM + "btnPre");
    EXPECT_EQ(next.count, 1);
    EXPECT_EQ(pre.count, 1);
    // Only a minimum is fixed here, which leaves open how many of the two taps post ShowTopPanel.
    EXPECT_GE(showTop.count, 1);
}

TEST_F(MainWindowTest, FloorPricesOutOfReachLookSoAndAFloorAtTheTopShowsAPlainMaxLabel) {
    StoreBuiltFloors(2, 0);
    // Replaces the level 1 that StoreBuiltFloors has just stored for floor 2, so it has to come
    // after that call.
    LocalSave::SetInt(SaveKeys::FloorLevel(2, 1), 25);
    LocalSave::SetInt(SaveKeys::FloorPrestigeLevel(2, 1), 2);  // no prestige left to offer
    StartGame();
    const std::string floors = "Pool/Factory_1_1(Clone)/Floors/";
    // The floors share one object name, so a floor is picked by its place among them: level(2) is
    // the second Floor_Toilet(Clone).
    auto level = [&](int n) {
        return At(floors + "Floor_Toilet(Clone)#" + std::to_string(n) + "/productLineUI/btnUpgrade");
    };
    // Two signs have to agree: the look of the button and the colour of its price.
    auto unpaid = [](engine::SceneObject* button, engine::Text* price) {
        return PriceLook::LooksUnaffordable(button->GetComponent<engine::Button>()) &&
               price->color == ToolMgr::HexToColor(PriceLook::CANNOT_PAY);
    };
    auto* price = level(1)->Find("Text")->GetComponent<engine::Text>();
    EXPECT_TRUE(unpaid(level(1), price));
    auto* build = At("Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade/Text")->GetComponent<engine::Text>();
    EXPECT_EQ(build->color, ToolMgr::HexToColor(PriceLook::CANNOT_PAY));

    // The cash was 0, so adding both prices together puts either of them within reach.
    CurrencyMgr::Instance().AddCoin(FloorAt(1).GetUpgradeCost() + FloorAt(3).GetUnlockCost());
    Frame();
    EXPECT_FALSE(PriceLook::LooksUnaffordable(level(1)->GetComponent<engine::Button>()));
    EXPECT_EQ(price->color, engine::Color::White());  // the template's own
    EXPECT_NE(build->color, ToolMgr::HexToColor(PriceLook::CANNOT_PAY));

    // A countdown skipped with diamonds: the same look until the diamonds reach it.
    FloorAt(3).SetUnlockTime(TimeMgr::GetTimeStamp(true) + 3600);
    FloorAt(3).State = FloorState::WaitCutDown;
    // The unlock time and the state were written straight into the model, so the message is posted
    // by hand to make the view turn to the countdown.
    Send::Instance().SendMsg<SendType::FloorUnlock>();
    Frame();
    const std::string skip = "Pool/Factory_1_1(Clone)/FactoryUI/TimeLock/BuildingPermitPending/btnDiamond";
    ASSERT_TRUE(Shown(skip));
    EXPECT_TRUE(unpaid(At(skip), At(skip + "/Text")->GetComponent<engine::Text>()));
    // The skip button is priced in diamonds, so its look has to change with that balance and not
    // with the cash.
    CurrencyMgr::Instance().AddDiamond(1000);
    Frame();
    EXPECT_FALSE(PriceLook::LooksUnaffordable(At(skip)->GetComponent<engine::Button>()));

    // At the top: the figure reads "Max", with no face, no cover and nothing to press.
    auto* top = level(2)->GetComponent<engine::Button>();
    EXPECT_EQ(level(2)->Find("Text")->GetComponent<engine::Text>()->text, "Max");
    EXPECT_FALSE(top->interactable);
    // Alpha 0 hides the button's face while the object stays in place, so its Text child can still
    // show the figure.
    EXPECT_EQ(level(2)->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_FALSE(level(2)->Find("arrow")->ActiveSelf());
    EXPECT_FALSE(PriceLook::LooksUnaffordable(top));
}

TEST_F(MainWindowTest, ThePortalIsOfferedAtTheLastFactoryOfAWorld) {
    StoreBuiltFloors(1);
    // The game opens at the stored factory, so no switching is needed. The only floor stored as
    // built is in factory 1, so the portal does not wait for a floor here.
    LocalSave::SetInt(SaveKeys::CurrentFactoryId, 3);
    StartGame();
    ASSERT_EQ(FactoryMgr::Instance().CurFactoryID(), 3);
    EXPECT_TRUE(Shown(BOTTOM + "btnPortal"));
    Posts<SendType::ShowPortal> portal;
    Posts<SendType::HideTopPanel> hideTop;
    Tap(BOTTOM + "btnPortal");
    EXPECT_EQ(portal.count, 1);
    EXPECT_EQ(hideTop.count, 1);
    EXPECT_TRUE(FactoryMgr::Instance().InPortal);
    EXPECT_FALSE(Shown(BOTTOM + "btnPortal"));  // not again while the portal shows
}

TEST_F(MainWindowTest, TheNewFloorButtonShowsOnlyFarBelowATopThatCanGrow) {
    StoreBuiltFloors(6, 1e12);
    StartGame();
    Frame();
    // The button depends on the camera being at its closest position. That has to hold at the
    // start, because the tap below flies the camera away and the button must go with it.
    ASSERT_TRUE(CameraViewMgr::Instance().IsClosest());
    EXPECT_TRUE(Shown(TOP + "/btnNewFloor"));
    Posts<SendType::CameraToLastLockFloor> flights;
    Tap(TOP + "/btnNewFloor");
    EXPECT_EQ(flights.count, 1);
    Frame();
    EXPECT_FALSE(CameraViewMgr::Instance().IsClosest());
    EXPECT_FALSE(Shown(TOP + "/btnNewFloor"));
    // Back down the tower, but without the cash for the next floor.
    Send::Instance().SendMsg<SendType::FactoryChange>();
    Frame();
    // The cash is taken only after the camera is back, so the missing money is what keeps the
    // button hidden.
    CurrencyMgr::Instance().SetGold(0);
    EXPECT_TRUE(CameraViewMgr::Instance().IsClosest());
    EXPECT_FALSE(Shown(TOP + "/btnNewFloor"));
}

TEST_F(MainWindowTest, TheCeoStripGrowsARowPerHiredCeo) {
    StoreBuiltFloors(1);
    StartGame();
    const std::string strip = TOP + "/LeftPanel/CEO";
    float row = Row(strip);
    // The CEO window's own button takes one row before anyone is hired, so one hire makes two rows
    // and two hires make three.
    EXPECT_FLOAT_EQ(Height(strip), row);
    CEOInfo* first = CEOMgr::Instance().RandomHire(true);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(Height(strip), 2 * row);
    CEOMgr::Instance().RandomHire(false);
    EXPECT_FLOAT_EQ(Height(strip), 3 * row);
    // The hired ones follow the CEO window's button, in the CEO list's order.
    engine::SceneObject* column = At(strip);
    std::vector<std::string> portraits;
    // Counting active items of this one name leaves out the CEO window's button and hidden items.
    for (auto& item : column->Children())
        if (item->ActiveSelf() && item->Name() == "Ceo00 (1)")
            portraits.push_back(item->Find("BtnCeo/Image")->GetComponent<engine::Image>()->SpriteName());
    std::vector<std::string> hired;
    for (auto& info : CEOMgr::Instance().InfoList())
        if (info->Lv() > 0) hired.push_back(info->GetCEOIcon());
    // Comparing the vectors checks the order as well as the set of portraits.
    EXPECT_EQ(portraits, hired);
}

TEST_F(MainWindowTest, TipButtonsArePooledAndTheColumnFollowsTheShownCount) {
    StoreBuiltFloors(1);
    StartGame();
    const std::string column = TOP + "/LeftPanel/Tip";
    // The views keep pointers to these tips, as the comparison with &d below shows, so the tips
    // have to live as long as the views may use them.
    TipNewsInfo a(nullptr, nullptr), b(nullptr, nullptr), c(nullptr, nullptr), d(nullptr, nullptr);
    for (TipInfo* tip : {static_cast<TipInfo*>(&a), static_cast<TipInfo*>(&b), static_cast<TipInfo*>(&c)})
        Send::Instance().SendMsg<SendType::ShowTip>({tip});
    TipPanelProxy& tips = *Main().topPanelProxy->tipPanelProxy;
    ASSERT_EQ(tips.viewList.size(), 3u);
    EXPECT_FLOAT_EQ(Height(column), 3 * Row(column));
    EXPECT_EQ(tips.viewList[0]->imgIcon->SpriteName(), "iconNews");

    engine::LogCapture log;
    TipBtnView* middle = tips.viewList[1].get();
    // This tip has no row, so its action is refused, yet the tap still uses up the button.
    middle->btnTip->Click();
    EXPECT_TRUE(log.Contains("tipGiftInfo cant be null"));  // a news tip without its row is refused
    // The tapped button's place stays, empty, so the one below it does not move up under
    // the finger; the next tip fills that place.
    EXPECT_TRUE(middle->go->ActiveSelf());
    EXPECT_FALSE(middle->btnTip->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Height(column), 3 * Row(column));
    engine::SceneObject* last = tips.viewList[2]->go;
    Send::Instance().SendMsg<SendType::ShowTip>({&d});
    EXPECT_EQ(tips.viewList.size(), 3u);
    EXPECT_EQ(middle->tipInfo, &d);
    EXPECT_TRUE(middle->btnTip->gameObject()->ActiveSelf());
    EXPECT_EQ(last, At(column)->Children().back().get());  // nothing moved
    // Places left empty at the foot of the column close.
    tips.viewList[2]->btnTip->Click();
    // Nothing lies below the third place that would have to hold still, so it closes at once and
    // the height falls from three rows to two.
    EXPECT_FALSE(tips.viewList[2]->go->ActiveSelf());
    EXPECT_FLOAT_EQ(Height(column), 2 * Row(column));
}

TEST_F(MainWindowTest, ASecondGuideWaitsBehindTheFirstInsteadOfShowingTwoAlikeButtons) {
    StoreBuiltFloors(1);
    StartGame();
    RefTipGuide row;
    // Both guides come from the same row, so their buttons would look alike. The test tells them
    // apart by address.
    TipGuideInfo first(nullptr, &row), second(nullptr, &row);
    TipNewsInfo news(nullptr, nullptr);
    for (TipInfo* tip : {static_cast<TipInfo*>(&first), static_cast<TipInfo*>(&second), static_cast<TipInfo*>(&news)})
        Send::Instance().SendMsg<SendType::ShowTip>({tip});
    TipPanelProxy& tips = *Main().topPanelProxy->tipPanelProxy;
    // viewList may also hold pooled views that show nothing, so only those with isShow count. The
    // result keeps the order of the views.
    auto shown = [&] {
        std::vector<TipInfo*> out;
        for (auto& v : tips.viewList)
            if (v->isShow) out.push_back(v->tipInfo);
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<TipInfo*>{&first, &news}));  // other kinds are not held back
    engine::LogCapture log;
    tips.viewList[0]->btnTip->Click();
    // Tapping the first guide lets the waiting one out at once, so two tips are shown again: the
    // second guide and the news. The test does not fix which place the guide takes, so it searches
    // for it.
    const std::vector<TipInfo*> after = shown();
    EXPECT_EQ(after.size(), 2u);
    EXPECT_NE(std::find(after.begin(), after.end(), &second), after.end());
    EXPECT_TRUE(tips.waitingGuides.empty());
}

TEST_F(MainWindowTest, TheBoostTimerShowsWhileTheBoostRunsAndCountsDownOnceASecond) {
    StoreBuiltFloors(1);
    StartGame();
    const std::string column = TOP + "/LeftPanel/TimeProgress";
    EXPECT_FALSE(Shown(column + "/Boost"));
    EXPECT_FLOAT_EQ(Height(column), 0);
    Send::Instance().SendMsg<SendType::OpenBoost>();
    EXPECT_TRUE(Shown(column + "/Boost"));
    EXPECT_FALSE(Shown(column + "/AutoCollect"));
    EXPECT_EQ(TextAt(column + "/Boost/Text"), "05:00");
    EXPECT_FLOAT_EQ(Height(column), Row(column));
    Main().topPanelProxy->timePanelProxy->curTime = 0;  // count from the boost's start
    int rewrites = 0;
    std::string last = TextAt(column + "/Boost/Text");
    // Twelve frames of 0.25 s make 3 s, so a label that steps once a second changes three times,
    // from 05:00 to 04:57.
    for (int frame = 0; frame < 12; ++frame) {
        Frame(0.25);
        if (TextAt(column + "/Boost/Text") != last) ++rewrites;
        last = TextAt(column + "/Boost/Text");
    }
    EXPECT_EQ(rewrites, 3);
    EXPECT_EQ(last, "04:57");
    Send::Instance().SendMsg<SendType::OpenAutoCollect>();
    EXPECT_FLOAT_EQ(Height(column), 2 * Row(column));
    // The boost has 297 s left, so 300 s end it. Auto-collect was opened 3 s later and outlasts
    // the same run, which leaves one row.
    Run(300, 0.25);
    EXPECT_FALSE(Shown(column + "/Boost"));
    EXPECT_TRUE(Shown(column + "/AutoCollect"));
    EXPECT_FLOAT_EQ(Height(column), Row(column));
}

TEST_F(MainWindowTest, ShopBoostsShowTheTimeUntilTheRocketsMultiplierChanges) {
    StoreBuiltFloors(1);
    StartGame();
    const std::string rocket = TOP + "/btnMultiple";
    EXPECT_FALSE(Shown(rocket + "/Timer"));
    BoostMgr::Instance().AddBoost(4, true, true);  // x10 for 900 s
    EXPECT_TRUE(Shown(rocket + "/Timer"));
    EXPECT_EQ(TextAt(rocket + "/Timer/Text"), "15:00");
    BoostMgr::Instance().AddBoost(9, true, true);  // x1000 for 60 s: the x1010 holds for a minute
    // Running boosts are added and not multiplied: 10 + 1000 gives x1010. The timer follows the
    // boost that ends first, because that is when the figure changes.
    EXPECT_EQ(TextAt(rocket + "/txtMultiple"), "x1010");
    EXPECT_EQ(TextAt(rocket + "/Timer/Text"), "01:00");
    Run(10, 0.25);
    EXPECT_EQ(TextAt(rocket + "/Timer/Text"), "00:50");
    Run(52, 0.25);
    EXPECT_EQ(TextAt(rocket + "/txtMultiple"), "x10");
    // 10 + 52 = 62 s have passed and the 60 s boost is over, so the timer has turned to the first
    // one: 900 - 62 = 838 s, or 13:58.
    EXPECT_EQ(TextAt(rocket + "/Timer/Text"), "13:58");
    // 838 s are left, so 840 s end the last boost, and the multiplier label goes empty along with
    // the timer.
    Run(840, 1);
    EXPECT_FALSE(Shown(rocket + "/Timer"));
    EXPECT_EQ(TextAt(rocket + "/txtMultiple"), "");
}

// Every figure on screen is the model's own figure the moment a bonus or a boost changes
// it: each floor's income and level price, the office's income (running boosts included),
// the next floor's price, COLLECT and the next goal.
TEST_F(MainWindowTest, EveryFigureFollowsResearchCeosAchievementsAndBoostsAtOnce) {
    StoreBuiltFloors(3, 1e7);
    LocalSave::SetString(SaveKeys::Diamond, "100");
    LocalSave::SetInt(SaveKeys::FirstGuideStep, FirstGuideProxy::Done);
    StartGame();
    Run(0.5);
    FactoryView* view = FactoryViewMgr::Instance().CurrentFactoryView();
    ASSERT_NE(view, nullptr);
    auto text = [](engine::Text* t) { return t ? t->text : std::string("<no label>"); };
    // goal: whether the strip was refreshed by the change itself (after frames of play its
    // wait counts coin that has piled up since its last refresh).
    auto agree = [&](const std::string& when, bool goal = true) {
        // Adds the name of the step to failures reported below, since the same checks run after a
        // whole series of changes.
        SCOPED_TRACE(when);
        FactoryInfo& factory = Factory();
        double floors = 0;
        for (auto& floor : factory.Floors()) {
            // Floors still locked add nothing to the sum, and their labels are not compared.
            if (floor->State != FloorState::Unlock) continue;
            floors += floor->GetPerSecondIncome();
            FloorUI& label = view->GetFloorViewWithInfo(floor.get())->floorUI;
            EXPECT_EQ(text(label.txtIncome), Short(floor->GetPerSecondIncome()) + "/s") << "floor " << floor->GetFloorID();
            EXPECT_EQ(text(label.txtCost), Short(floor->GetUpgradeCost())) << "floor " << floor->GetFloorID();
        }
        // The office says what the pile really grows by.
        const double earn = floors * BoostMgr::Instance().GetTotalMul();
        // The total multiplier is applied once, to the sum of the floors. Floors earning 10, 20
        // and 30 a second under x2 would give 120.
        EXPECT_DOUBLE_EQ(factory.EarnPerSecond(), earn);
        EXPECT_EQ(text(view->FactoryCollectUI.txtEarn), Short(earn) + "/s");
        EXPECT_EQ(text(view->FactoryUI.txtCost), Short(factory.GetLastFloor(false)->GetUnlockCost()));
        EXPECT_EQ(TextAt(BOTTOM + "btnCollect/txtGold"), Short(factory.Coin()));
        if (goal)
            EXPECT_EQ(TextAt("Win_MainWindow/Root/Guide/Goal/Text"),
                      NextGoalProxy::GoalText(factory, CurrencyMgr::Instance().Gold()));
    };
    agree("at the start", false);

    UpgradeInfo* prices = nullptr;
    // The loop has no break, so the last unlocked product price research in the list is the one
    // bought.
    for (auto& u : UpgradeMgr::Instance().All())
        if (u->refUpgrade->ProfitType == ProfitType::ProductPrice && u->IsUnLock()) prices = u.get();
    ASSERT_NE(prices, nullptr);
    // From here until the speed boost is run out, the checks follow the changes with no frame
    // between, so a label that waits for the next frame fails.
    prices->Upgrade(false);
    agree("after buying research");

    CEOMgr::Instance().RandomHire(false);  // the first hire raises profits
    agree("after hiring a CEO");
    for (auto& c : CEOMgr::Instance().InfoList())  // one that lowers level prices
        if (c->refCEO->Name == "Budget Barry") c->Upgrade(true);
    agree("after a CEO who bargains");

    AchievementData* goal = AchievementMgr::Instance().InfoDic().front()->DataList().front().get();
    // Progress is raised by the whole condition in one go, so the goal is met whatever amount it
    // asks for, and Complete can then collect it.
    goal->AddValue(AchievementType::Product, goal->refAchievement->ProductID, goal->GetCondition());
    goal->Complete();
    agree("after collecting an achievement");

    BoostMgr::Instance().AddBoost(1, true, true);  // x2 coin
    // Makes sure the boost really raised the multiplier. At x1 the next check could not tell
    // whether the office applies it.
    ASSERT_GT(BoostMgr::Instance().GetTotalMul(), 1.f);
    agree("with a coin boost");
    Send::Instance().SendMsg<SendType::OpenBoost>();
    agree("while the speed boost runs");
    // Runs one second beyond the longest boost time, so the boost is over when its flag is read.
    Run(FactoryMgr::Instance().MaxBoostTime() + 1, 0.25);
    ASSERT_FALSE(FactoryMgr::Instance().BoostOpen);
    agree("after the speed boost ended", false);
}

TEST_F(MainWindowTest, AClosedMainWindowHearsNothingAndAReopenedOneHearsAgain) {
    StartGame();
    // The main screen's own subscriptions, by kind.
    const std::map<SendType, std::size_t> ours = {
        {SendType::ShowTip, 1},          {SendType::ShowFlyReward, 1},     {SendType::CEOUpgrade, 2},
        {SendType::SpeedBoostOpen, 2},   {SendType::AutoCollectOpen, 1},   {SendType::CameraClosetChange, 1},
        {SendType::MissionTip, 1},       {SendType::FactoryCoinChange, 1}, {SendType::GoldChange, 1},
        {SendType::FactoryChange, 2},    {SendType::FloorUnlock, 3},       {SendType::TotalBoostMulChange, 2},
        {SendType::ShowTopPanel, 1},     {SendType::HideTopPanel, 1},      {SendType::WorldChange, 1},
        {SendType::UnlockAllView, 2},    {SendType::AchievementCanComplete, 1}, {SendType::ResearchRefresh, 1},
        {SendType::AchievementProfitChange, 2},
    };
    // Other listeners may be subscribed to the same kinds, so the totals are noted first and only
    // the differences are compared with the table.
    std::map<SendType, std::size_t> open;
    for (auto& [kind, n] : ours) open[kind] = Send::Instance().ListenerCount(kind);
    WindowMgr::Instance().CloseWindow("MainWindow");
    // For FloorUnlock, 5 listeners before would have to become 2. The counts are unsigned, so a
    // count that grew would wrap to a huge difference and fail as well.
    for (auto& [kind, n] : ours) EXPECT_EQ(open[kind] - Send::Instance().ListenerCount(kind), n) << SendTypeName(kind);
    WindowMgr::Instance().OpenWindow("MainWindow");
    // The totals have to match exactly after reopening, which catches a handler subscribed twice
    // as well as one left out.
    for (auto& [kind, n] : ours) EXPECT_EQ(Send::Instance().ListenerCount(kind), open[kind]) << SendTypeName(kind);
}

}  // namespace
