// Templates: what they build, what they report, and how their copies come to life.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/controls/Button.h"
#include "engine/resources/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Template;

// Matches by substring, so a case can quote just the telling part of a message. Other problems in
// the list don't matter, and an empty list gives false.
bool HasProblem(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const auto& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

// Finds, when it wakes, the label of a child: the whole copy exists by then.
class Finder : public engine::Component {
public:
    // Find runs against the finished hierarchy. If a copy woke before its children were attached,
    // the lookup would come back null and found would stay unset, which the copy test checks for.
    void Awake() override {
        if (engine::SceneObject* label = gameObject()->Find("Label")) found = label->GetComponent<engine::Text>();
    }
    // Borrowed from the child's object, and null until Awake has found a Label.
    engine::Text* found = nullptr;
};

class TemplateTest : public GameTest {};

TEST_F(TemplateTest, BuildsTheTreeWithItsComponentsAndReportsWhatIsWrongWithoutGivingUp) {
    struct Case {
        const char* json;
        const char* problem;
    } cases[] = {
        {R"({"name": "A",
  "children": [ {"name": "B", "oops" })", "t:2:"},  // a parse error names the line (and column)
        {R"({"name": "A", "components": [{"type": "Imag"}]})", "t: A: unknown component kind \"Imag\""},
        {R"({"name": "A", "components": [{"type": "Image", "fillAmount": "half"}]})",
         "t: A (Image): \"fillAmount\" should be a number"},
        {R"({"name": "A", "components": [{"type": "Image", "sprite": "Loading/none"}]})",
         "Load_UISprite: sprite = Atlas/Loading/none, failed!"},
        {R"({"name": "A", "components": [{"type": "Text", "font": "Comic"}]})", "Load_Font: font = fonts/Comic, failed!"},
        {R"({"name": "A", "rect": {"anchor": "middle"}})", "unknown anchor \"middle\""},
        {R"({"name": "A", "components": [{"type": "Image", "color": "blue"}]})", "should be a colour"},
        {R"([1, 2])", "a template must be a JSON object"},
    };
    // Only the messages are compared here, not whether a template came back. The first case
    // expects "t:2:" because its raw string holds a real line break and the JSON ends unfinished
    // on the second line.
    for (const auto& c : cases) {
        // A fresh list for each case, so a message left by one can't satisfy the next.
        std::vector<std::string> problems;
        auto t = Template::Parse(c.json, "t", problems);
        EXPECT_TRUE(HasProblem(problems, c.problem)) << c.json << "\n" << (problems.empty() ? "" : problems[0]);
    }
    // With a bad value the object is still built, with the default in its place.
    std::vector<std::string> problems;
    // Two faults in one template: a value of the wrong type and an unknown kind. Neither may cost
    // the object its Image or its child.
    auto t = Template::Parse(R"({"name": "A", "components": [{"type": "Image", "fillAmount": "half"}, {"type": "Imag"}],
                                "children": [{"name": "B", "active": false}]})",
                             "t", problems);
    ASSERT_TRUE(t);
    auto copy = t->Instantiate();
    ASSERT_NE(copy->GetComponent<engine::Image>(), nullptr);
    // 1 is the default fillAmount, used in place of "half".
    EXPECT_EQ(copy->GetComponent<engine::Image>()->fillAmount, 1);
    // B is switched off by its template, so this also shows that Find returns inactive children.
    ASSERT_NE(copy->Find("B"), nullptr);
    EXPECT_FALSE(copy->Find("B")->ActiveSelf());
}

TEST_F(TemplateTest, CopiesWakeWhenWholeAndPlaceTheirRectanglesInTheRealParent) {
    // The kind must be registered before the parse. An unregistered one is reported as an unknown
    // component kind, and the check for an empty problem list would fail.
    engine::ComponentRegistry::RegisterPlain<Finder>("Finder");
    std::vector<std::string> problems;
    auto t = Template::Parse(R"({"name": "Panel", "rect": {"anchor": "stretch"}, "components": [{"type": "Finder"}],
        "children": [
          {"name": "Label", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [200, 50], "pos": [0, -20]},
           "components": [{"type": "Text", "text": "hi"}]},
          {"name": "Corner", "rect": {"anchor": "bottomLeft", "size": [10, 10], "pos": [5, 5]}}
        ]})",
                             "t", problems);
    ASSERT_TRUE(t) << problems[0];
    EXPECT_TRUE(problems.empty());
    engine::SceneObject* canvas = engine::Scene::Current().CreateRoot("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();  // keeps the reference size, 1080 x 1920

    engine::SceneObject* a = t->Instantiate(canvas);
    // The callback receives the root of the new copy, so one template can give copies that differ.
    // The first copy is made without it.
    engine::SceneObject* b = t->Instantiate(canvas, [](engine::SceneObject& o) { o.SetName("Second"); });
    EXPECT_NE(a->GetComponent<Finder>()->found, nullptr);
    EXPECT_EQ(b->Name(), "Second");
    EXPECT_NE(a->Find("Label"), b->Find("Label"));
    // The label's top sits 20 units below the top of the 1920-high canvas.
    engine::SceneObject* label = a->Find("Label");
    // The panel stretches over the whole canvas and positions count from its centre, so its top
    // edge is at 1920 / 2 = 960. The pivot's y of 1 makes the label's position its own top edge,
    // giving 940.
    EXPECT_FLOAT_EQ(label->localPosition.y, 960 - 20);
    // The left edge is at -1080 / 2 = -540, and the rectangle's x of 5 moves right from there to
    // -535.
    EXPECT_FLOAT_EQ(a->Find("Corner")->localPosition.x, -540 + 5);
    // The anchored position is still the template's "pos", measured from the anchor and not from
    // the panel's centre.
    EXPECT_EQ(engine::RectTransform::Of(label)->AnchoredPosition(), (engine::Vec2{0, -20}));

    // A parent that grows keeps its children's anchored positions.
    engine::RectTransform::Of(a)->SetSizeDelta({0, -200});
    engine::Layout::Run(engine::Scene::Current());
    // On a stretched rectangle the size delta is added to the parent's size: 1920 - 200 = 1720
    // high, so the top edge is now at 860 and the label at 840.
    EXPECT_FLOAT_EQ(label->localPosition.y, 860 - 20);
}

// Clones a live object rather than building from a template. The values set on the original differ
// from what is expected of an untouched copy, so a setting that is not carried over shows up.
TEST_F(TemplateTest, ACopiedObjectKeepsItsControlsSettingsButNotTheirListeners) {
    engine::SceneObject* original = engine::Scene::Current().CreateRoot("Item");
    original->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 80});
    auto* text = original->AddComponent<engine::Text>();
    text->text = "Row 1";
    text->fontSize = 30;
    auto* button = original->AddComponent<engine::Button>();
    // The subscription is held in a local so that the original still has a listener when it is
    // cloned. Otherwise the count of 0 at the end would prove nothing.
    engine::Subscription listening = button->onClick.Subscribe([] {});
    // Differs from the default of 1, and 0.25 is exact in binary, so plain equality is enough
    // later.
    original->AddChild("Icon")->AddComponent<engine::Image>()->fillAmount = 0.25f;

    engine::SceneObject* copy = engine::Instantiate(*original, original->Parent());
    EXPECT_EQ(copy->Name(), "Item");
    EXPECT_EQ(copy->GetComponent<engine::Text>()->text, "Row 1");
    EXPECT_EQ(copy->GetComponent<engine::Text>()->fontSize, 30);
    EXPECT_EQ(engine::RectTransform::Of(copy)->SizeDelta(), (engine::Vec2{300, 80}));
    EXPECT_EQ(copy->Find("Icon")->GetComponent<engine::Image>()->fillAmount, 0.25f);
    EXPECT_EQ(copy->GetComponent<engine::Button>()->onClick.ListenerCount(), 0u);
}

}  // namespace

// Hostile art and templates are refused with a reason instead of exhausting the stack or
// handing the rasteriser a size of nan.
TEST(HostileAssetsTest, DeepTemplatesAndUnusableSvgSizesAreRefused) {
    std::string deep;
    // Each round opens an object and an array, so the text nests 10,000 brackets deep. The closing
    // loop balances them, which leaves depth as the only reason to refuse it.
    for (int i = 0; i < 5000; ++i) deep += "{\"name\":\"n\",\"children\":[";
    deep += "{}";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    std::vector<std::string> problems;
    EXPECT_EQ(engine::Template::Parse(deep, "ui/Deep", problems), nullptr);
    // Exactly one problem: the refusal is reported once, not per level.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("nested deeper than"), std::string::npos) << problems[0];
    problems.clear();
    // Well-formed JSON, but far beyond the largest double (about 1.8e308). Unlike a value of the
    // wrong type, it costs the whole template.
    EXPECT_EQ(engine::Template::Parse("{\"name\": \"n\", \"position\": [1e11111, 0, 0]}", "ui/Huge", problems), nullptr);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("number overflow"), std::string::npos) << problems[0];

    // Sizes that are not finite or not positive must give no value, whether they come from width
    // and height or from the viewBox.
    for (const char* svg : {"<svg width=\"nan\" height=\"10\">", "<svg width=\"inf\" height=\"inf\">",
                            "<svg viewBox=\"0 0 nan 10\">", "<svg viewBox=\"0 0 inf 1e39\">",
                            "<svg width=\"0\" height=\"0\">"})
        EXPECT_FALSE(engine::Sprites::SvgSize(svg).has_value()) << svg;
    // A usable viewBox is enough without width and height, so the refusals above are not blanket
    // ones.
    EXPECT_TRUE(engine::Sprites::SvgSize("<svg viewBox=\"0 0 12 8\">").has_value());
}
