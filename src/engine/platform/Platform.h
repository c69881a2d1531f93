#pragma once
// Small device services: the screen-sleep time-out, the per-user data folder and where the
// program itself lives.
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
    // The program's own file. argv[0] alone is not enough: started from the PATH it is a
    // bare name, so the system's record of the running program comes first.
    static std::filesystem::path ProgramPath(const char* argv0);
};

}  // namespace engine
