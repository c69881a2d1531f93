// The window manager and the window lifecycle, on test windows built from templates.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/controls/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/MaskItemView.h"
#include "ui/MsgTipWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/TipInfoWindow.h"

namespace {

using nlohmann::json;
using Calls = std::vector<std::string>;

// Opens and closes windows built from templates through WindowMgr, and checks lifecycle order,
// animations, groups, masks, the back key and what gets logged when a template is incomplete. A
// test first writes a template and registers its component, then opens the window by name or type,
// steps frames if something animates, and reads the result. Windows made by AddWindow append their
// lifecycle calls to the shared list "calls", which tests clear between phases so that a
// comparison covers one phase only. Log checks work the same way with LogCapture, which must exist
// before the step whose messages it should catch.
class WindowMgrTest : public UiTest {
protected:
    WindowMgr& wm = WindowMgr::Instance();
};

TEST_F(WindowMgrTest, OpenAndCloseRunTheLifecycleInOrderAndOnlyOnce) {
    AddWindow("Shop");
    wm.OpenWindow("Shop");
    wm.OpenWindow("Shop");  // already open: nothing happens
    // Without an animation the whole opening runs inside OpenWindow, so no frame is stepped before
    // this check. InitMsg comes before OnOpen, which means messages can already reach a window
    // whose OnOpen has not run.
    EXPECT_EQ(calls, (Calls{"Shop.InitCtrl", "Shop.OnPreOpen", "Shop.InitMsg", "Shop.OnOpen"}));
    engine::SceneObject* w = Win("Shop");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ActiveSelf());
    // With no windowType in its settings a window lands on the normal canvas.
    EXPECT_EQ(w->Parent(), UIRootTwoD::Instance->normalCanvas);
    EXPECT_EQ(wm.OpenList(), Calls{"Shop"});

    calls.clear();
    wm.CloseWindow("Shop");
    wm.CloseWindow("Shop");
    EXPECT_EQ(calls, (Calls{"Shop.ClearMsg", "Shop.OnPreClose", "Shop.OnClose"}));
    // Closing only deactivates the object. It stays in the scene, which is why w can still be read
    // here and is the same object when the window opens again.
    EXPECT_FALSE(w->ActiveSelf());
    EXPECT_TRUE(wm.OpenList().empty());

    calls.clear();
    wm.OpenWindow("Shop");  // made once, opened again: no second InitCtrl
    EXPECT_EQ(calls, (Calls{"Shop.OnPreOpen", "Shop.InitMsg", "Shop.OnOpen"}));
    EXPECT_EQ(Win("Shop"), w);
}

TEST_F(WindowMgrTest, AnimationsRunOnRealTimeAndOnOpenWaitsForTheirEnd) {
    struct Case {
        const char* anim;
        std::function<void(engine::SceneObject*, float alpha)> checkHalfway;
    } cases[] = {
        {"Scale", [](engine::SceneObject* w, float) { EXPECT_GT(w->localScale.x, 0.1f); EXPECT_LT(w->localScale.x, 1); }},
        {"Alpha", [](engine::SceneObject*, float a) { EXPECT_GT(a, 0.1f); EXPECT_LT(a, 1); }},
        {"ScaleAndAlpha", [](engine::SceneObject* w, float a) { EXPECT_LT(w->localScale.x, 1); EXPECT_LT(a, 1); }},
        {"Position", [](engine::SceneObject* w, float) { EXPECT_GT(w->localPosition.y, 100); EXPECT_LT(w->localPosition.y, 500); }},
    };
    // With the scale at zero, an animation driven by game time would never advance and the halfway
    // checks would fail.
    engine::Time::SetTimeScale(0);  // game time stands still; windows still animate
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anim);
        std::string name = std::string("Anim") + c.anim;
        // The 0.3 s length sets the frame steps below: 0.15 s is halfway, and 0.2 s more makes
        // 0.35 s, past the end. For "Position" the window starts at y 600 and moves to 0, so
        // halfway it must lie between 100 and 500.
        AddWindow(name, {{"openAnimType", c.anim}, {"closeAnimType", c.anim}, {"animTime", 0.3},
                         {"defaultPos", {0, 600, 0}}});
        calls.clear();
        wm.OpenWindow(name);
        // InitMsg is the last call so far, as OnOpen is held back until the animation ends.
        EXPECT_EQ(calls.back(), name + ".InitMsg");
        Frame(0.15);
        auto* w = wm.GetWindow(name);
        c.checkHalfway(w->gameObject(), w->canvasGroup->alpha);
        // The flag is set as soon as opening starts, so it does not tell whether OnOpen has run.
        EXPECT_TRUE(w->hasOpen);
        Frame(0.2);
        EXPECT_EQ(calls.back(), name + ".OnOpen");
        EXPECT_EQ(w->gameObject()->localScale, engine::Vec3::One());
        EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 1);

        wm.CloseWindow(name);
        EXPECT_FALSE(w->hasOpen);  // a closing window counts as closed
        // The object must stay active while the closing animation plays, or there would be nothing
        // to see. It is switched off together with OnClose.
        EXPECT_TRUE(w->gameObject()->ActiveSelf());
        Frame(0.35);
        EXPECT_EQ(calls.back(), name + ".OnClose");
        EXPECT_FALSE(w->gameObject()->ActiveSelf());
    }
    // A custom animation is not there: the window opens and closes at once, and says so.
    AddWindow("Custom", {{"openAnimType", "Custom"}, {"closeAnimType", "Custom"}});
    engine::LogCapture log;
    wm.OpenWindow("Custom");
    EXPECT_EQ(calls.back(), "Custom.OnOpen");
    wm.CloseWindow("Custom");
    EXPECT_EQ(calls.back(), "Custom.OnClose");
    // One error for the opening and one for the closing, since each looks up its own animation
    // type.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("未实现"));
}

TEST_F(WindowMgrTest, ClosingDuringTheOpeningSkipsOnOpenAndReopeningDuringTheClosingSkipsOnClose) {
    AddWindow("Pop", {{"openAnimType", "Scale"}, {"closeAnimType", "Scale"}, {"mask", true}});
    wm.OpenWindow("Pop");
    // Only part of the opening has run, so OnOpen is still pending when the close arrives.
    Frame(0.1);
    wm.CloseWindow("Pop");
    Frame(0.5);
    // The close cancels the pending OnOpen, so a window can receive OnClose without ever having
    // received OnOpen. Cleanup in OnClose must cope with that.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Pop.OnOpen"), 0);
    EXPECT_EQ(calls.back(), "Pop.OnClose");

    calls.clear();
    wm.OpenWindow("Pop");
    Frame(0.5);
    wm.CloseWindow("Pop");
    Frame(0.1);
    // Reopened while the closing animation is running. The pending OnClose has to be dropped, or
    // it would switch off a window that is open again.
    wm.OpenWindow("Pop");
    Frame(0.5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Pop.OnClose"), 0);
    EXPECT_TRUE(Win("Pop")->ActiveSelf());
    ASSERT_NE(wm.GetWindow("Pop")->mask, nullptr);
    // The mask is checked as well because the interrupted close had begun to put it away.
    // Reopening must leave it showing.
    EXPECT_TRUE(wm.GetWindow("Pop")->mask->ItemGO->ActiveSelf());
}

TEST_F(WindowMgrTest, OpeningAWindowOfAGroupClosesTheOthersOfItButGroupZeroNever) {
    // Only A has a closing animation, so its OnClose comes later than B's whole opening and the
    // two can be told apart in the call list.
    AddWindow("A", {{"group", 2}, {"closeAnimType", "Alpha"}});
    AddWindow("B", {{"group", 2}});
    AddWindow("Main");
    AddWindow("Top");
    for (const char* n : {"Main", "Top", "A"}) wm.OpenWindow(n);
    calls.clear();
    wm.OpenWindow("B");
    // B is made first, then A goes (with its close animation) before B opens.
    EXPECT_EQ(calls, (Calls{"B.InitCtrl", "A.ClearMsg", "A.OnPreClose", "B.OnPreOpen", "B.InitMsg", "B.OnOpen"}));
    // A leaves the open list when its closing starts, not when its animation ends. Main and Top
    // have no group set and are untouched.
    EXPECT_EQ(wm.OpenList(), (Calls{"Main", "Top", "B"}));
    Frame(0.5);
    EXPECT_EQ(calls.back(), "A.OnClose");

    // Group zero is spared only when another window opens. Asked for by number it closes like any
    // other group: Main and Top go, and B of group 2 stays.
    wm.CloseGroupWindow(0);
    EXPECT_EQ(wm.OpenList(), Calls{"B"});
}

TEST_F(WindowMgrTest, AMaskStandsDirectlyBehindItsWindowAndIsReused) {
    AddWindow("M1", {{"mask", true}, {"windowType", "Modal"}});
    AddWindow("M2", {{"mask", true}, {"windowType", "Modal"}});
    AddWindow("Plain", {{"windowType", "Modal"}});
    // Opened first on the same canvas, so that the mask has another window below it. It must stand
    // between Plain and M1, not simply at the bottom of the layer.
    wm.OpenWindow("Plain");
    wm.OpenWindow("M1");
    engine::SceneObject* w1 = Win("M1");
    MaskItemView* mask = wm.GetWindow("M1")->mask;
    ASSERT_NE(mask, nullptr);
    engine::SceneObject* m = mask->ItemGO;
    EXPECT_EQ(m->Name(), "Mask");
    EXPECT_EQ(m->Parent(), UIRootTwoD::Instance->modalCanvas);
    EXPECT_EQ(m->layer, w1->layer);
    // Siblings draw in index order, so the index just before the window puts the mask behind it
    // and in front of everything older.
    EXPECT_EQ(m->SiblingIndex() + 1, w1->SiblingIndex());
    EXPECT_TRUE(m->ActiveSelf());

    wm.CloseWindow("M1");
    EXPECT_FALSE(m->ActiveSelf());
    EXPECT_EQ(mask->State, UIMaskState::None);
    wm.OpenWindow("M2");
    // M1 is closed and has given its mask back, so M2 takes that one instead of making another.
    EXPECT_EQ(wm.GetWindow("M2")->mask, mask);  // the same mask object serves again
    EXPECT_EQ(m->SiblingIndex() + 1, Win("M2")->SiblingIndex());
    // The first mask is now in use by M2, so M1 cannot have its old one back and a second is made.
    // Masks() then holds two.
    wm.OpenWindow("M1");  // both open: a second mask
    EXPECT_NE(wm.GetWindow("M1")->mask, mask);
    EXPECT_EQ(wm.Masks().size(), 2u);
}

TEST_F(WindowMgrTest, ATapBesideTheContentClosesAWindowThatClosesOnEmpty) {
    AddWindow("Tipped", {{"closeOnEmpty", true}, {"mask", true}});
    wm.OpenWindow("Tipped");
    engine::SceneObject* w = Win("Tipped");
    // AddWindow's template has no such child; it is added because of closeOnEmpty. At index 0 it
    // lies behind the content, so it receives only the taps that the content does not take.
    ASSERT_NE(w->Find("EmptyClose"), nullptr);
    EXPECT_EQ(w->Find("EmptyClose")->SiblingIndex(), 0u);
    // BG has an Image but no Button, and that is enough to stop the tap from reaching EmptyClose.
    Tap("Win_Tipped/Root/BG");  // the content takes the tap
    EXPECT_TRUE(wm.IsOpen("Tipped"));
    // The content is a 600 x 400 panel in the middle, so a point near the corner of the view
    // misses it.
    TapAt(ScriptPlayer::FromView({60, 1800}));  // beside it, over the dimming mask
    EXPECT_FALSE(wm.IsOpen("Tipped"));
}

TEST_F(WindowMgrTest, TheBackKeyClosesTheTopmostClosableWindow) {
    AddWindow("Lower");
    AddWindow("Upper", {{"windowType", "Tips"}});
    wm.OpenWindow("Upper");
    wm.OpenWindow("Lower");  // opened later, but in a lower layer
    bool closedByButton = false;
    // Held in a local variable so that the listener lasts until the end of the test.
    engine::Subscription listening =
        wm.GetWindow("Upper")->gameObject()->Find("Root/BG/btnClose")->GetComponent<engine::Button>()->onClick.Subscribe(
            [&] { closedByButton = true; wm.CloseWindow("Upper"); });
    engine::Input::BeginFrame();
    engine::Input::Back();
    UIRootTwoD::Instance->Update();
    // The back key goes through the window's own btnClose instead of closing it directly, so
    // whatever a window does on that button also happens on back.
    EXPECT_TRUE(closedByButton);
    EXPECT_EQ(wm.OpenList(), Calls{"Lower"});
    // The test puts no listener on Lower's button, and the window is closed all the same.
    EXPECT_TRUE(wm.CloseTopmostClosable());
    EXPECT_TRUE(wm.OpenList().empty());
    // False means that nothing was left to close, which lets a caller decide what else a back
    // should do.
    EXPECT_FALSE(wm.CloseTopmostClosable());
}

// A phone's back pops the page's history between frames: it is the next frame's back key,
// and where closing nothing would let the page go, the game holds the player first.
TEST_F(WindowMgrTest, ABackThatWouldLeaveTheGameClosesWindowsAndOnTheMainScreenAsksAgain) {
    AddWindow("Shop");
    wm.OpenWindow("Shop");
    engine::LogCapture log;
    // Tips are written to the log with this prefix, so the log shows whether the question was
    // asked, even when the tip window is already open.
    const std::string asked = std::string("Tip: ") + UIRootTwoD::BACK_AGAIN_TEXT;

    // Queued, not pressed: it takes effect in the next Frame, unlike Input::Back, which the test
    // follows with a direct Update.
    engine::Input::QueueBack(true);
    Frame();
    EXPECT_FALSE(wm.IsOpen("Shop"));
    EXPECT_FALSE(log.Contains(asked));
    // A second frame shows that the queue is empty. A back delivered twice would find no window
    // left and ask.
    Frame();  // one pop, one back
    EXPECT_FALSE(log.Contains(asked));

    // Escape on the main screen has nowhere to leave to: nothing happens, as ever.
    engine::Input::Back();
    UIRootTwoD::Instance->Update();
    EXPECT_FALSE(log.Contains(asked));

    // No window is open now, so this back has nothing to close and brings up the question instead.
    engine::Input::QueueBack(true);
    Frame();
    EXPECT_TRUE(wm.IsOpen("MsgTipWindow"));
    EXPECT_TRUE(log.Contains(asked));
    // The message itself passes the back key: the next one asks again rather than stop at it.
    log.Clear();
    engine::Input::QueueBack(true);
    Frame();
    EXPECT_TRUE(log.Contains(asked));
}

TEST_F(WindowMgrTest, MissingTemplatesAndComponentsAreReportedAndRemembered) {
    engine::LogCapture log;
    wm.OpenWindow("Nowhere");
    EXPECT_TRUE(log.Contains("Failed UIPrb_Local from ui/Win_Nowhere"));
    EXPECT_TRUE(log.Contains("无法获得窗口Nowhere资源！"));
    EXPECT_TRUE(log.Contains("open window fail window is null Nowhere"));
    // Cleared so that the check after CloseWindow can only see new messages. A second attempt to
    // load would log the missing resource again.
    log.Clear();
    wm.CloseWindow("Nowhere");
    EXPECT_FALSE(log.Contains("无法获得窗口"));  // not loaded again
    // Closing an unknown window logs the same text as opening one, so the words "open window fail"
    // do not prove that an open was tried.
    EXPECT_TRUE(log.Contains("open window fail window is null Nowhere"));

    // This template loads, but it carries no component named after the window. That is a different
    // failure with its own message, and the window must not enter the open list.
    WriteTemplate("ui/Win_Bare", {{"name", "Bare"}, {"components", {{{"type", "Image"}}}}});
    wm.OpenWindow("Bare");
    EXPECT_TRUE(log.Contains("预制上没有挂对应的脚本:Bare"));
    EXPECT_TRUE(wm.OpenList().empty());
}

// Counts OnPreOpen calls, so a test can tell a window that was merely built from one that was
// opened.
class TypedWindow : public BaseWindowWrapper<TypedWindow> {
public:
    int opens = 0;

protected:
    void OnPreOpen() override { ++opens; }
};

TEST_F(WindowMgrTest, InstanceMakesTheWindowClosedAndTypedCallsUseTheClassName) {
    // The registered name, the template's file name and the component type must all match the
    // class name, because the typed calls have only the class to go by.
    engine::ComponentRegistry::RegisterPlain<TypedWindow>("TypedWindow");
    WriteTemplate("ui/Win_TypedWindow", {{"name", "TypedWindow"}, {"rect", {{"anchor", "stretch"}}},
                                         {"components", {{{"type", "TypedWindow"}}}}});
    TypedWindow* w = TypedWindow::Instance();
    ASSERT_NE(w, nullptr);
    // Instance builds the window without opening it. That OnPreOpen has not run either shows
    // below, where the first real open brings the count to 1.
    EXPECT_FALSE(w->hasOpen);
    EXPECT_FALSE(w->gameObject()->ActiveSelf());
    EXPECT_EQ(w->gameObject()->Name(), "Win_TypedWindow");
    wm.OpenWindow<TypedWindow>();
    EXPECT_EQ(w->opens, 1);
    EXPECT_EQ(wm.GetWindow<TypedWindow>(), w);
    wm.CloseWindow<TypedWindow>();
    EXPECT_TRUE(wm.OpenList().empty());
}

// Counts how often the window hands it back. Recycle is the only member that TipInfoWindow needs
// from its tip type here.
struct FakeTip {
    int recycled = 0;
    void Recycle() { ++recycled; }
};

class FakeTipWindow : public TipInfoWindow<FakeTipWindow, FakeTip> {
public:
    int ok = 0, close = 0, refresh = 0;
    void OnOKClick() override { ++ok; }
    void OnCloseClick() override {
        // This override has to close the window itself; counting the click alone would leave it
        // open and the tip would not be given back.
        ++close;
        CloseWindow();
    }
    void Refresh() override { ++refresh; }
};

TEST_F(WindowMgrTest, TipWindowsFindTheirControlsListenWhileOpenAndGiveTheTipBack) {
    engine::ComponentRegistry::RegisterPlain<FakeTipWindow>("FakeTipWindow");
    json button = {{"type", "Button"}};
    json image = {{"type", "Image"}};
    json label = {{"type", "Text"}, {"text", "OK"}};
    WriteTemplate("ui/Win_FakeTipWindow",
                  {{"name", "FakeTipWindow"}, {"rect", {{"anchor", "stretch"}}},
                   {"components", {{{"type", "FakeTipWindow"}}}},
                   {"children", {{{"name", "Root"}, {"rect", {{"anchor", "stretch"}}},
                                  {"children", {{{"name", "BG"}, {"rect", {{"size", {600, 600}}}},
                                                 {"children",
                                                  {{{"name", "btnClose"}, {"rect", {{"pos", {200, 200}}}}, {"components", {image, button}}},
                                                   {{"name", "btnOK"}, {"rect", {{"pos", {0, -200}}}}, {"components", {image, button}},
                                                    {"children", {{{"name", "Text"}, {"components", {label}}}}}},
                                                   {{"name", "title"}, {"components", {label}}},
                                                   {{"name", "icon"}, {"components", {image}}}}}}}}}}}});
    FakeTipWindow* w = FakeTipWindow::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->btnClose && w->btnOK && w->txtTitle && w->txtBtn && w->imgIcon);
    FakeTip tip;
    // Set before opening, because Refresh already runs during the opening and is where a tip
    // window would read its tip.
    w->tipInfo = &tip;
    wm.OpenWindow("FakeTipWindow");
    EXPECT_EQ(w->refresh, 1);
    Tap("Win_FakeTipWindow/Root/BG/btnOK");
    EXPECT_EQ(w->ok, 1);
    Tap("Win_FakeTipWindow/Root/BG/btnClose");
    EXPECT_EQ(w->close, 1);
    // Closing recycles the tip exactly once and then clears the pointer, so the window does not
    // hold on to an object that may be handed to someone else.
    EXPECT_EQ(tip.recycled, 1);
    EXPECT_EQ(w->tipInfo, nullptr);
    w->btnOK->Click();  // closed: its listener is gone
    EXPECT_EQ(w->ok, 1);
}

TEST_F(WindowMgrTest, AWindowReportsEachGapInItsTemplateOnceAndItsButtonsAnswerOnlyWhileOpen) {
    // The welcome-back offer from a template with a close button, a diamond button without its
    // labels, and an info line that is no label: everything else it looks for is missing.
    json button = {{"type", "Button"}};
    json image = {{"type", "Image"}};
    WriteTemplate("ui/Win_OfflineWindow",
                  {{"name", "OfflineWindow"}, {"rect", {{"anchor", "stretch"}}},
                   {"components", {{{"type", "OfflineWindow"}}}},
                   {"children", {{{"name", "Root"}, {"rect", {{"anchor", "stretch"}}},
                                  {"children", {{{"name", "BG"}, {"rect", {{"size", {600, 600}}}},
                                                 {"children",
                                                  {{{"name", "btnClose"}, {"rect", {{"pos", {200, 200}}}}, {"components", {image, button}}},
                                                   {{"name", "btnDiamond"}, {"rect", {{"pos", {0, -200}}}}, {"components", {image, button}}},
                                                   {{"name", "txtInfo"}, {"components", {image}}}}}}}}}}}});
    // Must be in place before Instance, as the gaps are reported while the window is being built,
    // not when it opens.
    engine::LogCapture log;
    OfflineWindow* w = OfflineWindow::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->btnClose && w->btnDiamond);
    // A control that is missing and one of the wrong kind both end as null. The txtInfo child
    // exists but has only an Image, so the log is what tells the two cases apart.
    EXPECT_FALSE(w->btnAD || w->btnCollect || w->txtInfo || w->txtCount || w->txtCost);
    EXPECT_TRUE(log.Contains("OfflineWindow: Win_OfflineWindow has no child Root/BG/missionsBg/txtCount"));
    EXPECT_TRUE(log.Contains("OfflineWindow: Win_OfflineWindow has no child Root/BG/btnDiamond/txtReward"));
    EXPECT_TRUE(log.Contains("OfflineWindow: txtInfo is no label"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 8);  // seven missing, one of the wrong kind

    log.Clear();
    wm.OpenWindow<OfflineWindow>();
    wm.CloseWindow<OfflineWindow>();
    // Opened a second time to show that a repeated opening does not repeat the lookups' warnings.
    wm.OpenWindow<OfflineWindow>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);  // told once, when it was built
    Tap("Win_OfflineWindow/Root/BG/btnClose");
    EXPECT_FALSE(w->hasOpen);
    EXPECT_TRUE(wm.OpenList().empty());
    w->btnClose->Click();  // closed: nothing listens, nothing is closed twice
    EXPECT_TRUE(wm.OpenList().empty());
}

TEST_F(WindowMgrTest, AWindowWhoseControlsAreAllOptionalSaysNothingOfTheirAbsence) {
    // The template has no Root and no children, so each control the window looks for is absent.
    WriteTemplate("ui/Win_CEOUpgradeWindow", {{"name", "CEOUpgradeWindow"}, {"rect", {{"anchor", "stretch"}}},
                                              {"components", {{{"type", "CEOUpgradeWindow"}}}}});
    engine::LogCapture log;
    CEOUpgradeWindow* w = CEOUpgradeWindow::Instance();
    ASSERT_NE(w, nullptr);
    // Silence does not mean the controls were found: optional ones are simply null, and code using
    // them has to check first.
    EXPECT_FALSE(w->btnClose || w->txtTitle || w->btnHire);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(WindowMgrTest, ASecondInterfaceRootRemovesItself) {
    UIRootTwoD& first = UIRootTwoD::Ensure();
    engine::LogCapture log;
    engine::SceneObject* second = engine::Scene::Current().CreateRoot("Another");
    // Adding the component runs its startup at once, so the message is in the log before any frame
    // has passed.
    second->AddComponent<UIRootTwoD>();
    EXPECT_TRUE(log.Contains(" UIRoot2D Already Awaked !!! "));
    EXPECT_EQ(UIRootTwoD::Instance, &first);
    // The surplus root is removed only once a frame has run. Until then its object is still in the
    // scene, while Instance keeps pointing at the first root.
    Frame();
    EXPECT_EQ(engine::Scene::Current().FindRoot("Another"), nullptr);
    // The four layers draw in the order of their names' importance.
    std::vector<int> orders;
    for (auto* layer : {first.normalCanvas, first.modalCanvas, first.tipCanvas, first.systemCanvas})
        orders.push_back(layer->GetComponent<engine::Canvas>()->sortingOrder);
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    // is_sorted accepts equal neighbours, so orders such as 0, 0, 1, 2 would pass the line above.
    // Finding no equal pair as well proves that they strictly increase, and no two layers share a
    // drawing order.
    EXPECT_EQ(std::adjacent_find(orders.begin(), orders.end()), orders.end());
}

}  // namespace
