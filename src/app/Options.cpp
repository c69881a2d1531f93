/*
 * Turns the command line into the Options a run starts from, or into an exit code when no run
 * should follow. The validators at the top run inside CLI11's parse; each returns an empty string
 * to accept a value and otherwise the message the player sees. Plain settings are bound straight
 * to the caller's Options, while seconds, frames, seed, size and log level pass through locals and
 * are copied once the parse has succeeded. Checks that need the assets, the store or the current
 * time are left to GameSession::Start.
 */
#include "app/Options.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include <limits>

#include <fmt/format.h>

#include "engine/platform/Frontend.h"
#include "engine/time/WallClock.h"
#include "sdk/LocalAdConfig.h"

namespace {

// Plain decimal text only: CLI11 and the C library would also take hexadecimal ("0x10")
// or wrap "-1" into the largest unsigned number.
// (strtod rather than from_chars: the browser build's standard library has no floating-point
// from_chars; the program never changes the C locale, so the decimal point is '.')
bool DecimalNumber(const std::string& text, double& value) {
    // The character filter also refuses leading blanks, "inf" and "nan", which strtod would
    // accept. It does not prove the text is a number: "e" or "1-2" gets through and is caught by
    // the end check below.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a value left from an
    // earlier call would refuse a good number.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // All of the text must have been used: for "1-2" strtod stops at the minus sign, so the text
    // is refused. "1e999" fails through errno.
    return errno == 0 && end == text.data() + text.size() && std::isfinite(value);
}

CLI::Validator NonNegativeSeconds() {
    return CLI::Validator(
        [](std::string& text) {
            double v = 0;
            if (!DecimalNumber(text, v)) return std::string("not a decimal number: ") + text;
            if (v < 0) return std::string("must be 0 or more: ") + text;
            // The cap keeps the later conversion to frames in range: 1000000000 seconds at 1/60 s
            // is 60000000000 frames, which fits easily in 64 bits.
            if (v > 1e9) return std::string("at most 1000000000: ") + text;
            return std::string();
        },
        "SECONDS");
}

// Both bounds are inclusive. They are captured by value because the validator is used after this
// function has returned.
CLI::Validator WholeNumber(const char* name, std::int64_t min, std::int64_t max) {
    return CLI::Validator(
        [min, max](std::string& text) {
            std::int64_t v = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, v, 10);
            // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of
            // the end. It takes no leading "+" or blank, and a number too big for 64 bits gets
            // this message rather than the range one.
            if (text.empty() || ec != std::errc() || ptr != end)
                return std::string("not a whole decimal number: ") + text;
            if (v < min || v > max) return fmt::format("must be from {} to {}: {}", min, max, text);
            return std::string();
        },
        name);
}

// GameSession reads an empty path as "option not given", so without this check an empty --save-dir
// or --import would be silently ignored.
CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
                          "");
}

}  // namespace

// Returns nothing when the run may go on, 0 after printing the help and 2 for a usage error. Bound
// fields may already be written when an error is found, so use out only when nothing is returned.
std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App app{"Idle Factory: build towers of floors, serve customers, collect coin.", "idlefactory"};
    std::string logLevel = "info";
    double seconds = 0;
    std::uint64_t frames = 0, seed = 0;

    app.add_flag("--headless", out.headless,
                 "No window and no audio; frames are stepped at 1/60 s as fast as possible (default: a window)");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Run this many seconds of game time, then quit and save")
                           ->check(NonNegativeSeconds());
    auto* framesOpt = app.add_option("--frames", frames, "Run this many frames, then quit and save")
                          ->check(WholeNumber("FRAMES", 0, 1'000'000'000'000LL));
    app.add_option("--save-dir", out.saveDir,
                   "Folder of the progress store and the log (default $XDG_DATA_HOME/idlefactory or "
                   "~/.local/share/idlefactory)")
        ->check(NotEmpty());
    app.add_option("--assets", out.assetsDir,
                   "Folder of the game's assets (default: share/idlefactory beside the program's folder, or "
                   "assets/ next to the program or above it)")
        ->check(NotEmpty());
    app.add_flag("--dump-state", out.dumpState, "At exit, print the game state as one JSON object on stdout");
    app.add_flag("--check-data", out.checkData,
                 "Load the design tables, print each problem found on its own line and exit (1 if any)");
    app.add_option("--log-level", logLevel, "Least important messages to show: error, warning or info")
        ->check(CLI::IsMember({"error", "warning", "info"}));
    app.add_option("--clock-offset", out.clockOffset,
                   "Shift the calendar clock by this many seconds (try offline earnings and countdowns)")
        ->check(WholeNumber("SECONDS", -engine::WallClock::MAX_OFFSET_SECONDS, engine::WallClock::MAX_OFFSET_SECONDS));
    // The limit is the signed maximum, although the seed is unsigned, because WholeNumber reads
    // into a signed 64-bit integer.
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator, for repeatable runs")
                        ->check(WholeNumber("N", 0, std::numeric_limits<std::int64_t>::max()));
    // No check here: GameSession::Start parses this text and returns 2 if it is wrong. An empty
    // text counts as not given, and --autoplay-report alone plays "greedy".
    app.add_option("--autoplay", out.autoplay,
                   "A scripted player for headless runs: greedy, or with parameters "
                   "greedy:collect=10,decide=1,skip=0,prestige=1,research=0,ceo=0,boost=0,missions=1,"
                   "achievements=1,tips=0,ads=0 (seconds between collecting and between buying; skip countdowns with "
                   "diamonds; prestige floors at level 25; buy research; hire and level CEOs; start with boost "
                   "record N running; collect complete missions; collect reached achievements; take gifts and "
                   "chests and close guides and news; take flying bonuses through their rewarded ads)");
    app.add_option("--autoplay-report", out.autoplayReport,
                   "Write a CSV with one row per game minute (time, cash, income, floors built, factory, world)")
        ->check(NotEmpty());
    app.add_option("--ads", out.ads,
                   "The local test ad network: off (no ad ever loads), or settings such as "
                   "fill=0.8,latency=2,fail-message=No fill,rewarded-duration=15,interstitial-duration=5 "
                   "(default: the bundle's settings record)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // The settings are applied to a throwaway config just to get the error message.
                // The option keeps the raw text, which is applied again when the services are
                // installed, so a typo ends the run before the store is opened.
                services::LocalAdConfig probe;
                std::string error;
                return services::ApplyLocalAdOverrides(text, probe, error) ? std::string() : error;
            },
            "ADS"));
    app.add_option("--screenshot", out.screenshot,
                   "At exit, draw the last frame offscreen into this PNG file (works without a display)")
        ->check(NotEmpty());
    std::string size;
    auto* sizeOpt = app.add_option("--size", size, "Size of screenshots (and of the screen when headless), WxH")
                        ->check(CLI::Validator(
                            [](std::string& text) {
                                int w = 0, h = 0;
                                char x = 0, rest = 0;
                                // Exactly three conversions are wanted: "1280x720" gives width,
                                // letter and height. In "1280x720p" the extra letter fills rest
                                // and makes four; "1280" alone makes one.
                                if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
                                    return std::string("expected WIDTHxHEIGHT, not ") + text;
                                using Min = engine::WindowSettings;
                                if (w < Min::MIN_WIDTH || h < Min::MIN_HEIGHT || w > 8192 || h > 8192)
                                    return fmt::format("at least {}x{} (smaller, text is too small to read) and at most "
                                                       "8192 a side: {}",
                                                       Min::MIN_WIDTH, Min::MIN_HEIGHT, text);
                                return std::string();
                            },
                            "WxH"));
    app.add_option("--script", out.script,
                   "Scripted input, one command a line: tap PATH, tap X Y, drag X1 Y1 X2 Y2 SECONDS, hold PATH SECONDS, back, wait SECONDS, "
                   "focus lost|gained, shot FILE, expect PATH active|inactive, expect PATH text TEXT, expect PATH apart PATH2; "
                   "a failed expectation exits 1")
        ->check(NotEmpty());
    // Both set the run's length; headless, the seconds are turned into a frame limit that would
    // overwrite the one from --frames.
    secondsOpt->excludes(framesOpt);
    auto* exportOpt = app.add_option("--export", out.exportFile,
                                     "Start the game, write its progress as a code into FILE and quit; the save is "
                                     "left as it was")
                          ->check(NotEmpty());
    auto* importOpt = app.add_option("--import", out.importFile,
                                     "Start the game, check the progress code in FILE, print what it holds and "
                                     "replace the progress with it (the old progress is kept in backups/), then quit; "
                                     "a code that is refused changes nothing (exit 2)")
                          ->check(NotEmpty());
    // A transfer run has one mode, and GameSession picks export whenever an export file is set, so
    // a second file would never be imported.
    exportOpt->excludes(importOpt);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "idlefactory: " << e.what() << " (see --help)\n";
        return 2;
    }
    // An option tests true only if it was given. Copying under that test leaves the optionals
    // empty otherwise, so that, for example, a missing --seed is told apart from --seed 0.
    if (*secondsOpt) out.seconds = seconds;
    if (*framesOpt) out.frames = frames;
    if (*seedOpt) out.seed = seed;
    // The text has already passed the check above, so both numbers are there; %*c skips the "x" or
    // "X" without storing it.
    if (*sizeOpt) std::sscanf(size.c_str(), "%d%*c%d", &out.width, &out.height);
    engine::ParseLogLevel(logLevel, out.logLevel);
    return std::nullopt;
}
