// The template part of the data check.
#include <gtest/gtest.h>

#include <fstream>

#include "Fixtures.h"
#include "app/TemplateCheck.h"
#include "ui/WindowCatalogue.h"

namespace {

class TemplateCheckTest : public GameTest {};

TEST_F(TemplateCheckTest, TheShippedTemplatesAndArtHaveNoProblems) {
    auto problems = CheckTemplates();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Writes a small assets folder with known problems and checks that each is reported with its file
// and, inside a template, the object's path and component. The mask template holds two, so the
// check must go on after the first one in a file.
TEST_F(TemplateCheckTest, EveryKindOfProblemIsReportedWithItsPlace) {
    TempDir root;
    for (const char* d : {"ui/Prefab", "Prefab/Floor", "Atlas/UI"}) std::filesystem::create_directories(root.Path() / d);
    std::ofstream(root.Path() / "ui/Win_Broken.json") << "{\n  \"name\": \"Broken\",\n  \"children\": [\n}\n";
    std::ofstream(root.Path() / "ui/Prefab/WindowMask.json")
        << R"({"name": "Mask", "components": [{"type": "Blur"}, {"type": "Image", "sprite": "UI/shade"}]})";
    std::ofstream(root.Path() / "Prefab/Floor/Floor_Cow.json")
        << R"({"name": "Floor", "children": [{"name": "door", "components": [{"type": "SpriteRenderer", "size": "big"}]}]})";
    std::ofstream(root.Path() / "Atlas/UI/blank.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)";
    // A window of the game whose template lacks its class; the others have none at all.
    std::ofstream(root.Path() / "ui/Win_RateWindow.json") << R"({"name": "RateWindow", "components": []})";
    engine::Resources::SetRoot(root.Path());
    auto problems = CheckTemplates();
    auto has = [&](const std::string& fragment) {
        for (const auto& p : problems)
            if (p.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("ui/Win_Broken:4:1: ")) << problems.front();
    EXPECT_TRUE(has("ui/Prefab/WindowMask: Mask: unknown component kind \"Blur\""));
    EXPECT_TRUE(has("ui/Prefab/WindowMask: Mask (Image): Load_UISprite: sprite = Atlas/UI/shade, failed!"));
    EXPECT_TRUE(has("Prefab/Floor/Floor_Cow: Floor/door (SpriteRenderer): \"size\" should be a list of numbers"));
    EXPECT_TRUE(has("Atlas/UI/blank.svg: the SVG declares no width and height"));
    EXPECT_TRUE(has("ui/Win_RateWindow: the template's root carries no RateWindow component"));
    EXPECT_TRUE(has("ui/Win_OfflineWindow: the game opens OfflineWindow, but it has no template"));
    // Five problems come from the broken JSON, the unknown component, the missing sprite, the
    // wrong size and the SVG. Each catalogued window adds one more: RateWindow for its missing
    // component, the others for having no template. The exact count also rules out stray or
    // repeated reports.
    EXPECT_EQ(problems.size(), 5u + WindowCatalogue().size()) << testing::PrintToString(problems);
}

}  // namespace
