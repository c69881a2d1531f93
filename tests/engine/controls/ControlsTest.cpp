// The pointer on interface controls: taps, blocking, groups, masks, drags, scroll views,
// grid layouts and recycling lists.
#include <functional>

#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/controls/Button.h"
#include "engine/controls/EventSystem.h"
#include "engine/controls/Input.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vec2;

class ControlsTest : public GameTest {
protected:
    ControlsTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Reset();
        engine::EventSystem::Current().Reset();
    }
    ~ControlsTest() override { engine::Input::Reset(); }
    engine::Subscriptions clickTokens_;  // the test's own click counters

    // A screen canvas in the interface space holding the given children.
    engine::SceneObject* Canvas(const std::string& children) {
        std::vector<std::string> problems;
        auto t = engine::Template::Parse(R"({"name": "UI", "position": [0, 0, 100],
            "scale": [0.005208333, 0.005208333, 0.005208333], "rect": {"size": [1080, 1920]},
            "components": [{"type": "Canvas"}], "children": [)" + children + "]}",
                                         "ui", problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        engine::SceneObject* ui = t->Instantiate(nullptr);
        engine::Layout::Run(engine::Scene::Current());
        return ui;
    }
    // Interface units from the canvas centre to screen pixels (the view is 1080 x 1920).
    static Vec2 At(float x, float y) { return {540 + x, 960 + y}; }
    engine::Button* ButtonAt(const std::string& path, int* clicks) {
        auto* b = engine::Scene::Current().FindAnywhere(path)->GetComponent<engine::Button>();
        clickTokens_ += b->onClick.Subscribe([clicks] { ++*clicks; });
        return b;
    }
    void Press(Vec2 p) { Feed([&] { engine::Input::PointerDown(p); }); }
    void Move(Vec2 p) { Feed([&] { engine::Input::PointerMove(p); }); }
    void Release(Vec2 p) { Feed([&] { engine::Input::PointerUp(p); }); }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
    template <class F>
    void Feed(F&& f) {
        engine::Input::BeginFrame();
        f();
        engine::Layout::Run(engine::Scene::Current());
        engine::EventSystem::Current().Process();
    }
};

const char* kButton = R"({"name": "%s", "rect": {"size": [200, 100], "pos": [%d, %d]},
                          "components": [{"type": "Image"}, {"type": "Button"}]})";
std::string ButtonEntry(const char* name, int x, int y) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kButton, name, x, y);
    return buf;
}

TEST_F(ControlsTest, ATapGoesToTheTopmostButtonAndWhatCoversItTakesItInstead) {
    Canvas(ButtonEntry("Under", 0, 0) + "," + ButtonEntry("Over", 50, 0) + R"(,
        {"name": "Cover", "rect": {"size": [300, 300], "pos": [0, 400]}, "components": [{"type": "Image"}],
         "children": [)" + ButtonEntry("Hidden", 0, 0) + R"(]},
        {"name": "Glass", "rect": {"size": [300, 300], "pos": [0, 400]}, "components": [{"type": "Image"}]})");
    int under = 0, over = 0, hidden = 0;
    ButtonAt("UI/Under", &under);
    engine::Button* overButton = ButtonAt("UI/Over", &over);
    ButtonAt("UI/Cover/Hidden", &hidden);

    Tap(At(-60, 0));  // only the lower button is there
    Tap(At(0, 0));    // both: the one drawn later is on top
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    Tap(At(0, 400));  // the plain image drawn over the button takes the tap
    EXPECT_EQ(hidden, 0);

    // A release beside the button is no click; a switched-off button takes no clicks.
    Press(At(50, 0));
    EXPECT_TRUE(overButton->IsPressed());
    Release(At(50, 300));
    EXPECT_FALSE(overButton->IsPressed());
    overButton->interactable = false;
    Tap(At(50, 0));
    EXPECT_EQ(over, 1);
}

// The reach around a small moving target (the flying bonus) gives way to the controls it
// passes over, on the screen and on the floors behind it; its art does not.
TEST_F(ControlsTest, AReachThatYieldsToControlsLetsTheButtonsBelowItHaveTheirTaps) {
    engine::SceneObject* cam = engine::Scene::Current().CreateRoot("Cam");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->isMain = true;
    std::vector<std::string> problems;
    auto floor = engine::Template::Parse(R"({"name": "FloorUI", "position": [3, 0, 0], "scale": [0.01, 0.01, 0.01],
        "rect": {"size": [400, 200]}, "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
        "children": [{"name": "btnUpgrade", "rect": {"size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})",
                                         "floor", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    floor->Instantiate(nullptr);
    Canvas(ButtonEntry("Skip", -300, 0) + "," + ButtonEntry("UnderArt", -300, 600) + R"(,
        {"name": "Panel", "rect": {"size": [200, 100], "pos": [-300, -400]}, "components": [{"type": "Image"}]},
        {"name": "Bonus", "rect": {"size": [1080, 1920]}, "components": [
            {"type": "Image", "color": "#FFFFFF00", "yieldsToControls": true}, {"type": "Button"}],
         "children": [{"name": "Art", "rect": {"size": [100, 100], "pos": [-300, 600]}, "components": [{"type": "Image"}]}]})");
    int skip = 0, underArt = 0, level = 0, bonus = 0;
    ButtonAt("UI/Skip", &skip);
    ButtonAt("UI/UnderArt", &underArt);
    ButtonAt("FloorUI/btnUpgrade", &level);
    ButtonAt("UI/Bonus", &bonus);
    engine::Vec3 onFloor = engine::Camera::Main()->WorldToScreenPoint({3, 0, 0});
    Tap(At(-300, 0));  // a button on the screen under the reach
    Tap({onFloor.x, onFloor.y});  // a button on a floor, behind the screen
    EXPECT_EQ(skip, 1);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(bonus, 0);
    Tap(At(-300, 600));   // the art itself, over a button
    Tap(At(-300, -400));  // a plain panel under the reach: no control there
    Tap(At(300, 400));    // nothing under the reach
    EXPECT_EQ(bonus, 3);
    EXPECT_EQ(underArt, 0);
    EXPECT_EQ(skip, 1);
}

TEST_F(ControlsTest, CanvasGroupsDecideWhetherTapsAreTakenAndMasksClipThem) {
    Canvas(R"({"name": "Group", "rect": {"size": [400, 400]}, "components": [{"type": "CanvasGroup"}],
               "children": [)" + ButtonEntry("Inside", 0, 0) + R"(]},
              {"name": "View", "rect": {"size": [400, 200], "pos": [0, -600]}, "components": [{"type": "Mask"}],
               "children": [)" + ButtonEntry("Clipped", 0, 80) + "]}");
    int inside = 0, clipped = 0;
    ButtonAt("UI/Group/Inside", &inside);
    ButtonAt("UI/View/Clipped", &clipped);
    auto* group = engine::Scene::Current().Find("UI/Group")->GetComponent<engine::CanvasGroup>();

    group->interactable = false;
    Tap(At(0, 0));
    EXPECT_EQ(inside, 0);
    group->interactable = true;
    group->blocksRaycasts = false;
    Tap(At(0, 0));
    EXPECT_EQ(inside, 0);
    group->blocksRaycasts = true;
    group->alpha = 0;  // invisible, but still there
    Tap(At(0, 0));
    EXPECT_EQ(inside, 1);

    Tap(At(0, -480));  // on the button's upper part, which sticks out of the mask
    Tap(At(0, -520));  // inside both
    EXPECT_EQ(clipped, 1);
}

TEST_F(ControlsTest, AButtonsInteractabilityFollowsItsGroupsAsTheyChangeAppearAndGo) {
    engine::SceneObject* ui = Canvas(R"({"name": "Outer", "rect": {"size": [600, 600]},
        "children": [{"name": "Inner", "rect": {"size": [400, 400]}, "components": [{"type": "CanvasGroup"}],
                      "children": [)" + ButtonEntry("B", 0, 0) + R"(]}]},
        {"name": "Off", "rect": {"size": [100, 100], "pos": [400, 800]}, "components": [{"type": "CanvasGroup"}]})");
    engine::SceneObject* outer = ui->Find("Outer");
    engine::SceneObject* inner = ui->Find("Outer/Inner");
    engine::SceneObject* b = ui->Find("Outer/Inner/B");
    auto* button = b->GetComponent<engine::Button>();
    auto* image = b->GetComponent<engine::Image>();
    auto* innerGroup = inner->GetComponent<engine::CanvasGroup>();
    ui->Find("Off")->GetComponent<engine::CanvasGroup>()->interactable = false;
    // Each step changes the trees or a flag and says what the button must then be.
    const std::vector<std::pair<std::function<void()>, bool>> steps = {
        {[] {}, true},
        {[&] { innerGroup->interactable = false; }, false},
        {[&] { innerGroup->interactable = true; }, true},
        {[&] { outer->AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
        {[&] { engine::Scene::Current().Destroy(outer->GetComponent<engine::CanvasGroup>()); }, true},
        {[&] { b->SetParent(ui->Find("Off")); }, false},
        {[&] { b->SetParent(inner); }, true},
        {[&] { b->AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
        {[&] { b->GetComponent<engine::CanvasGroup>()->interactable = true; }, true},
        {[&] { button->interactable = false; }, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        engine::Scene::Current().Tick();  // shows the state as every frame does
        EXPECT_EQ(button->IsInteractable(), steps[i].second) << "step " << i;
        EXPECT_EQ(image->tint, steps[i].second ? engine::Color::White() : button->disabledColor) << "step " << i;
    }
}

// A scroll view 400 x 300 whose content is 1000 high, with a button near its top.
const char* kScroll = R"({"name": "Scroll", "rect": {"size": [400, 300]},
    "components": [{"type": "Image"}, {"type": "Mask"}, {"type": "ScrollRect", "content": "Content"}],
    "children": [{"name": "Content", "rect": {"anchor": "topStretch", "pivot": [0.5, 1], "size": [0, 1000]},
                  "children": [{"name": "Row", "rect": {"anchor": "top", "size": [300, 80], "pos": [0, -60]},
                                "components": [{"type": "Image"}, {"type": "Button"}]}]}]})";

TEST_F(ControlsTest, DraggingAScrollViewMovesItsContentCancelsTheTapAndSpringsBack) {
    Canvas(kScroll);
    int taps = 0;
    ButtonAt("UI/Scroll/Content/Row", &taps);
    auto* scroll = engine::Scene::Current().Find("UI/Scroll")->GetComponent<engine::ScrollRect>();
    engine::SceneObject* content = scroll->Content();
    float top = content->localPosition.y;
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);

    Press(At(0, 90));
    Move(At(0, 95));  // within the threshold: still a tap
    Release(At(0, 95));
    EXPECT_EQ(taps, 1);

    Press(At(0, 90));
    for (int i = 1; i <= 10; ++i) Move(At(0, 90.f + 20.f * static_cast<float>(i)));
    Release(At(0, 290));
    EXPECT_EQ(taps, 1);
    // It follows the finger from where the drag began: the first move past the threshold.
    EXPECT_NEAR(content->localPosition.y, top + (290 - 110), 0.5f);
    EXPECT_LT(scroll->NormalizedPosition().y, 1);

    // Pulled past the top, it comes back on its own.
    scroll->SetNormalizedPosition({0, 1});
    Press(At(0, 0));
    for (int i = 1; i <= 10; ++i) Move(At(0, -20.f * static_cast<float>(i)));
    Release(At(0, -200));
    EXPECT_LT(content->localPosition.y, top);
    EXPECT_GT(content->localPosition.y, top - 200);  // the rubber band gives less than the finger
    engine::Host host{engine::HostConfig{}};
    for (int i = 0; i < 120; ++i) host.StepFrame(1.0 / 60);
    EXPECT_NEAR(content->localPosition.y, top, 0.5f);
}

TEST_F(ControlsTest, TheWheelScrollsTheViewUnderThePointerAndStopsAtItsEdges) {
    Canvas(kScroll);
    auto* scroll = engine::Scene::Current().Find("UI/Scroll")->GetComponent<engine::ScrollRect>();
    engine::SceneObject* content = scroll->Content();
    float top = content->localPosition.y;
    auto wheel = [&](Vec2 at, float notches) { Feed([&] { engine::Input::Wheel(at, notches); }); };

    wheel(At(0, 0), 1);  // towards the top, already there
    EXPECT_FLOAT_EQ(content->localPosition.y, top);
    wheel(At(0, 0), -2);  // two notches down the list
    EXPECT_FLOAT_EQ(content->localPosition.y, top + 2 * scroll->scrollSensitivity);
    wheel(At(0, 600), -2);  // beside the view: nothing moves
    EXPECT_FLOAT_EQ(content->localPosition.y, top + 2 * scroll->scrollSensitivity);
    wheel(At(0, 0), -50);  // far past the end: it stops at the bottom
    EXPECT_FLOAT_EQ(content->localPosition.y, top + 1000 - 300);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4);
}

TEST_F(ControlsTest, AGridLaysOutItsActiveChildrenInOrder) {
    Canvas(R"({"name": "Grid", "rect": {"size": [320, 400]},
        "components": [{"type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 5], "padding": [0, 0, 10, 0]}],
        "children": [{"name": "a", "rect": {}}, {"name": "b", "rect": {}, "active": false}, {"name": "c", "rect": {}},
                     {"name": "d", "rect": {}}, {"name": "e", "rect": {}}]})");
    engine::SceneObject* grid = engine::Scene::Current().Find("UI/Grid");
    auto pos = [&](const char* n) {
        engine::SceneObject* o = grid->Find(n);
        return engine::Vec2{o->localPosition.x, o->localPosition.y};
    };
    // Three columns fit; the inactive child takes no cell.
    EXPECT_EQ(pos("a"), (engine::Vec2{-160 + 50, 200 - 10 - 25}));
    EXPECT_EQ(pos("c"), (engine::Vec2{-160 + 50 + 110, 200 - 10 - 25}));
    EXPECT_EQ(pos("e"), (engine::Vec2{-160 + 50, 200 - 10 - 25 - 55}));
    EXPECT_EQ(grid->GetComponent<engine::GridLayoutGroup>()->ActiveChildCount(), 4);
}

TEST_F(ControlsTest, ARecyclingListFillsOnlyTheRowsInViewByRowNumber) {
    Canvas(R"({"name": "List", "rect": {"size": [400, 300]},
        "components": [{"type": "Mask"}, {"type": "ScrollRect", "content": "Content"},
                       {"type": "RecyclingList", "item": "Item", "spacing": 20}],
        "children": [{"name": "Content", "rect": {"anchor": "topStretch", "pivot": [0.5, 1], "size": [0, 0]},
                      "children": [{"name": "Item", "rect": {"anchor": "topStretch", "pivot": [0.5, 1], "size": [0, 80]},
                                    "components": [{"type": "Text"}]}]}]})");
    engine::SceneObject* list = engine::Scene::Current().Find("UI/List");
    auto* rows = list->GetComponent<engine::RecyclingList>();
    std::vector<int> filled;
    rows->onFill = [&](engine::SceneObject* item, int row) {
        filled.push_back(row);
        item->GetComponent<engine::Text>()->text = "row " + std::to_string(row);
    };
    rows->SetCount(50);
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4}));  // 300 high, a row every 100
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(list->Find("Content"))->Size().y, 50 * 100 - 20);
    EXPECT_FALSE(list->Find("Content/Item")->ActiveSelf());  // the template stays hidden

    filled.clear();
    list->GetComponent<engine::ScrollRect>()->Content()->localPosition.y += 1000;  // ten rows down
    rows->Update();
    EXPECT_EQ(filled, (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(rows->ItemOfRow(11)->GetComponent<engine::Text>()->text, "row 11");
    EXPECT_EQ(rows->ItemOfRow(1), nullptr);
    EXPECT_EQ(list->Find("Content")->ChildCount(), 1u + 4u);  // items are reused, not added

    filled.clear();
    rows->ScrollToTop();
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace

namespace {

TEST_F(ControlsTest, AButtonOnAWorldSpaceCanvasIsTappedThroughTheCamera) {
    engine::SceneObject* cam = engine::Scene::Current().CreateRoot("Cam");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->isMain = true;
    std::vector<std::string> problems;
    // A floor label 2 units wide (200 canvas units at 100 a unit), standing 3 units to the right.
    auto t = engine::Template::Parse(R"({"name": "FloorUI", "position": [3, 0, 0], "scale": [0.01, 0.01, 0.01],
        "rect": {"size": [400, 200]}, "components": [{"type": "Canvas", "renderMode": "WorldSpace"}],
        "children": [{"name": "btnUpgrade", "rect": {"size": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})",
                                     "floor", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    t->Instantiate(nullptr);
    int taps = 0;
    ButtonAt("FloorUI/btnUpgrade", &taps);
    engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint({3, 0, 0});
    Tap({onScreen.x, onScreen.y});
    Tap({onScreen.x - 200, onScreen.y});  // beside the label
    EXPECT_EQ(taps, 1);
    // A screen-space window in front takes the tap first.
    Canvas(R"({"name": "Cover", "rect": {"anchor": "stretch"}, "components": [{"type": "Image", "color": "#00000080"}]})");
    Tap({onScreen.x, onScreen.y});
    EXPECT_EQ(taps, 1);
}

TEST(ClickEventTest, AClickTokenRemovesItsListenerAndOutlivesItsButtonHarmlessly) {
    int first = 0, second = 0;
    engine::Subscription kept;
    {
        engine::ClickEvent click;
        engine::Subscription a = click.Subscribe([&] { ++first; });
        kept = click.Subscribe([&] { ++second; });
        click.Invoke();
        a.Reset();
        click.Invoke();
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 2);
        EXPECT_EQ(click.ListenerCount(), 1u);
    }
    kept.Reset();  // its button is gone
    EXPECT_FALSE(kept.Active());
}

}  // namespace
