#pragma once
// Resources by path: everything the game loads lives below one assets folder and is
// named by a slash-separated path without extension ("refdata/floor", "Prefab/Coin").
// Each kind of resource is looked up with the extensions that kind may have.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The assets folder; setting it drops any overlay.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // A folder looked in before the assets folder (a designer's work in progress, or a
    // test's own templates); empty for none.
    static void SetOverlay(std::filesystem::path overlay);
    // The folders an assets folder is looked for in, in order: share/idlefactory beside the
    // program's own folder (an installed copy, bin/ and share/ under one prefix), then
    // "assets" next to the program and in the folders above it (a build inside a checkout).
    static std::vector<std::filesystem::path> SearchFolders(const std::filesystem::path& programPath);
    // The first of those that holds the fonts, which every assets folder has.
    static std::optional<std::filesystem::path> Discover(const std::filesystem::path& programPath);

    // The file of a resource: the path as given, then with each extension in turn.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions);
    // Text resources (tables, settings): the exact path or ".txt"/".tsv"/".json".
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
