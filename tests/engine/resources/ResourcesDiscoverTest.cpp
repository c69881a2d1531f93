// Where the program looks for its assets: an installed copy beside its own folder, a
// checkout's build above it, and never a folder without fonts.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

void MakeAssets(const fs::path& dir) { fs::create_directories(dir / "fonts"); }

}  // namespace

TEST(ResourcesDiscover, FindsInstalledAndCheckoutLayouts) {
    TempDir tmp;
    const fs::path root = fs::canonical(tmp.Path());
    struct Case {
        const char* name;
        std::vector<const char*> assets;  // folders made to hold assets
        const char* program;
        const char* expected;  // "" for none
    };
    const Case cases[] = {
        {"installed prefix", {"usr/share/idlefactory"}, "usr/bin/idlefactory", "usr/share/idlefactory"},
        {"checkout build", {"src/assets"}, "src/build/debug/idlefactory", "src/assets"},
        // An installed copy wins over a checkout the prefix happens to sit in.
        {"prefix inside a checkout", {"co/assets", "co/stage/share/idlefactory"}, "co/stage/bin/idlefactory",
         "co/stage/share/idlefactory"},
        // share/idlefactory only counts beside the program's own folder, not further up.
        {"unrelated share above", {"x/share/idlefactory"}, "x/a/bin/idlefactory", ""},
        {"folder without fonts", {}, "empty/bin/idlefactory", ""},
    };
    for (const Case& c : cases) {
        for (const char* a : c.assets) MakeAssets(root / a);
        fs::create_directories((root / c.program).parent_path());
        auto found = engine::Resources::Discover(root / c.program);
        if (*c.expected)
            EXPECT_EQ(found, std::optional<fs::path>(root / c.expected)) << c.name;
        else
            EXPECT_FALSE(found) << c.name << ": " << found.value_or("");
    }
    // Without fonts the share folder does not count, whatever else it holds.
    fs::create_directories(root / "empty/share/idlefactory/refdata");
    EXPECT_FALSE(engine::Resources::Discover(root / "empty/bin/idlefactory"));
}

TEST(ResourcesDiscover, SearchFoldersNameTheInstalledPlaceFirst) {
    auto folders = engine::Resources::SearchFolders("/opt/game/bin/idlefactory");
    ASSERT_GE(folders.size(), 3u);
    EXPECT_EQ(folders[0], fs::path("/opt/game/share/idlefactory"));
    EXPECT_EQ(folders[1], fs::path("/opt/game/bin/assets"));
    EXPECT_EQ(folders[2], fs::path("/opt/game/assets"));
    EXPECT_LE(folders.size(), 6u);  // the climb stops, at the latest at the file system's root
}
