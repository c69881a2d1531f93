// The template part of the data check.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "Fixtures.h"
#include "GameProcess.h"
#include "app/TemplateCheck.h"
#include "ui/WindowCatalogue.h"

namespace {

class TemplateCheckTest : public GameTest {};

TEST_F(TemplateCheckTest, TheShippedTemplatesAndArtHaveNoProblems) {
    auto problems = CheckTemplates();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TemplateCheckTest, EveryKindOfProblemIsReportedWithItsPlace) {
    TempDir root;
    for (const char* d : {"ui/Prefab", "Prefab/Floor", "Atlas/UI"}) std::filesystem::create_directories(root.Path() / d);
    std::ofstream(root.Path() / "ui/Win_Broken.json") << "{\n  \"name\": \"Broken\",\n  \"children\": [\n}\n";
    // Two faults in one template: the unknown kind must not stop the check before it reaches the
    // missing sprite.
    std::ofstream(root.Path() / "ui/Prefab/WindowMask.json")
        << R"({"name": "Mask", "components": [{"type": "Blur"}, {"type": "Image", "sprite": "UI/shade"}]})";
    std::ofstream(root.Path() / "Prefab/Floor/Floor_Cow.json")
        << R"({"name": "Floor", "children": [{"name": "door", "components": [{"type": "SpriteRenderer", "size": "big"}]}]})";
    std::ofstream(root.Path() / "Atlas/UI/blank.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)";
    // A window of the game whose template lacks its class; the others have none at all.
    std::ofstream(root.Path() / "ui/Win_RateWindow.json") << R"({"name": "RateWindow", "components": []})";
    // Redirects the resource root to the folder just filled, which must happen before
    // CheckTemplates runs.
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
    // The five are the syntax error, the unknown kind, the missing sprite, the bad size and the
    // SVG. Each catalogue window adds one more: RateWindow for its missing class, the others for
    // their missing template. An exact total also catches a problem reported twice.
    EXPECT_EQ(problems.size(), 5u + WindowCatalogue().size()) << testing::PrintToString(problems);
}

// The game skips a component whose kind is not a text; the check names it and fails as
// for any other problem instead of stopping on it.
TEST(TemplateCheckBinaryTest, AComponentKindThatIsNoTextIsNamed) {
    // One value of each JSON type other than text.
    for (const char* kind : {"5", "null", "[\"Image\"]", "{\"name\": \"Image\"}", "true"}) {
        SCOPED_TRACE(kind);
        TempDir root;
        std::filesystem::create_directories(root.Path() / "ui");
        // The game's real reference data is linked in, so the data part of the check has its files
        // while the templates come from the temporary folder.
        std::filesystem::create_directory_symlink(std::filesystem::path(IDLEFACTORY_ASSETS) / "refdata",
                                                  root.Path() / "refdata");
        std::ofstream(root.Path() / "ui/Win_MainWindow.json")
            << R"({"name": "MainWindow", "components": [{"type": )" << kind << R"(}, {"type": "MainWindow"}]})";
        RunResult r = RunGame("--check-data --assets " + root.Path().string());
        EXPECT_EQ(r.code, 1) << r.err;
        // dump() writes the value in compact form, so {"name": "Image"} is expected as
        // {"name":"Image"}. The line break at the end pins the whole message.
        EXPECT_NE(r.out.find(std::string("ui/Win_MainWindow: MainWindow: a component's \"type\" should be the text "
                                         "of a component kind, not ") +
                             nlohmann::json::parse(kind).dump() + "\n"),
                  std::string::npos)
            << r.out;
        // The window's own class is still found beside the broken entry.
        EXPECT_EQ(r.out.find("ui/Win_MainWindow: the template's root carries no"), std::string::npos) << r.out;
    }
}

}  // namespace
