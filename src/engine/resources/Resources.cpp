/*
 * Resolves extensionless resource names to files and reads them. Two process-wide slots, the root
 * and an overlay, hold the folders that Locate tries; Discover only proposes a root from the
 * program's path and leaves both slots alone, so its result has to be handed to SetRoot. Setting
 * the root empties the overlay, so an overlay has to be set afterwards.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& RootSlot() {
    static std::filesystem::path root = "assets";
    return root;
}
std::filesystem::path& OverlaySlot() {
    static std::filesystem::path overlay;
    return overlay;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootSlot() = std::move(root);
    OverlaySlot().clear();
}
void Resources::SetOverlay(std::filesystem::path overlay) { OverlaySlot() = std::move(overlay); }
const std::filesystem::path& Resources::Root() { return RootSlot(); }

std::vector<std::filesystem::path> Resources::SearchFolders(const std::filesystem::path& programPath) {
    std::error_code ec;
    // On an error this yields an empty path, so the folder list comes back empty.
    std::filesystem::path dir = std::filesystem::weakly_canonical(programPath, ec).parent_path();
    std::vector<std::filesystem::path> folders;
    if (dir.empty()) return folders;
    // The second test keeps the filesystem root out, as it is its own parent.
    if (dir.has_parent_path() && dir != dir.parent_path())
        folders.push_back(dir.parent_path() / "share" / "idlefactory");
    // For /a/b/prog this adds /a/b/assets, /a/assets and /assets, then stops at the root before
    // the five steps are used up.
    for (int depth = 0; depth < 5; ++depth) {
        folders.push_back(dir / "assets");
        if (dir == dir.parent_path()) break;
        dir = dir.parent_path();
    }
    return folders;
}

std::optional<std::filesystem::path> Resources::Discover(const std::filesystem::path& programPath) {
    std::error_code ec;
    for (const auto& candidate : SearchFolders(programPath))
        if (std::filesystem::is_directory(candidate / "fonts", ec)) return candidate;
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) {
    // Resource names never climb out of the assets folder.
    std::filesystem::path rel{std::string(path)};
    if (rel.is_absolute()) return std::nullopt;
    for (auto& part : rel)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // The overlay is tried with every extension before the root is tried at all, so its "x.json"
    // wins over the root's "x.txt".
    for (const std::filesystem::path* dir : {&OverlaySlot(), &RootSlot()}) {
        if (dir->empty()) continue;
        std::filesystem::path base = *dir / rel;
        if (std::filesystem::is_regular_file(base, ec)) return base;
        for (const auto& ext : extensions) {
            std::filesystem::path p = base;
            // Appends to the name rather than replacing a suffix: "a.b" becomes "a.b.txt".
            p += ext;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string, not nullopt.
    return ss.str();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path, {".txt", ".tsv", ".json"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

}  // namespace engine
