#include "app/GameSession.h"

#include <fcntl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "app/DataCheck.h"
#include "app/FirstScene.h"
#include "app/Presentation.h"
#include "app/SaveTransferRun.h"
#include "app/ReplaySession.h"
#include "app/StateDump.h"
#include "core/GameVersion.h"
#include "core/LookRandom.h"
#include "core/Random.h"
#include "core/Send.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Frontend.h"
#include "engine/platform/Host.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/store/FileWrite.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "features/Launch.h"
#include "features/SaveBackups.h"
#include "features/SaveFormat.h"
#include "refdata/TableSetCheck.h"
#include "sdk/LocalServices.h"
#include "sdk/PlatformServices.h"
#include "sdk/VantoSDKBundleBehaviour.h"
#include "ui/AdOverlayWindow.h"

namespace fs = std::filesystem;

namespace {

// A progress code is a few kilobytes; a file far larger is something else.
constexpr std::size_t kMaxCodeFile = 1 << 20;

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
    std::string reason;
    int fd = engine::OpenOwnFile(probe, O_TRUNC, reason);
    bool ok = fd >= 0 && engine::WriteAll(fd, "ok", reason);
    if (fd >= 0 && !engine::CloseChecked(fd, reason)) ok = false;
    if (!ok) {
        why = "cannot write there (" + probe.filename().string() + ": " + reason + ")";
        return false;
    }
    fs::remove(probe, ec);
    return true;
}

}  // namespace

GameSession::GameSession() = default;
GameSession::~GameSession() {
    // A playback that could not start leaves no folder behind either.
    if (!replayDir_.empty()) {
        std::error_code ec;
        fs::remove_all(replayDir_, ec);
    }
}

std::optional<int> GameSession::FindAssets(const char* program) {
    if (!opt_.assetsDir.empty()) {
        engine::Resources::SetRoot(opt_.assetsDir);
    } else {
        fs::path self = engine::Platform::ProgramPath(program);
        if (auto found = engine::Resources::Discover(self)) {
            engine::Resources::SetRoot(*found);
        } else {
            // A game without its assets would start empty: say where they were expected.
            std::string looked;
            for (const auto& dir : engine::Resources::SearchFolders(self))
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
    return std::nullopt;
}

std::optional<int> GameSession::OpenStore() {
    if (!opt_.saveDir.empty()) {
        saveDir_ = opt_.saveDir;
    } else if (auto def = engine::Platform::DefaultSaveDir()) {
        saveDir_ = *def;
    } else {
        std::cerr << "idlefactory: no save folder: set HOME or XDG_DATA_HOME, or pass --save-dir\n";
        return 1;
    }
    if (std::string why; !PrepareSaveDir(saveDir_, why)) {
        std::cerr << "idlefactory: cannot use the save folder " << saveDir_.string() << ": " << why << "\n";
        return 1;
    }

    // The store first: it holds the folder's lock, and a second instance must not rotate
    // the log of the game that is running there. What opening it logged goes into the log
    // file as well once that is open.
    std::vector<engine::LogCapture::Line> storeLines;
    bool storeOpen = false;
    {
        engine::LogCapture capture;
        engine::PrefStore::OpenOptions options;
        options.newestFormat = SaveFormat::CURRENT_VERSION;
        options.countOpen = !transferRun_;
        storeOpen = engine::Prefs().Open(saveDir_ / "progress.db", options);
        if (storeOpen) PrepareStore();
        storeLines = capture.Lines();
    }
    if (!storeOpen && engine::Prefs().TooNew()) {
        // Nothing is written to it: the newer game it came from can still open it.
        startError_ = SaveFormat::NEWER_STORE_MESSAGE;
        std::cerr << "idlefactory: " << SaveFormat::NEWER_STORE_MESSAGE << ": "
                  << (saveDir_ / "progress.db").string() << " (" << engine::Prefs().OpenError()
                  << ") is left as it is; play it with that version\n";
        return 1;
    }
    if (!storeOpen) {
        // The file is left as it was: a full disk or a lock is no reason to lose progress.
        std::cerr << "idlefactory: cannot open the progress store " << (saveDir_ / "progress.db").string() << ": "
                  << engine::Prefs().OpenError() << "\n";
        return 1;
    }
    engine::Log::OpenFile(saveDir_ / "idlefactory.log");
    engine::Log::SetStderrEnabled(false);
    for (const auto& line : storeLines) engine::Log::Write(line.level, line.text);
    engine::Log::SetStderrEnabled(true);
    return std::nullopt;
}

void GameSession::PrepareStore() {
    engine::PrefStore& store = engine::Prefs();
    // A damaged store was moved aside and a fresh one made: the newest healthy backup
    // fills it, rather than a new game starting.
    if (store.MovedAside()) SaveBackups::RestoreDamaged();
    if (transferRun_) {
        // Nothing this run does reaches the file, unless an import replaces it.
        store.StopWriting();
    } else if (std::string why; !SaveBackups::MakeDaily(why)) {
        engine::Log::Warning("No backup made today: " + why);
    }
    SaveFormat::Migrate(store);
    store.Commit();
}

std::optional<int> GameSession::Start(const Options& options, const char* program) {
    opt_ = options;
    transferRun_ = !opt_.exportFile.empty() || !opt_.importFile.empty();
    if (!opt_.autoplay.empty() || !opt_.autoplayReport.empty()) {
        std::string why;
        autoplay_ = AutoplayConfig::Parse(opt_.autoplay.empty() ? "greedy" : opt_.autoplay, why);
        if (!autoplay_) {
            std::cerr << "idlefactory: --autoplay: " << why << " (see --help)\n";
            return 2;
        }
        autoplay_->reportPath = opt_.autoplayReport;
    }

    engine::Log::SetLevel(opt_.logLevel);
    if (auto code = FindAssets(program)) return code;

    // The data check needs only the assets: no save folder, no log file, no store.
    if (opt_.checkData) {
        engine::Log::SetStderrEnabled(false);
        return RunDataCheck(std::cout);
    }
    // Tables without floors, worlds or factories would open an empty game that still uses
    // up the time away. (Quietly: start-up reads them again and reports what it finds.)
    engine::Log::SetStderrEnabled(false);
    std::optional<std::string> unusable = WhyTableSetUnusable();
    engine::Log::SetStderrEnabled(true);
    if (unusable) {
        std::cerr << "idlefactory: unusable design tables in the assets folder " << engine::Resources::Root().string()
                  << " (" << *unusable << "); see --assets\n";
        return 1;
    }

    if (auto code = PrepareReplay()) return code;
    if (!opt_.script.empty()) {
        std::string why;
        script_ = ScriptPlayer::Load(opt_.script, why);
        if (!script_) {
            std::cerr << "idlefactory: --script " << opt_.script << ": " << why << "\n";
            return 2;
        }
    }
    if (!opt_.autoplayReport.empty()) {
        std::ofstream probe(opt_.autoplayReport, std::ios::app);
        if (!probe) {
            std::cerr << "idlefactory: --autoplay-report " << opt_.autoplayReport << ": cannot write there\n";
            return 1;
        }
    }
    // A calendar before 1970 or past 9999 is refused before anything is stored.
    if (std::int64_t at = engine::WallClock::SystemMicros() / 1'000'000 + opt_.clockOffset;
        at < 0 || at > engine::WallClock::MAX_SECONDS) {
        std::cerr << "idlefactory: --clock-offset " << opt_.clockOffset
                  << " puts the calendar outside the years 1970 to 9999 (see --help)\n";
        return 2;
    }

    if (!opt_.importFile.empty()) {
        // Read before the store is opened: a file that cannot be read changes nothing.
        std::ifstream in(opt_.importFile, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || text.str().size() > kMaxCodeFile) {
            std::cerr << "idlefactory: --import " << opt_.importFile << ": "
                      << (!in ? "cannot read the file" : "the file is far too large to be a progress code") << "\n";
            return 2;
        }
        importCode_ = text.str();
    }

    if (auto code = OpenStore()) return code;
    if (player_) {
        // The playback starts from the recorded store, in a folder of its own.
        for (const auto& [key, value] : player_->Recording().header.store) {
            if (auto* i = std::get_if<int>(&value)) engine::Prefs().SetInt(key, *i);
            else if (auto* f = std::get_if<float>(&value)) engine::Prefs().SetFloat(key, *f);
            else engine::Prefs().SetString(key, std::get<std::string>(value));
        }
        engine::Prefs().Commit();
    }
    ReplayHeader recordingHeader;
    if (recorder_) recordingHeader = RecordingHeader();

    // The latest moment any run on this save folder has seen: the clock never shows an
    // earlier one, so no stamp moves back and no time away is paid twice.
    // A stored reading is data, not a command: one beyond the calendar (an edit, or a save
    // from a build whose clock ran on past 9999) is held to it, never a reason to refuse
    // the save. The held reading is stored back, so that the warning is given once.
    std::int64_t seen = 0;
    for (const char* name : {engine::WallClock::SEEN_META, kOldClockMeta}) {
        std::int64_t stored = engine::Prefs().GetMeta(name).value_or(0);
        std::int64_t held = engine::WallClock::HeldToCalendar(stored);
        if (held != stored) {
            engine::Log::Warning(
                fmt::format("Stored {} = {} is outside the years 1970 to 9999; using {}", name, stored, held));
            engine::Prefs().SetMeta(name, held);
        }
        seen = std::max(seen, held);
    }
    // Headless runs go on from the save's clock, so an offset given here may carry it past
    // the calendar's end where the real time would not: that offset is refused.
    if (std::int64_t at = std::max(engine::WallClock::SystemMicros(), opt_.headless ? seen : 0) / 1'000'000 +
                          opt_.clockOffset;
        opt_.clockOffset != 0 && (at < 0 || at > engine::WallClock::MAX_SECONDS)) {
        std::cerr << "idlefactory: --clock-offset " << opt_.clockOffset
                  << " puts the calendar outside the years 1970 to 9999 (see --help)\n";
        return 2;
    }
    if (!opt_.headless) {
        std::string why;
        window_ = engine::MakeSdlWindow({}, why);
        if (!window_) {
            std::cerr << "idlefactory: cannot open the game window (" << why << "); use --headless to run without one\n";
            return 1;
        }
        // With a window the calendar is the system clock and sound plays. A recording's
        // calendar follows the frames (and is set again when it falls behind), so that a
        // playback reads the same time at the same moment.
        if (recorder_) engine::WallClock::UseSimulatedClock(opt_.clockOffset, seen);
        else engine::WallClock::UseSystemClock(opt_.clockOffset);
        engine::SetAudio(engine::MakeMixerAudio());
    } else {
        // Headless runs step a simulated calendar clock with the frames. It goes on from where
        // the last run on this save folder left it, so runs follow each other in time.
        engine::WallClock::UseSimulatedClock(opt_.clockOffset, seen);
        engine::SetAudio(engine::MakeSilentAudio());
        engine::Viewport view = engine::Viewport::Letterbox(opt_.width, opt_.height);
        engine::Screen::SetSize(view.width, view.height);
    }
    std::int64_t startSeconds = engine::WallClock::NowMicros() / 1'000'000;
    if (engine::WallClock::NowMicros() < seen)
        engine::Log::Warning(fmt::format("The calendar clock ({} s) is behind the latest moment this save has seen "
                                         "({} s): the game's time stands still until it catches up",
                                         startSeconds, seen / 1'000'000));
    engine::WallClock::SetFloorMicros(seen);
    if (player_)
        Random::Seed(player_->Recording().header.seed);
    else if (opt_.seed)
        Random::Seed(*opt_.seed);
    else
        Random::SeedFromSystem();
    LookRandom::Seed(Random::CurrentSeed());
    recordingHeader.seed = Random::CurrentSeed();

    engine::HostConfig config;
    config.headless = !window_;
    config.frontend = window_.get();
    if (opt_.frames) config.maxFrames = *opt_.frames;
    if (opt_.seconds) {
        if (window_) config.maxSeconds = *opt_.seconds;
        else config.maxFrames = static_cast<std::uint64_t>(std::llround(*opt_.seconds / config.fixedStep));
    }
    shots_ = std::make_unique<Screenshotter>(opt_.width, opt_.height);
    if (script_) {
        script_->SetShot([this](const std::string& file, std::string& error) { return shots_->Save(file, error); });
        script_->SetFocus([this](bool focus) { host_->Focus(focus); });
        config.beforeInput = [this] {
            script_->Frame(engine::Time::UnscaledDeltaTime());
            if (script_->Finished()) engine::Host::RequestQuit();
        };
    }
    if (recorder_) {
        config.frameStep = [this](double measured) { return recorder_->FrameStep(measured); };
        config.framePoint = [this](engine::HostConfig::Point at) {
            if (at == engine::HostConfig::Point::Start) recorder_->FrameStart();
            else recorder_->Mark();
        };
        config.beforeFocus = [this](bool focus) { recorder_->Focus(focus); };
    }
    if (player_) {
        config.maxFrames = player_->FramesToRun(opt_.until);
        config.frameStep = [this](double measured) { return player_->FrameStep(measured); };
        config.framePoint = [this](engine::HostConfig::Point at) {
            if (at == engine::HostConfig::Point::Start) player_->FrameStart();
            else player_->Mark();
        };
        player_->SetFocus([this](bool focus) { host_->Focus(focus); });
        config.beforeQuit = [this] { player_->BeforeQuit(); };
    }
    host_ = std::make_unique<engine::Host>(config);

    WirePresentation();
    // The owners hold the replaced game in memory and the store takes no more writes: the
    // game starts again, and builds them from the new progress.
    subs_ += Send::Instance().Subscribe<SendType::SaveReplaced>(this, &GameSession::OnSaveReplaced);
    if (recorder_ || player_)
        engine::Scene::Current().CreateRoot("ReplayMarkBefore")->AddComponent<ReplayMark>(recorder_.get(), player_.get());
    engine::Scene::Current().CreateRoot("Launch")->AddComponent<Launch>();
    if (recorder_ || player_)
        engine::Scene::Current().CreateRoot("ReplayMarkAfter")->AddComponent<ReplayMark>(recorder_.get(), player_.get());
    BuildFirstScene();
    // Ads and analytics start from their own object, on the local stand-ins of the outside
    // services, which write their events into the save folder.
    if (std::string why; !services::InstallLocalServices({saveDir_, opt_.ads}, why)) {
        std::cerr << "idlefactory: --ads: " << why << " (see --help)\n";
        return 2;
    }
    // With a window the local network's ads are drawn as a full-screen test-ad overlay.
    if (window_) services::Install(std::make_unique<WindowAdPresenter>());
    engine::Scene::Current().CreateRoot("VantoSDKBundle")->AddComponent<VantoGames::VantoSDKBundleBehaviour>();
    if (transferRun_) {
        bool exporting = !opt_.exportFile.empty();
        transfer_ = engine::Scene::Current().CreateRoot("SaveTransfer")->AddComponent<SaveTransferRun>(
            exporting ? SaveTransferRun::Mode::Export : SaveTransferRun::Mode::Import,
            exporting ? opt_.exportFile : opt_.importFile, importCode_);
    }
    if (autoplay_) {
        // Created after the start-up object, so it plays after the frame's simulation.
        engine::Scene::Current().CreateRoot("Autoplay")->AddComponent<AutoplayPlayer>(*autoplay_);
    }
    if (recorder_) recorder_->Begin(std::move(recordingHeader), window_ != nullptr);
    if (player_) player_->Begin();
    return std::nullopt;
}

void GameSession::OnSaveReplaced(const NoArgs&) {
    // A player's game starts again. A command-line import ends by itself; a scripted or
    // headless run plays its script out on the old game (which no longer saves) and
    // leaves the restart to the next run.
    if (transferRun_ || !window_ || script_) return;
    restart_ = true;
    engine::Host::RequestQuit();
}

std::optional<int> GameSession::PrepareReplay() {
    if (!opt_.replay.empty()) {
        std::string why;
        player_ = ReplayPlayer::Load(opt_.replay, why);
        if (!player_) {
            std::cerr << "idlefactory: --replay " << opt_.replay << ": " << why << "\n";
            return 2;
        }
        opt_.headless = true;
        opt_.width = player_->Recording().header.width;
        opt_.height = player_->Recording().header.height;
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "idlefactory-replay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "idlefactory: --replay: no temporary folder for the playback's store\n";
            return 1;
        }
        replayDir_ = pattern;
        opt_.saveDir = pattern;
    }
    if (!opt_.record.empty()) {
        // The scripted player starts that boost itself, not by a player's command: a
        // playback could not start it.
        if (autoplay_ && autoplay_->boostIndex != 0) {
            std::cerr << "idlefactory: --record: the scripted player's boost=" << autoplay_->boostIndex
                      << " is not a player's action and cannot be played back; record without it\n";
            return 2;
        }
        recorder_ = std::make_unique<ReplayRecorder>();
        if (std::string why; !recorder_->Open(opt_.record, why)) {
            std::cerr << "idlefactory: --record " << opt_.record << ": " << why << "\n";
            return 1;
        }
    }
    return std::nullopt;
}

ReplayHeader GameSession::RecordingHeader() const {
    ReplayHeader h;
    h.build = GAME_VERSION;
    h.dataDigest = DesignDataDigest();
    h.baseStep = engine::HostConfig{}.fixedStep;
    h.checkEvery = opt_.recordEvery;
    h.width = opt_.width;
    h.height = opt_.height;
#ifdef __EMSCRIPTEN__
    h.origin = "browser";
#else
    h.origin = opt_.headless ? "headless" : "window";
#endif
    if (!opt_.script.empty()) h.origin += " script " + fs::path(opt_.script).filename().string();
    if (!opt_.autoplay.empty()) h.origin += " autoplay " + opt_.autoplay;
    for (const auto& [key, value] : engine::Prefs().All()) h.store[key] = value;
    return h;
}

int GameSession::Finish() {
    int exitCode = 0;
    if (recorder_) {
        if (std::string why; !recorder_->End(why)) {
            std::cerr << "idlefactory: --record " << why << "\n";
            exitCode = 1;
        }
    }
    if (player_) exitCode = player_->End(opt_.until && *opt_.until < player_->Recording().frames.size());
    if (script_ && script_->Failed()) {
        std::cerr << "idlefactory: " << script_->Failure() << "\n";
        exitCode = 1;
    } else if (script_ && !script_->Finished()) {
        std::cerr << "idlefactory: the run ended before the script did, at " << script_->Position() << "\n";
        exitCode = 1;
    }
    if (!opt_.screenshot.empty()) {
        if (std::string why; !shots_->Save(opt_.screenshot, why)) {
            std::cerr << "idlefactory: --screenshot " << opt_.screenshot << ": " << why << "\n";
            exitCode = 1;
        }
    }
    if (transfer_ && transfer_->ExitCode() < 0) {
        std::cerr << "idlefactory: the run ended before the game was up; nothing was "
                  << (opt_.exportFile.empty() ? "imported" : "exported") << "\n";
        exitCode = 1;
    } else if (transfer_ && exitCode == 0) {
        exitCode = transfer_->ExitCode();
    }
    // Text from the store or the tables that is not valid UTF-8 is shown replaced, not fatal.
    if (opt_.dumpState)
        std::cout << DumpState().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    engine::Prefs().SetMeta(engine::WallClock::SEEN_META, engine::WallClock::NowMicros());
    if (!engine::Prefs().Close()) {
        std::cerr << "idlefactory: the progress could not be saved: " << engine::Prefs().CommitError() << "\n";
        exitCode = 1;
    }
    engine::Log::CloseFile();
    return exitCode;
}
