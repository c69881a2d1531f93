/*
 * Records a run and plays it back to check that the game still behaves the same. The recorder
 * writes, through ReplayWriter, each frame's step, the commands and focus changes with their place
 * in the frame, jumps of the calendar, and checkpoints of the model's state. The player feeds
 * these back at the same places and compares the state at the checkpoints. Both expect Begin, then
 * FrameStep and FrameStart for each frame, then End. The first difference sets differed_, which
 * stops further events and comparisons and makes the player's End return 1.
 */
#include "app/ReplaySession.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "app/ReplayTargets.h"
#include "engine/platform/Host.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "features/CommandJournal.h"

namespace fs = std::filesystem;
using commands::CommandJournal;
using commands::CommandKind;

namespace {

// A windowed frame this close to the usual step counts as one: the display's rhythm,
// not its jitter, is what the recording keeps.
constexpr double STEP_SNAP = 0.002;
// A recorded window's calendar follows its frames and is set again to the real time when
// they have fallen this far behind (a stall, a machine asleep).
constexpr std::int64_t CLOCK_RESYNC_MICROS = 1'000'000;

// What WallClock::Advance does to a simulated reading.
void AdvanceShadow(std::int64_t& clock, double& pending, double seconds) {
    if (!(seconds > 0)) return;
    // The fraction is carried over: 1/60 s is about 16666.67 microseconds, and dropping the part
    // after the point each frame would make this clock fall behind.
    pending += seconds * 1e6;
    double whole = std::floor(pending);
    pending -= whole;
    std::int64_t room = engine::WallClock::MAX_MICROS - clock;
    if (whole >= static_cast<double>(room)) clock = engine::WallClock::MAX_MICROS;
    else clock += static_cast<std::int64_t>(whole);
}

std::string Describe(const ReplayEvent& e) {
    if (e.type == ReplayEvent::Type::Focus) return e.focus ? "focus gained" : "focus lost";
    std::string text = commands::CommandKindName(static_cast<CommandKind>(e.kind));
    if (e.target >= 0) text += fmt::format(" target {}", e.target);
    if (e.number != 0) text += fmt::format(" number {}", e.number);
    if (e.amount != 0) text += fmt::format(" amount {}", e.amount);
    return text;
}

}  // namespace

std::string DesignDataDigest() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(engine::Resources::Root() / "refdata", ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    // Directory order is not fixed, and the hash depends on the order of the files.
    std::sort(files.begin(), files.end());
    std::uint64_t h = Fnv1a("");
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The zero bytes part name from content; without them a file ab holding c would hash like
        // a file a holding bc.
        h = Fnv1a(file.filename().string() + '\0' + text.str() + '\0', h);
    }
    return fmt::format("{:016x}", h);
}

// ---- recording ----

bool ReplayRecorder::Open(const std::string& path, std::string& why) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        why = "cannot write there";
        return false;
    }
    return true;
}

void ReplayRecorder::Begin(ReplayHeader header, bool windowed) {
    header_ = std::move(header);
    windowed_ = windowed;
    // Overrides whatever the caller put there: the player starts its calendar from this reading.
    header_.startClock = engine::WallClock::NowMicros();
    shadowClock_ = lastSetClock_ = header_.startClock;
    writer_.Header(header_);
    // The sink holds this, so the recorder must stay where it is until End takes the sink away.
    CommandJournal::SetSink([this](const commands::CommandNote& note) {
        if (frames_ == 0) return;  // nothing plays before the first frame
        ReplayEvent e;
        e.type = ReplayEvent::Type::Command;
        e.point = point_;
        e.kind = static_cast<std::uint8_t>(note.kind);
        e.target = TargetKey(note.kind, note.target);
        e.number = note.number;
        e.amount = note.amount;
        writer_.Event(e);
    });
    Checkpoint(false);
    Write();
}

double ReplayRecorder::FrameStep(double measured) {
    // Taken before this step is written, so with an interval of 600 it shows the state after 600
    // frames, not during the 601st. The write that follows bounds what a killed run loses.
    if (frames_ > 0 && frames_ % header_.checkEvery == 0) {
        Checkpoint(false);
        Write();
    }
    double step = measured;
    if (windowed_) {
        // With a base step of 1/60, a measured 0.0175 s counts as the base step, while 0.0334 s
        // becomes 0.033, whole milliseconds that encode briefly.
        if (std::abs(step - header_.baseStep) < STEP_SNAP) step = header_.baseStep;
        else step = std::round(step * 1000.0) / 1000.0;
        std::int64_t real = engine::WallClock::SystemMicros() + engine::WallClock::OffsetSeconds() * 1'000'000;
        if (std::llabs(real - engine::WallClock::NowMicros()) > CLOCK_RESYNC_MICROS)
            engine::WallClock::SetSimulatedMicros(real);
    }
    writer_.Frame(step, header_.baseStep);
    AdvanceShadow(shadowClock_, shadowPending_, step);
    ++frames_;
    // The frame has to run on this value, not on the measured one, or the replay would see other
    // times.
    return step;
}

void ReplayRecorder::FrameStart() {
    point_ = 0;
    std::int64_t now = engine::WallClock::NowMicros();
    // The shadow was moved by the steps alone, so a different reading means the calendar was set
    // by something else. The difference is taken from the last set reading, as the player keeps
    // the same sum: a start at 5,000,000 set to 9,000,000 is written as 4,000,000.
    if (now != shadowClock_) {
        writer_.Clock(now - lastSetClock_);
        lastSetClock_ = shadowClock_ = now;
        shadowPending_ = 0;
    }
}

void ReplayRecorder::Focus(bool focus) {
    // ReadReplay refuses an event before the first frame.
    if (frames_ == 0) return;
    ReplayEvent e;
    e.type = ReplayEvent::Type::Focus;
    e.point = point_;
    e.focus = focus;
    writer_.Event(e);
}

void ReplayRecorder::WriteOut() {
    if (frames_ == 0 || !file_) return;
    // The checkpoint also flushes the writer's pending run, so that all frames so far are in the
    // bytes written next.
    Checkpoint(false);
    Write();
}

void ReplayRecorder::Checkpoint(bool final) {
    FlatState state = ModelState();
    ReplayCheckpoint c;
    c.frame = frames_;
    c.hash = StateHash(state);
    c.final = final;
    for (const auto& [path, value] : last_)
        if (!state.count(path)) c.removed.push_back(path);
    for (const auto& [path, value] : state) {
        auto it = last_.find(path);
        if (it == last_.end() || it->second != value) c.changed[path] = value;
    }
    // Uses the paths of the previous checkpoint, so the list may be replaced only afterwards.
    writer_.Checkpoint(c, lastPaths_);
    lastPaths_.clear();
    for (const auto& kv : state) lastPaths_.push_back(kv.first);
    last_ = std::move(state);
}

void ReplayRecorder::Write() {
    // Taken even after a failure, so the buffer does not grow for the rest of the run; once a
    // write has failed nothing more is added, as the stream would have a gap.
    std::string bytes = writer_.Take();
    if (!file_ || failed_) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) failed_ = true;
}

bool ReplayRecorder::End(std::string& why) {
    CommandJournal::SetSink({});
    Checkpoint(true);
    writer_.End();
    Write();
    if (file_ && std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    if (failed_) why = fmt::format("{}: the recording could not be written", path_);
    return !failed_;
}

// ---- playback ----

std::unique_ptr<ReplayPlayer> ReplayPlayer::Load(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read it";
        return nullptr;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::optional<Replay> replay = ReadReplay(bytes.str(), why);
    if (!replay) return nullptr;
    std::string digest = DesignDataDigest();
    if (replay->header.dataDigest != digest) {
        why = fmt::format(
            "recorded with other design data (tables {}, build {}); this game's tables are {}: record it again",
            replay->header.dataDigest, replay->header.build, digest);
        return nullptr;
    }
    auto player = std::unique_ptr<ReplayPlayer>(new ReplayPlayer());
    player->replay_ = std::move(*replay);
    return player;
}

std::uint64_t ReplayPlayer::FramesToRun(std::optional<std::uint64_t> until) const {
    std::uint64_t all = replay_.frames.size();
    return until ? std::min<std::uint64_t>(*until, all) : all;
}

void ReplayPlayer::Begin() {
    lastSetClock_ = replay_.header.startClock;
    engine::WallClock::SetSimulatedMicros(replay_.header.startClock);
    engine::WallClock::ClearFloor();
    CommandJournal::SetPlayback(true);
    while (nextCheckpoint_ < replay_.checkpoints.size() && replay_.checkpoints[nextCheckpoint_].frame == 0 && !differed_)
        Compare(replay_.checkpoints[nextCheckpoint_++]);
}

double ReplayPlayer::FrameStep(double measured) {
    // What came after the previous frame's last mark happened between the frames (the
    // browser's page hidden or shown): it is played before this frame, as it was.
    Apply(static_cast<std::uint32_t>(-1));
    // Several checkpoints can stand at one frame, hence the loop. The final one is left to End,
    // since it shows the state after the quit.
    while (!differed_ && nextCheckpoint_ < replay_.checkpoints.size() &&
           replay_.checkpoints[nextCheckpoint_].frame == frame_ && !replay_.checkpoints[nextCheckpoint_].final)
        Compare(replay_.checkpoints[nextCheckpoint_++]);
    if (frame_ >= replay_.frames.size()) return measured;
    double step = replay_.frames[frame_].step;
    // From here on frame_ counts the frames begun, so the current one is frames[frame_ - 1].
    ++frame_;
    nextEvent_ = 0;
    return step;
}

void ReplayPlayer::FrameStart() {
    point_ = 0;
    if (frame_ == 0 || frame_ > replay_.frames.size()) return;
    const ReplayFrame& f = replay_.frames[frame_ - 1];
    if (f.clock) {
        lastSetClock_ += *f.clock;
        engine::WallClock::SetSimulatedMicros(lastSetClock_);
    }
}

// An event with point 2 happened after the second mark and before the third, so it is played when
// the third comes.
void ReplayPlayer::Mark() { Apply(++point_); }

void ReplayPlayer::BeforeQuit() {
    while (!differed_ && nextCheckpoint_ < replay_.checkpoints.size() &&
           replay_.checkpoints[nextCheckpoint_].frame == frame_ && !replay_.checkpoints[nextCheckpoint_].final)
        Compare(replay_.checkpoints[nextCheckpoint_++]);
}

void ReplayPlayer::Apply(std::uint32_t point) {
    if (differed_ || frame_ == 0 || frame_ > replay_.frames.size()) return;
    const auto& events = replay_.frames[frame_ - 1].events;
    // nextEvent_ goes on from the last call, so each event plays once; differed_ is tested again
    // because a refused command sets it.
    while (nextEvent_ < events.size() && events[nextEvent_].point < point && !differed_) {
        const ReplayEvent& e = events[nextEvent_++];
        if (e.type == ReplayEvent::Type::Focus) {
            if (focus_) focus_(e.focus);
        } else {
            std::string error;
            if (!IssueCommand(static_cast<CommandKind>(e.kind), e.target, e.number, e.amount, error))
                Differ(fmt::format("the replay differs from the recording at frame {}: {} ({})\n", frame_,
                                   Describe(e), error));
        }
        lastCommand_ = {frame_, e};
    }
}

void ReplayPlayer::Compare(const ReplayCheckpoint& c) {
    // Each checkpoint holds only changes, so recorded_ has to be brought forward before the hash
    // is looked at, even when that matches.
    for (const auto& path : c.removed) recorded_.erase(path);
    for (const auto& [path, value] : c.changed) recorded_[path] = value;
    FlatState replayed = ModelState();
    if (StateHash(replayed) == c.hash) {
        ++matched_;
        return;
    }
    // Values the recording does not know (a dump that grew since) are no difference.
    FlatState known;
    for (const auto& [path, value] : replayed)
        if (recorded_.count(path)) known[path] = value;
    std::string diff = DiffStates(recorded_, known);
    // Every value known and the same, yet another hash: the checkpoint itself is damaged.
    if (diff.empty() && known.size() == replayed.size())
        diff = fmt::format("  the checkpoint's hash does not match its own values (a damaged file)\n");
    if (diff.empty()) {
        ++matched_;
        return;
    }
    Differ(fmt::format("the replay differs from the recording at frame {}{} ({:.1f} s of play); {}\n{}", c.frame,
                       c.final ? " (the end, after the quit)" : "", engine::Time::GameTime(), LastCommand(), diff));
}

std::string ReplayPlayer::LastCommand() const {
    if (!lastCommand_) return "no command before it";
    return fmt::format("the last command before it: {} at frame {}", Describe(lastCommand_->second),
                       lastCommand_->first);
}

void ReplayPlayer::Differ(const std::string& what) {
    // The quit is only asked for here and the caller goes on, so this flag is what keeps later
    // events and checks from running.
    differed_ = true;
    std::cerr << "idlefactory: " << what;
    engine::Host::RequestQuit();
}

int ReplayPlayer::End(bool stoppedEarly) {
    // What came after the last frame's last mark (the quit) is played before the end.
    if (!stoppedEarly) Apply(static_cast<std::uint32_t>(-1));
    CommandJournal::SetPlayback(false);
    if (differed_) return 1;
    // A run stopped early did not reach the remaining checkpoints, so they are not held against
    // it.
    if (!stoppedEarly)
        while (nextCheckpoint_ < replay_.checkpoints.size() && !differed_) {
            const ReplayCheckpoint& c = replay_.checkpoints[nextCheckpoint_++];
            // One taken after the last frame but before the quit cannot be compared now.
            if (c.final) Compare(c);
        }
    if (differed_) return 1;
    // An unfinished recording is reported but still counts as a match: the result is 0.
    if (!stoppedEarly && !replay_.complete) {
        std::cerr << "idlefactory: the recording stops before its end (the recorded run did not finish); the "
                  << matched_ << " checkpoints it has match\n";
    }
    return 0;
}
