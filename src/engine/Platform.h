#pragma once
// Small device services: the screen-sleep time-out and the per-user data folder.
#include <filesystem>
#include <optional>

namespace engine {

class Platform {
public:
    // Keeps the display awake while the game runs (a no-op without a window).
    static void SetScreenNeverSleep();
    static bool ScreenNeverSleeps();
    // $XDG_DATA_HOME/idlefactory, else ~/.local/share/idlefactory.
    static std::optional<std::filesystem::path> DefaultSaveDir();
};

}  // namespace engine
