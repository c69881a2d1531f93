#pragma once
// A recorded run (--record, --replay) and its binary form. The layout is described in
// docs/replay-format.md; a reader refuses any other format version, and the player
// refuses a recording of other design data, by name.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

constexpr std::uint8_t REPLAY_FORMAT_VERSION = 1;

struct ReplayEvent {
    enum class Type : std::uint8_t { Command = 0, Focus = 1 };
    Type type = Type::Command;
    // Where in its frame it happened: after how many of the frame's marks (its start, the
    // start-up component's tick begun and ended, the components, tasks and tweens done).
    std::uint32_t point = 0;
    std::uint8_t kind = 0;    // commands::CommandKind
    std::int64_t target = 0;  // the object's key (ReplayTargets.h), -1 for none
    std::int64_t number = 0;
    double amount = 0;
    bool focus = false;
};

struct ReplayFrame {
    double step = 0;                   // seconds
    std::optional<std::int64_t> clock;  // the calendar set to this reading (microseconds)
    std::vector<ReplayEvent> events;
};

// The model's state after `frame` frames (0: before the first): its hash, and what
// changed in the flattened state dump since the previous checkpoint.
struct ReplayCheckpoint {
    std::uint64_t frame = 0;
    std::uint64_t hash = 0;
    bool final = false;  // after the last frame and the quit
    std::vector<std::string> removed;                // paths
    std::map<std::string, std::string> changed;      // path -> value (JSON text)
};

struct ReplayHeader {
    std::string build;        // the game's version
    std::string dataDigest;   // of the design tables
    std::uint64_t seed = 0;
    double baseStep = 1.0 / 60.0;
    std::int64_t startClock = 0;  // calendar reading before the first frame, microseconds
    std::uint32_t checkEvery = 600;
    std::int32_t width = 1080, height = 1920;
    std::string origin;  // how it was played ("headless", "window", "browser"; script, autoplay)
    std::map<std::string, std::variant<int, float, std::string>> store;  // the starting store
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::vector<ReplayCheckpoint> checkpoints;
    bool complete = false;  // the run ended (not killed): the final checkpoint is there
};

// Appends the encoding of a recording as it is made: the header once, then frames,
// events and checkpoints in order; Take hands over the bytes written so far.
class ReplayWriter {
public:
    void Header(const ReplayHeader& header);
    void Frame(double step, double baseStep);
    void Clock(std::int64_t delta);
    void Event(const ReplayEvent& event);
    void Checkpoint(const ReplayCheckpoint& checkpoint, const std::vector<std::string>& previousPaths);
    void End();
    std::string Take();

private:
    void Flush();  // the pending run of repeated frames
    std::string out_;
    std::uint32_t run_ = 0;
    double lastStep_ = -1;
    std::int64_t lastMillis_ = -1;
};

// The recording, or nothing with the reason in `error`.
std::optional<Replay> ReadReplay(const std::string& bytes, std::string& error);

// FNV-1a, 64 bits.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 14695981039346656037ull);
