#pragma once
// Command-line options of the game binary.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Log.h"

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::uint64_t> frames;
    std::string saveDir;  // empty: the per-user data folder
    std::string assetsDir;  // empty: found from where the program is
    bool dumpState = false;
    bool checkData = false;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::int64_t clockOffset = 0;
    std::optional<std::uint64_t> seed;
    std::string autoplay;        // empty: nobody plays
    std::string autoplayReport;  // CSV path, one row per game minute
    std::string ads;             // the local test ad network: off, or key=value settings
    std::string screenshot;      // PNG of the last frame, drawn offscreen
    int width = 1080, height = 1920;  // of screenshots, and of the screen in headless runs
    std::string script;          // scripted input, one command a line
    std::string exportFile;      // write the progress code here once the game is up, then quit
    std::string importFile;      // replace the progress with the code in this file, then quit
};

// Parses the command line. Returns an exit code when the program should stop at once
// (0 after --help, 2 after a usage error, which is printed as one line on stderr).
std::optional<int> ParseOptions(int argc, char** argv, Options& out);
