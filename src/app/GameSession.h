#pragma once
// One run of the game, from its options to its exit code, shared by the desktop program
// and the browser page. Start checks the options, finds the assets, opens the save
// folder's store and log, the window (unless headless) and the clock, and builds the first
// scene with its services; then the host's frames run, looped by the desktop program or
// called once per display frame by the browser; Finish writes what the options ask for at
// the end (the script's verdict, the screenshot, the state dump) and closes the store.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "app/Screenshot.h"
#include "app/ScriptPlayer.h"
#include "core/SendType.h"
#include "engine/base/Subscription.h"

namespace engine {
class Frontend;
class Host;
}  // namespace engine

class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Returns an exit code when the game cannot start (the reason is printed on stderr:
    // 1 for missing or unusable assets, save folder or store, 2 for a usage error), nothing
    // when it can.
    // program is argv[0] (null: none), used to find the assets beside the program.
    std::optional<int> Start(const Options& options, const char* program);
    // Valid between a successful Start and the end.
    engine::Host& Host() { return *host_; }
    // The window, when not headless.
    engine::Frontend* Window() { return window_.get(); }
    // After the host's last frame: the exit code of the run.
    int Finish();

    const std::filesystem::path& SaveDir() const { return saveDir_; }
    // The progress was replaced (an import, a restored backup) while playing: the run ends
    // and the game is to start again on it, as at every start.
    bool RestartRequested() const { return restart_; }
    // Why Start refused, for a page to show (empty when it did not, or gave no reason
    // meant for the player).
    const std::string& StartError() const { return startError_; }

private:
    std::optional<int> FindAssets(const char* program);
    std::optional<int> OpenStore();
    // Restores a damaged store from a backup, makes the day's backup and brings the store
    // to the current format.
    void PrepareStore();
    void OnSaveReplaced(const NoArgs&);

    Options opt_;
    std::optional<AutoplayConfig> autoplay_;
    std::optional<ScriptPlayer> script_;
    std::filesystem::path saveDir_;
    std::unique_ptr<engine::Frontend> window_;
    std::unique_ptr<Screenshotter> shots_;
    std::unique_ptr<engine::Host> host_;
    // --export / --import: the run only reads the store until the code replaces it.
    bool transferRun_ = false;
    std::string importCode_;
    class SaveTransferRun* transfer_ = nullptr;
    std::string startError_;
    bool restart_ = false;
    engine::Subscriptions subs_;
};
