// idlefactory: the game's entry point. Sets up the save folder, the log, the assets and
// the preference store, opens the window (unless headless), builds the first scene and
// runs the host loop.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "app/DataCheck.h"
#include "app/FirstScene.h"
#include "app/Screenshot.h"
#include "app/ScriptPlayer.h"
#include "app/Autoplay.h"
#include "app/Options.h"
#include "sdk/PlatformServices.h"
#include "ui/AdOverlayWindow.h"
#include "app/StateDump.h"
#include "core/Launch.h"
#include "core/Random.h"
#include "engine/Audio.h"
#include "engine/Frontend.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/PrefStore.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "sdk/LocalServices.h"
#include "sdk/VantoSDKBundleBehaviour.h"

namespace fs = std::filesystem;

namespace {

// Where earlier versions kept the headless clock's last reading.
constexpr const char* kOldClockMeta = "simulated_clock_us";

// Creates the folder and proves it can hold files; on failure explains why.
bool PrepareSaveDir(const fs::path& dir, std::string& why) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        why = "not a folder";
        return false;
    }
    fs::path probe = dir / ".write-test";
    {
        std::ofstream out(probe);
        if (!out || !(out << "ok")) {
            why = "cannot write there";
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (auto code = ParseOptions(argc, argv, opt)) return *code;
    std::optional<AutoplayConfig> autoplay;
    if (!opt.autoplay.empty() || !opt.autoplayReport.empty()) {
        std::string why;
        autoplay = AutoplayConfig::Parse(opt.autoplay.empty() ? "greedy" : opt.autoplay, why);
        if (!autoplay) {
            std::cerr << "idlefactory: --autoplay: " << why << " (see --help)\n";
            return 2;
        }
        autoplay->reportPath = opt.autoplayReport;
    }

    engine::Log::SetLevel(opt.logLevel);

    if (!opt.assetsDir.empty()) {
        engine::Resources::SetRoot(opt.assetsDir);
    } else {
        fs::path program = engine::Platform::ProgramPath(argc > 0 ? argv[0] : nullptr);
        if (auto found = engine::Resources::Discover(program)) {
            engine::Resources::SetRoot(*found);
        } else {
            // A game without its assets would start empty: say where they were expected.
            std::string looked;
            for (const auto& dir : engine::Resources::SearchFolders(program))
                looked += (looked.empty() ? "" : ", ") + dir.string();
            std::cerr << "idlefactory: no assets folder found (looked in " << (looked.empty() ? "nowhere" : looked)
                      << "); see --assets\n";
            return 1;
        }
    }

    // Without design tables the game would start empty and still use up the offline time.
    if (std::error_code ec; !fs::is_directory(engine::Resources::Root() / "refdata", ec)) {
        std::cerr << "idlefactory: no design tables in the assets folder " << engine::Resources::Root().string()
                  << " (refdata/ is missing); see --assets\n";
        return 1;
    }

    // The data check needs only the assets: no save folder, no log file, no store.
    if (opt.checkData) {
        engine::Log::SetStderrEnabled(false);
        return RunDataCheck(std::cout);
    }

    std::optional<ScriptPlayer> script;
    if (!opt.script.empty()) {
        std::string why;
        script = ScriptPlayer::Load(opt.script, why);
        if (!script) {
            std::cerr << "idlefactory: --script " << opt.script << ": " << why << "\n";
            return 2;
        }
    }
    if (!opt.autoplayReport.empty()) {
        std::ofstream probe(opt.autoplayReport, std::ios::app);
        if (!probe) {
            std::cerr << "idlefactory: --autoplay-report " << opt.autoplayReport << ": cannot write there\n";
            return 1;
        }
    }
    // A calendar before 1970 or past 9999 is refused before anything is stored.
    if (std::int64_t at = engine::WallClock::NowMicros() / 1'000'000 + opt.clockOffset;
        at < 0 || at > engine::WallClock::MAX_SECONDS) {
        std::cerr << "idlefactory: --clock-offset " << opt.clockOffset
                  << " puts the calendar outside the years 1970 to 9999 (see --help)\n";
        return 2;
    }

    fs::path saveDir;
    if (!opt.saveDir.empty()) {
        saveDir = opt.saveDir;
    } else if (auto def = engine::Platform::DefaultSaveDir()) {
        saveDir = *def;
    } else {
        std::cerr << "idlefactory: no save folder: set HOME or XDG_DATA_HOME, or pass --save-dir\n";
        return 1;
    }
    if (std::string why; !PrepareSaveDir(saveDir, why)) {
        std::cerr << "idlefactory: cannot use the save folder " << saveDir.string() << ": " << why << "\n";
        return 1;
    }

    // The store first: it holds the folder's lock, and a second instance must not rotate
    // the log of the game that is running there. What opening it logged goes into the log
    // file as well once that is open.
    std::vector<engine::LogCapture::Line> storeLines;
    bool storeOpen = false;
    {
        engine::LogCapture capture;
        storeOpen = engine::Prefs().Open(saveDir / "progress.db");
        storeLines = capture.Lines();
    }
    if (storeOpen) {
        engine::Log::OpenFile(saveDir / "idlefactory.log");
        engine::Log::SetStderrEnabled(false);
        for (const auto& line : storeLines) engine::Log::Write(line.level, line.text);
        engine::Log::SetStderrEnabled(true);
    }
    if (!storeOpen) {
        // The file is left as it was: a full disk or a lock is no reason to lose progress.
        std::cerr << "idlefactory: cannot open the progress store " << (saveDir / "progress.db").string() << ": "
                  << engine::Prefs().OpenError() << "\n";
        return 1;
    }

    // The latest moment any run on this save folder has seen: the clock never shows an
    // earlier one, so no stamp moves back and no time away is paid twice.
    std::int64_t seen = std::max(engine::Prefs().GetMeta(engine::WallClock::SEEN_META).value_or(0),
                                 engine::Prefs().GetMeta(kOldClockMeta).value_or(0));
    std::unique_ptr<engine::Frontend> window;
    if (!opt.headless) {
        std::string why;
        window = engine::MakeSdlWindow({}, why);
        if (!window) {
            std::cerr << "idlefactory: cannot open the game window (" << why << "); use --headless to run without one\n";
            return 1;
        }
        // With a window the calendar is the system clock and sound plays.
        engine::WallClock::UseSystemClock(opt.clockOffset);
        engine::SetAudio(engine::MakeMixerAudio());
    } else {
        // Headless runs step a simulated calendar clock with the frames. It goes on from where
        // the last run on this save folder left it, so runs follow each other in time.
        engine::WallClock::UseSimulatedClock(opt.clockOffset, seen);
        engine::SetAudio(engine::MakeSilentAudio());
        engine::Viewport view = engine::Viewport::Letterbox(opt.width, opt.height);
        engine::Screen::SetSize(view.width, view.height);
    }
    std::int64_t startSeconds = engine::WallClock::NowMicros() / 1'000'000;
    if (startSeconds < 0 || startSeconds > engine::WallClock::MAX_SECONDS) {
        std::cerr << "idlefactory: --clock-offset " << opt.clockOffset
                  << " puts the calendar outside the years 1970 to 9999 (see --help)\n";
        return 2;
    }
    if (engine::WallClock::NowMicros() < seen)
        engine::Log::Warning(fmt::format("The calendar clock ({} s) is behind the latest moment this save has seen "
                                         "({} s): the game's time stands still until it catches up",
                                         startSeconds, seen / 1'000'000));
    engine::WallClock::SetFloorMicros(seen);
    if (opt.seed)
        Random::Seed(*opt.seed);
    else
        Random::SeedFromSystem();

    engine::HostConfig config;
    config.headless = !window;
    config.frontend = window.get();
    if (opt.frames) config.maxFrames = *opt.frames;
    if (opt.seconds) {
        if (window) config.maxSeconds = *opt.seconds;
        else config.maxFrames = static_cast<std::uint64_t>(std::llround(*opt.seconds / config.fixedStep));
    }
    Screenshotter shots(opt.width, opt.height);
    engine::Host* hostPtr = nullptr;
    if (script) {
        script->SetShot([&shots](const std::string& file, std::string& error) { return shots.Save(file, error); });
        script->SetFocus([&hostPtr](bool focus) { hostPtr->Focus(focus); });
        config.beforeInput = [&script] {
            script->Frame(engine::Time::UnscaledDeltaTime());
            if (script->Finished()) engine::Host::RequestQuit();
        };
    }
    engine::Host::InstallSignalHandlers();
    engine::Host host(config);
    hostPtr = &host;

    engine::Scene::Current().CreateRoot("Launch")->AddComponent<Launch>();
    BuildFirstScene();
    // Ads and analytics start from their own object, on the local stand-ins of the outside
    // services, which write their events into the save folder.
    if (std::string why; !services::InstallLocalServices({saveDir, opt.ads}, why)) {
        std::cerr << "idlefactory: --ads: " << why << " (see --help)\n";
        return 2;
    }
    // With a window the local network's ads are drawn as a full-screen test-ad overlay.
    if (window) services::Install(std::make_unique<WindowAdPresenter>());
    engine::Scene::Current().CreateRoot("VantoSDKBundle")->AddComponent<VantoGames::VantoSDKBundleBehaviour>();
    if (autoplay) {
        // Created after the start-up object, so it plays after the frame's simulation.
        engine::Scene::Current().CreateRoot("Autoplay")->AddComponent<AutoplayPlayer>(*autoplay);
    }
    host.Run();

    int exitCode = 0;
    if (script && script->Failed()) {
        std::cerr << "idlefactory: " << script->Failure() << "\n";
        exitCode = 1;
    } else if (script && !script->Finished()) {
        std::cerr << "idlefactory: the run ended before the script did, at " << script->Position() << "\n";
        exitCode = 1;
    }
    if (!opt.screenshot.empty()) {
        if (std::string why; !shots.Save(opt.screenshot, why)) {
            std::cerr << "idlefactory: --screenshot " << opt.screenshot << ": " << why << "\n";
            exitCode = 1;
        }
    }
    // Text from the store or the tables that is not valid UTF-8 is shown replaced, not fatal.
    if (opt.dumpState)
        std::cout << DumpState().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    engine::Prefs().SetMeta(engine::WallClock::SEEN_META, engine::WallClock::NowMicros());
    if (!engine::Prefs().Close()) {
        std::cerr << "idlefactory: the progress could not be saved: " << engine::Prefs().CommitError() << "\n";
        exitCode = 1;
    }
    engine::Log::CloseFile();
    return exitCode;
}
