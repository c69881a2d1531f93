// The milestone windows over the real game: the greeting of a new floor with its display
// model and its interstitial, the portal's world progress with the way into the next
// world, and the rating prompt.
#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "economy/FloorInfo.h"
#include "features/NativeRating.h"
#include "refdata/RefWorld.h"
#include "sdk/AdManager.h"
#include "sdk/VantoLog.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/RateWindow.h"

namespace {

using VantoGames::VantoLog;

// Plays the game through its own buttons, messages and back key, then checks what is open, what is
// shown, what was logged and which messages were posted. The floor tests reach the greeting by a
// real build, by posting ShowNewFloor or by calling Show directly. The world tests write floor
// levels into the local save before StartGame, so the points follow from stored progress. The
// rating test swaps the store request for a counter. Windows are read through Instance() even
// after they close, so some checks concern what a closed window still holds.
const std::string FLOOR_WIN = "Win_NewFloorWindow/Root/";
const std::string MODELS = FLOOR_WIN + "Model/toilet/";
const std::string WORLD_WIN = "Win_NewWorldWindow/Root/TopBG/";
// Asked for while the interval has not passed: the ad manager says so and shows nothing.
constexpr const char* INTERSTITIAL_ASKED = "ShowInterstitialAD: the interval";

class NewFloorWindowTest : public MainScreenTest {
protected:
    // The interstitial checks read the log, so logging is set to DEBUG and the ad manager made
    // before a test body runs.
    NewFloorWindowTest() {
        VantoLog::Initialize(VantoGames::VantoLogLevel::DEBUG);
        VantoGames::AdManager::Instance();
    }
    // The log setup is static and would outlast the test without this reset.
    ~NewFloorWindowTest() override { VantoLog::ResetForTests(); }
    // Floors are numbered from 1 but stored from 0, so floor 4 is element 3. Nothing here checks
    // the range. The factory keeps ownership of the floor returned.
    FloorInfo* FloorOf(int factory, int number) {
        FactoryInfo* f = FactoryMgr::Instance().GetFacotryInfoFromID(factory);
        return f->Floors()[static_cast<std::size_t>(number - 1)].get();
    }
    // The models shown, by their child names.
    std::vector<std::string> ShownModels() {
        std::vector<std::string> out;
        // MODELS ends in a slash for joining child names, so the slash is cut off to get the path
        // of the parent itself.
        for (auto& m : At(MODELS.substr(0, MODELS.size() - 1))->Children())
            if (m->ActiveSelf()) out.push_back(m->Name());
        return out;
    }
};

TEST_F(NewFloorWindowTest, BuildingTheFirstFloorGreetsItWithModelOneAndOkAsksForNoAd) {
    StartGame();
    Tap("Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade");
    Run(0.5);  // the window grows in
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
    EXPECT_EQ(NewFloorWindow::Instance()->FloorID, 1);
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"toilet1"});
    EXPECT_TRUE(Shown(MODELS + "toilet1/Toilet"));
    EXPECT_FALSE(Shown(MODELS + "toilet1/Cow"));
    // Capturing starts just before the tap, so anything logged while the floor was built cannot
    // affect the check.
    engine::LogCapture log;
    Tap(FLOOR_WIN + "btnOK");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
    EXPECT_FALSE(log.Contains(INTERSTITIAL_ASKED));
    EXPECT_EQ(NewFloorWindow::Instance()->floorInfo, nullptr);
}

// OK asks for an ad when two things hold: the floor is not number 1 of its factory, and IsAdUnlock
// is false. Floor 1 of factory 2 therefore asks for nothing, while floor 10 of the same factory
// does.
TEST_F(NewFloorWindowTest, EveryLaterFloorNotOpenedByAnAdAsksForAnInterstitial) {
    StartGame();
    struct Case {
        int factory, number;
        bool adUnlock;
        const char* model;
        const char* kind;
        bool asks;
    };
    // The floor number picks the model and the factory picks the child inside it: floor 10 of
    // factory 2 shows toilet10 with Cow.
    for (const Case& c : {Case{1, 4, false, "toilet4", "Toilet", true}, Case{1, 4, true, "toilet4", "Toilet", false},
                          Case{2, 1, false, "toilet1", "Cow", false}, Case{2, 10, false, "toilet10", "Cow", true},
                          Case{3, 2, false, "toilet2", "Sheep", true}}) {
        SCOPED_TRACE(std::string(c.model) + " " + c.kind + (c.adUnlock ? " after an ad" : ""));
        FloorInfo* floor = FloorOf(c.factory, c.number);
        // Set before the greeting is posted, so the flag is in place whenever the window reads it.
        floor->IsAdUnlock = c.adUnlock;
        Send::Instance().SendMsg<SendType::ShowNewFloor>({floor});  // as the floor model does when built
        Run(0.5);
        EXPECT_EQ(ShownModels(), std::vector<std::string>{c.model});
        // All three kinds are checked, so one left showing from an earlier case fails here.
        for (const char* kind : {"Toilet", "Cow", "Sheep"})
            EXPECT_EQ(Shown(MODELS + c.model + "/" + kind), std::string(kind) == c.kind) << kind;
        engine::LogCapture log;
        Tap(FLOOR_WIN + "btnOK");
        EXPECT_EQ(log.Contains(INTERSTITIAL_ASKED), c.asks);
        EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
        // The flag sits on the game's own floor object, which outlives this pass of the loop.
        floor->IsAdUnlock = false;
    }
}

TEST_F(NewFloorWindowTest, WithoutAFloorTheModelsStayAndOkStillCloses) {
    StartGame();
    NewFloorWindow::Show(FloorOf(1, 3));
    Run(0.5);
    engine::LogCapture log;
    // Null data is logged and otherwise ignored: the window keeps toilet3 and FloorID 3 from the
    // floor it was opened with.
    NewFloorWindow::Instance()->SetData(nullptr);
    EXPECT_TRUE(log.Contains("FloorInfo is null!"));
    EXPECT_EQ(ShownModels(), std::vector<std::string>{"toilet3"});
    EXPECT_EQ(NewFloorWindow::Instance()->FloorID, 3);
    Tap(FLOOR_WIN + "btnOK");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
    // Opened with nothing to greet, OK closes without asking for an ad.
    log.Clear();
    // The capture was emptied first, so the ad check below covers this second opening alone.
    NewFloorWindow::Show(nullptr);
    Run(0.5);
    Tap(FLOOR_WIN + "btnOK");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
    EXPECT_FALSE(log.Contains(INTERSTITIAL_ASKED));
}

// The greeting has no close: the back key does its OK, and then reaches nothing more.
TEST_F(NewFloorWindowTest, TheBackKeyDoesTheGreetingsOK) {
    StartGame();
    Tap("Pool/Factory_1_1(Clone)/FactoryUI/Lock/btnUpgrade");
    Run(0.5);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
    PressBack();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
    EXPECT_EQ(NewFloorWindow::Instance()->floorInfo, nullptr);
    EXPECT_FALSE(WindowMgr::Instance().CloseTopmostClosable());  // the main screen stays
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
}

class NewWorldWindowTest : public MainScreenTest {
protected:
    // The first world with its first two buildings complete and the third one floor short.
    void StartAtTheLastBuilding() {
        // Floor ids run on across the factories, ten to each: id 20 gives 19 / 10 + 1 = 2 and id
        // 21 gives 20 / 10 + 1 = 3. Stopping at 29 leaves factory 3 with nine of its ten floors.
        for (int id = 1; id <= 29; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, (id - 1) / 10 + 1), 1);
        LocalSave::SetInt(SaveKeys::CurrentFactoryId, 3);
        StartGame();
    }
    // Dereferenced without a check, so a test has to open the window first.
    NewWorldWindow& Window() { return *NewWorldWindow::Instance(); }
    // One entry for each visible point, in list order, true where its tick is shown. Hidden points
    // are skipped, so the length is also the number of buildings on display. ActiveSelf reads the
    // object's own flag, which lets this work on a closed window too.
    std::vector<bool> Checks() {
        std::vector<bool> out;
        for (auto& p : Window().pointList)
            if (p->ItemGO()->ActiveSelf()) out.push_back(p->imgYes->ActiveSelf());
        return out;
    }
    bool Covered() { return Shown(WORLD_WIN + "btnEnter/unactive"); }
};

TEST_F(NewWorldWindowTest, AnIncompleteWorldShowsItsPointsAndKeepsTheDoorShut) {
    StartAtTheLastBuilding();
    Tap(BOTTOM + "btnPortal");
    Run(0.5);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Shown(WORLD_WIN + "point/pointBg"));  // the template itself stays hidden
    EXPECT_EQ(TextAt(WORLD_WIN + "Text"), "COMPLETE 3 Buildings\nTO ENTER\nNEW WORLD!");
    EXPECT_TRUE(Covered());
    // Counting starts before the tap. No HidePortal, the same world and an open window together
    // show that the covered button did nothing.
    Posts<SendType::HidePortal> hides;
    Tap(WORLD_WIN + "btnEnter");
    EXPECT_EQ(hides.count, 0);
    EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), 100);
    EXPECT_TRUE(FactoryMgr::Instance().InPortal);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
    // Leaving the portal closes it.
    Tap(BOTTOM + "btnPre");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 3);
}

TEST_F(NewWorldWindowTest, UnlockingEverythingWhileOpenLetsThePlayerIntoTheNextWorld) {
    StartAtTheLastBuilding();
    Tap(BOTTOM + "btnPortal");
    Run(0.5);
    FactoryMgr::Instance().UnlockAll();
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Covered());
    // The greetings of the new floors come with it; put them away.
    WindowMgr::Instance().CloseWindow("NewFloorWindow");

    std::vector<std::string> order;
    // Two separate counters could not tell which message came first, so one object listens to both
    // and appends to a single list.
    struct Recorder {
        std::vector<std::string>& order;
        void OnHide(const NoArgs&) { order.push_back("HidePortal"); }
        void OnWorld(const WorldChangeArgs&) { order.push_back("WorldChange"); }
    } rec{order};
    engine::Subscriptions listening;
    listening += Send::Instance().Subscribe<SendType::HidePortal>(&rec, &Recorder::OnHide);
    listening += Send::Instance().Subscribe<SendType::WorldChange>(&rec, &Recorder::OnWorld);
    Tap(WORLD_WIN + "btnEnter");
    // Ends both subscriptions while rec still exists, so the list holds just what the tap posted.
    listening.Reset();

    EXPECT_EQ(order, (std::vector<std::string>{"HidePortal", "WorldChange"}));
    FactoryMgr& factories = FactoryMgr::Instance();
    EXPECT_EQ(factories.CurWorldID(), 101);
    // Factories 1 to 3 make up world 100, so world 101 begins at factory 4.
    EXPECT_EQ(factories.CurFactoryID(), 4);
    EXPECT_FALSE(factories.InPortal);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
    EXPECT_TRUE(Shown("Pool/Factory_2_1(Clone)"));
    // Closed, it no longer listens.
    factories.UnlockAll();
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true, true}));
}

// Entering is for good: the back key never takes the player through the portal.
TEST_F(NewWorldWindowTest, TheBackKeyDoesNotEnterTheNextWorld) {
    // With id 30 included the third building is complete as well, so the door is open from the
    // start.
    for (int id = 1; id <= 30; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, (id - 1) / 10 + 1), 1);
    LocalSave::SetInt(SaveKeys::CurrentFactoryId, 3);
    StartGame();
    Tap(BOTTOM + "btnPortal");
    Run(0.5);
    // Behind a shut door the back key could not enter anyway, so the test proves something only
    // when this holds.
    ASSERT_FALSE(Covered());
    PressBack();
    EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), 100);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("NewWorldWindow"));
}

TEST_F(NewWorldWindowTest, AWorldOfFewerBuildingsHidesTheSurplusPoints) {
    StartAtTheLastBuilding();
    Tap(BOTTOM + "btnPortal");
    // The first opening is made with the real world, so that three points already exist when the
    // smaller one is shown.
    ASSERT_EQ(Window().pointList.size(), 3u);
    Tap(BOTTOM + "btnPre");
    FactoryMgr& factories = FactoryMgr::Instance();
    // Factories 1 to 2 inclusive give 2 points. Both are complete in the save, so the door opens
    // although building 3 is a floor short.
    RefWorld small;
    small.Index = 100;
    small.StartFactory = 1;
    small.EndFactory = 2;
    const RefWorld* real = factories.refWorld;
    // The game now points at a local object, so the real world must be put back before the test
    // returns. The checks in between are EXPECTs, which carry on to that line after a failure; a
    // failing ASSERT would return first.
    factories.refWorld = &small;
    WindowMgr::Instance().OpenWindow<NewWorldWindow>();
    EXPECT_EQ(Window().pointList.size(), 3u);  // reused, not made again
    EXPECT_EQ(Checks(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(Covered());
    EXPECT_EQ(TextAt(WORLD_WIN + "Text"), "COMPLETE 2 Buildings\nTO ENTER\nNEW WORLD!");
    WindowMgr::Instance().CloseWindow<NewWorldWindow>();
    factories.refWorld = real;
}

// Install takes ownership of the object, so the count is kept in the caller's variable, which must
// outlive the last request.
struct CountingRating : NativeRating {
    explicit CountingRating(int& n) : requests(n) {}
    void ShowRate() override { ++requests; }
    int& requests;
};

class RateWindowTest : public MainScreenTest {};

TEST_F(RateWindowTest, YesMakesOneStoreRequestNoOnlyCloses) {
    StartGame();
    // One counter serves all three prompts: No leaves it at 0, Yes brings it to 1 and the back key
    // leaves it at 1.
    int requests = 0;
    NativeRating::Install(std::make_unique<CountingRating>(requests));
    Send::Instance().SendMsg<SendType::ShowRate>({1, 15});  // the trigger of the rating manager
    Run(0.5);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("RateWindow"));
    ASSERT_NE(RateWindow::Instance(), nullptr);
    Tap("Win_RateWindow/Root/BG/btnNo");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("RateWindow"));
    EXPECT_EQ(requests, 0);

    Send::Instance().SendMsg<SendType::ShowRate>({1, 15});
    Run(0.5);
    Tap("Win_RateWindow/Root/BG/btnYes");
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("RateWindow"));
    EXPECT_EQ(requests, 1);
    // The back key says No.
    Send::Instance().SendMsg<SendType::ShowRate>({1, 15});
    Run(0.5);
    PressBack();
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("RateWindow"));
    EXPECT_EQ(requests, 1);
    // Closed, the prompt takes no taps: the bottom bar under it works again.
    Posts<SendType::FactoryCoinCollect> collects;
    Tap(BOTTOM + "btnCollect");
    EXPECT_EQ(collects.count, 1);
}

}  // namespace
