#pragma once
// Recording a run (--record FILE) and playing one back (--replay FILE). The recorder
// writes, from the first frame on, each frame's time, the calendar readings that the
// frames alone would not give, every command the player gave (with its frame and its
// place in the frame) and every focus change, and after every
// so many frames and at the end a checkpoint of the model's state. The player runs the
// same frames headless with those commands alone (the windows cannot act on the model
// while it plays) and compares each checkpoint; at the first difference it stops and
// says where, after which command, and what differs.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ReplayFile.h"
#include "app/ReplayState.h"
#include "engine/scene/SceneObject.h"

class ReplayRecorder {
public:
    // Opens the file (false with the reason).
    bool Open(const std::string& path, std::string& why);
    // Before the first frame, once the store, the clock, the seed and the scene are set.
    void Begin(ReplayHeader header, bool windowed);
    double FrameStep(double measured);
    void FrameStart();
    // One more of the frame's marks passed.
    void Mark() { ++point_; }
    void Focus(bool focus);
    // Between frames: a checkpoint now, and everything so far written out (a page that
    // offers the recording as it stands).
    void WriteOut();
    // After the quit: the final checkpoint. False when the file could not be written.
    bool End(std::string& why);

private:
    void Checkpoint(bool final);
    void Write();

    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
    bool windowed_ = false;
    ReplayHeader header_;
    ReplayWriter writer_;
    std::uint64_t frames_ = 0;
    std::uint32_t point_ = 0;
    std::int64_t shadowClock_ = 0, lastSetClock_ = 0;
    double shadowPending_ = 0;
    FlatState last_;
    std::vector<std::string> lastPaths_;
};

class ReplayPlayer {
public:
    // Reads the recording: nothing with the reason when it cannot be played here.
    static std::unique_ptr<ReplayPlayer> Load(const std::string& path, std::string& why);
    const Replay& Recording() const { return replay_; }
    // Frames to run: all, or up to `until`.
    std::uint64_t FramesToRun(std::optional<std::uint64_t> until) const;
    // Before the first frame: compares the starting checkpoint.
    void Begin();
    double FrameStep(double measured);
    void FrameStart();
    // One more of the frame's marks passed: what was recorded before it is played.
    void Mark();
    // After the last frame, before the quit: the checkpoints taken between the last frame
    // and the quit (the page's download of a run still going, a run that was killed).
    void BeforeQuit();
    // After the quit: the final checkpoint, when the run got there. The exit code.
    int End(bool stoppedEarly);
    bool Differed() const { return differed_; }
    std::uint64_t Matched() const { return matched_; }
    // How a recorded focus change reaches the game.
    void SetFocus(std::function<void(bool)> focus) { focus_ = std::move(focus); }

private:
    void Apply(std::uint32_t point);
    void Compare(const ReplayCheckpoint& checkpoint);
    void Differ(const std::string& what);
    std::string LastCommand() const;

    Replay replay_;
    std::uint64_t frame_ = 0;     // frames started
    std::size_t nextEvent_ = 0;   // in the current frame
    std::uint32_t point_ = 0;
    std::size_t nextCheckpoint_ = 0;
    std::int64_t lastSetClock_ = 0;
    FlatState recorded_;  // the recording's state at the last checkpoint reached
    bool differed_ = false;
    std::optional<std::pair<std::uint64_t, ReplayEvent>> lastCommand_;
    std::uint64_t matched_ = 0;
    std::function<void(bool)> focus_;
};

// Placed just before and just after the start-up component, so that what happens inside
// the simulation's tick (the start-up opening the welcome-back offer) is told apart from
// the taps before it and the players after it. Passed in the first frame's starts and in
// every frame's ticks.
class ReplayMark : public engine::Component {
public:
    ReplayMark(ReplayRecorder* recorder, ReplayPlayer* player) : recorder_(recorder), player_(player) {}
    void Start() override { Pass(); }
    void Update() override { Pass(); }

private:
    void Pass() {
        if (recorder_) recorder_->Mark();
        if (player_) player_->Mark();
    }
    ReplayRecorder* recorder_;
    ReplayPlayer* player_;
};

// A digest of the design tables as loaded from the assets folder.
std::string DesignDataDigest();
