/*
 * Holds one process-wide display flag, and works out two paths from the environment and the
 * running process without creating or checking the folder.
 */
#include "engine/platform/Platform.h"

#include <cstdlib>

namespace engine {
namespace {
bool g_neverSleep = false;
}

void Platform::SetScreenNeverSleep() { g_neverSleep = true; }
bool Platform::ScreenNeverSleeps() { return g_neverSleep; }

std::optional<std::filesystem::path> Platform::DefaultSaveDir() {
    // A variable set to an empty string counts as unset; joining onto it would give a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "idlefactory";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "idlefactory";
    return std::nullopt;
}

}  // namespace engine

namespace engine {

std::filesystem::path Platform::ProgramPath(const char* argv0) {
    // With an error_code a missing link is reported, not thrown, so the argv0 fallback is reached.
    std::error_code ec;
    // Linux keeps the running program's file here; elsewhere (the browser) it is missing.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
}

}  // namespace engine
