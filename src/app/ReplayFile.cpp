/*
 * Turns a recorded run into a compact byte stream and back. ReplayWriter appends a header and then
 * one-byte tokens with their payloads; ReadReplay walks the same tokens through Reader and refuses
 * input that breaks the layout. Both sides keep the same running state (the last step, its whole
 * milliseconds, the paths of the previous checkpoint), so a change to how one side updates it must
 * be made on the other too. Events and clock readings carry no frame number: they belong to the
 * last frame before them, which is why the writer flushes its pending run of frames before it
 * writes them.
 */
#include "app/ReplayFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "features/CommandJournal.h"

namespace {

constexpr char MAGIC[4] = {'I', 'F', 'R', 'P'};

// Tokens of the stream after the header.
constexpr std::uint8_t RUN_LAST = 0x7F;      // 0x00..0x7F: 1..128 frames of the previous step
constexpr std::uint8_t MILLIS_NEAR = 0x80;   // 0x80..0xBE: previous whole milliseconds -31..+31
constexpr std::uint8_t MILLIS_NEAR_END = 0xBE;
constexpr std::uint8_t BASE_STEP = 0xC0;
constexpr std::uint8_t MILLIS_STEP = 0xC1;
constexpr std::uint8_t EXACT_STEP = 0xC2;
constexpr std::uint8_t COMMAND = 0xD0;
constexpr std::uint8_t FOCUS = 0xD1;
constexpr std::uint8_t CLOCK = 0xD2;
constexpr std::uint8_t CHECKPOINT = 0xD3;
constexpr std::uint8_t END = 0xEE;
// An event's flags: whether it is a focus gained or carries an amount.
constexpr std::uint8_t FLAG_BIT = 1;

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
void PutVarint(std::string& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
// Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
// become 0, 1, 2, 3.
void PutSigned(std::string& out, std::int64_t v) {
    PutVarint(out, (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
}
void PutString(std::string& out, const std::string& s) {
    PutVarint(out, s.size());
    out += s;
}
template <typename T>
void PutRaw(std::string& out, T v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));  // little-endian on every target the game builds for
}

// Whole milliseconds when the step is exactly that many, else -1.
std::int64_t WholeMillis(double step) {
    if (!(step >= 0) || step > 1e6) return -1;
    double ms = std::round(step * 1000.0);
    // The division is the one the reader does, so a step accepted here can be rebuilt from its
    // milliseconds: 0.016 gives 16, while 1/60 rounds to 17, and 0.017 is not 1/60, so the result
    // is -1.
    return static_cast<double>(static_cast<std::int64_t>(ms)) / 1000.0 == step ? static_cast<std::int64_t>(ms) : -1;
}

// Each read returns false when the bytes run out, and pos_ never passes the end, which the size
// subtractions below depend on: they are unsigned and would wrap.
class Reader {
public:
    explicit Reader(const std::string& bytes) : s_(bytes) {}
    bool AtEnd() const { return pos_ >= s_.size(); }
    std::size_t Pos() const { return pos_; }
    bool Byte(std::uint8_t& b) {
        if (pos_ >= s_.size()) return false;
        b = static_cast<std::uint8_t>(s_[pos_++]);
        return true;
    }
    bool Varint(std::uint64_t& v) {
        v = 0;
        // Ten bytes at most, with shifts 0 to 63; a tenth byte that still asks for more is
        // refused.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Signed(std::int64_t& v) {
        std::uint64_t u = 0;
        if (!Varint(u)) return false;
        // Undoes PutSigned: 5 has its low bit set, so 2 is xored with -1 and gives -3.
        v = static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
        return true;
    }
    bool String(std::string& out) {
        std::uint64_t n = 0;
        // The length is compared with what is left, not added to pos_, as a huge one could
        // overflow the sum and pass.
        if (!Varint(n) || n > s_.size() - pos_) return false;
        out.assign(s_, pos_, n);
        pos_ += n;
        return true;
    }
    template <typename T>
    bool Raw(T& v) {
        if (s_.size() - pos_ < sizeof(T)) return false;
        std::memcpy(&v, s_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }

private:
    const std::string& s_;
    std::size_t pos_ = 0;
};

}  // namespace

// A result can be passed in again as hash, to go on over several texts as if they were one.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

void ReplayWriter::Header(const ReplayHeader& h) {
    out_.append(MAGIC, 4);
    out_.push_back(static_cast<char>(REPLAY_FORMAT_VERSION));
    PutString(out_, h.build);
    PutString(out_, h.dataDigest);
    PutVarint(out_, h.seed);
    PutRaw(out_, h.baseStep);
    PutSigned(out_, h.startClock);
    PutVarint(out_, h.checkEvery);
    PutVarint(out_, static_cast<std::uint64_t>(h.width));
    PutVarint(out_, static_cast<std::uint64_t>(h.height));
    PutString(out_, h.origin);
    PutVarint(out_, h.store.size());
    for (const auto& [key, value] : h.store) {
        PutString(out_, key);
        // The variant's index is the type byte: 0 int, 1 float, 2 string. Reordering the variant's
        // types would change the format.
        out_.push_back(static_cast<char>(value.index()));
        if (auto* i = std::get_if<int>(&value)) PutSigned(out_, *i);
        else if (auto* f = std::get_if<float>(&value)) PutRaw(out_, *f);
        else PutString(out_, std::get<std::string>(value));
    }
    // Frames at the base step from the start on thus count as repeats, with no token to set the
    // step first.
    lastStep_ = h.baseStep;
    lastMillis_ = WholeMillis(h.baseStep);
}

// A run goes out in tokens of up to 128 frames, each holding its count less one: 300 frames become
// 0x7F, 0x7F, 0x2B.
void ReplayWriter::Flush() {
    while (run_ > 0) {
        std::uint32_t n = run_ > 128 ? 128 : run_;
        out_.push_back(static_cast<char>(n - 1));
        run_ -= n;
    }
}

void ReplayWriter::Frame(double step, double baseStep) {
    if (step == lastStep_ && std::signbit(step) == std::signbit(lastStep_)) {
        ++run_;
        return;
    }
    // The run repeats the old step, so it has to be out before a token that sets a new one.
    Flush();
    std::int64_t ms = WholeMillis(step);
    if (step == baseStep) {
        out_.push_back(static_cast<char>(BASE_STEP));
    } else if (ms >= 0 && lastMillis_ >= 0 && ms - lastMillis_ >= -31 && ms - lastMillis_ <= 31) {
        // With 17 ms before and 20 ms now this is 0x80 + 3 + 31 = 0xA2. After a step that was not
        // whole milliseconds, lastMillis_ is -1 and this form is not used.
        out_.push_back(static_cast<char>(MILLIS_NEAR + (ms - lastMillis_ + 31)));
    } else if (ms >= 0) {
        out_.push_back(static_cast<char>(MILLIS_STEP));
        PutVarint(out_, static_cast<std::uint64_t>(ms));
    } else {
        out_.push_back(static_cast<char>(EXACT_STEP));
        PutRaw(out_, step);
    }
    lastStep_ = step;
    lastMillis_ = ms;
}

void ReplayWriter::Clock(std::int64_t delta) {
    Flush();
    out_.push_back(static_cast<char>(CLOCK));
    PutSigned(out_, delta);
}

void ReplayWriter::Event(const ReplayEvent& e) {
    Flush();
    if (e.type == ReplayEvent::Type::Focus) {
        out_.push_back(static_cast<char>(FOCUS));
        out_.push_back(static_cast<char>(e.focus ? FLAG_BIT : 0));
        PutVarint(out_, e.point);
        return;
    }
    out_.push_back(static_cast<char>(COMMAND));
    // An amount of zero is left out and the flag says so; the reader then keeps the default 0.
    out_.push_back(static_cast<char>(e.amount != 0 ? FLAG_BIT : 0));
    PutVarint(out_, e.point);
    out_.push_back(static_cast<char>(e.kind));
    PutSigned(out_, e.target);
    PutSigned(out_, e.number);
    if (e.amount != 0) PutRaw(out_, e.amount);
}

// previousPaths has to be the sorted list of all paths in the state at the previous checkpoint.
// The reader rebuilds that list itself, and the places written here would point to wrong paths in
// any other.
void ReplayWriter::Checkpoint(const ReplayCheckpoint& c, const std::vector<std::string>& previousPaths) {
    Flush();
    out_.push_back(static_cast<char>(CHECKPOINT));
    PutVarint(out_, c.frame);
    PutRaw(out_, c.hash);
    out_.push_back(static_cast<char>(c.final ? 1 : 0));
    // Paths of the previous checkpoint go by their place in its sorted list.
    auto indexOf = [&](const std::string& path) -> std::int64_t {
        auto it = std::lower_bound(previousPaths.begin(), previousPaths.end(), path);
        return it != previousPaths.end() && *it == path ? it - previousPaths.begin() : -1;
    };
    PutVarint(out_, c.removed.size());
    for (const auto& path : c.removed) PutVarint(out_, static_cast<std::uint64_t>(indexOf(path)));
    PutVarint(out_, c.changed.size());
    // A new path is written as what it shares with the new path before it, and the rest.
    std::string lastNew;
    for (const auto& [path, value] : c.changed) {
        std::int64_t i = indexOf(path);
        // Moved up by one so that 0 is free to mark a new path; place 4 is written as 5.
        PutVarint(out_, static_cast<std::uint64_t>(i + 1));
        if (i < 0) {
            // The map hands out paths in order, so neighbours tend to share a beginning: a/b/two
            // after a/b/one is written as 4 and "two".
            std::size_t shared = 0;
            while (shared < path.size() && shared < lastNew.size() && path[shared] == lastNew[shared]) ++shared;
            PutVarint(out_, shared);
            PutString(out_, path.substr(shared));
            lastNew = path;
        }
        PutString(out_, value);
    }
}

void ReplayWriter::End() {
    Flush();
    out_.push_back(static_cast<char>(END));
}

// Frames still counted in run_ are not in these bytes until something flushes them. The step state
// stays as it is, so the next bytes continue the stream and have to be appended to these.
std::string ReplayWriter::Take() {
    std::string bytes;
    bytes.swap(out_);
    return bytes;
}

std::optional<Replay> ReadReplay(const std::string& bytes, std::string& error) {
    Reader r(bytes);
    auto fail = [&](const std::string& what) -> std::optional<Replay> {
        error = fmt::format("{} (at byte {})", what, r.Pos());
        return std::nullopt;
    };
    // At least five bytes, so that the version can be read below; it is judged before the rest,
    // whose layout depends on it.
    if (bytes.size() < 5 || bytes.compare(0, 4, MAGIC, 4) != 0) {
        error = "not a recording of this game";
        return std::nullopt;
    }
    auto version = static_cast<std::uint8_t>(bytes[4]);
    if (version != REPLAY_FORMAT_VERSION) {
        error = fmt::format("a recording in format version {}; this build reads version {}", version,
                            REPLAY_FORMAT_VERSION);
        return std::nullopt;
    }
    std::uint8_t skip = 0;
    for (int i = 0; i < 5; ++i) r.Byte(skip);

    Replay rp;
    ReplayHeader& h = rp.header;
    std::uint64_t u = 0, w = 0, hh = 0, count = 0;
    if (!r.String(h.build) || !r.String(h.dataDigest) || !r.Varint(h.seed) || !r.Raw(h.baseStep) ||
        !r.Signed(h.startClock) || !r.Varint(u) || !r.Varint(w) || !r.Varint(hh) || !r.String(h.origin) ||
        !r.Varint(count))
        return fail("the header is cut short");
    // The first test is negated so that a NaN step fails too. An interval of 0 could not have been
    // recorded with, as the recorder takes the frame count modulo it. The limits also keep the
    // casts below in range.
    if (!(h.baseStep > 0 && h.baseStep <= 1) || u == 0 || u > 1'000'000'000 || w > 8192 || hh > 8192)
        return fail("the header holds impossible values");
    h.checkEvery = static_cast<std::uint32_t>(u);
    h.width = static_cast<std::int32_t>(w);
    h.height = static_cast<std::int32_t>(hh);
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string key;
        std::uint8_t type = 0;
        if (!r.String(key) || !r.Byte(type)) return fail("the starting store is cut short");
        if (type == 0) {
            std::int64_t v = 0;
            if (!r.Signed(v)) return fail("the starting store is cut short");
            h.store[key] = static_cast<int>(v);
        } else if (type == 1) {
            float f = 0;
            if (!r.Raw(f)) return fail("the starting store is cut short");
            h.store[key] = f;
        } else if (type == 2) {
            std::string s;
            if (!r.String(s)) return fail("the starting store is cut short");
            h.store[key] = std::move(s);
        } else {
            return fail("the starting store holds a value of an unknown type");
        }
    }

    // Starts as ReplayWriter::Header leaves the writer, or the first run and the first relative
    // step would decode to other times.
    double lastStep = h.baseStep;
    std::int64_t lastMillis = WholeMillis(h.baseStep);
    std::map<std::string, std::string> flat;  // the state at the previous checkpoint
    std::vector<std::string> paths;
    auto frameNeeded = [&]() { return rp.frames.empty(); };
    auto addFrame = [&](double step) {
        if (rp.frames.size() >= 2'000'000'000) return false;
        rp.frames.push_back({step, std::nullopt, {}});
        lastStep = step;
        lastMillis = WholeMillis(step);
        return true;
    };
    while (!r.AtEnd()) {
        std::uint8_t t = 0;
        r.Byte(t);
        if (t <= RUN_LAST) {
            for (int i = 0; i <= t; ++i)
                if (!addFrame(lastStep)) return fail("too many frames");
        } else if (t >= MILLIS_NEAR && t <= MILLIS_NEAR_END) {
            if (lastMillis < 0) return fail("a step relative to one that was not whole milliseconds");
            // The reverse of the writer's sum: 0xA2 after 17 ms is 17 + 34 - 31 = 20 ms.
            std::int64_t ms = lastMillis + (t - MILLIS_NEAR) - 31;
            if (ms < 0) return fail("a negative frame time");
            addFrame(static_cast<double>(ms) / 1000.0);
        } else if (t == BASE_STEP) {
            addFrame(h.baseStep);
        } else if (t == MILLIS_STEP) {
            std::uint64_t ms = 0;
            if (!r.Varint(ms) || ms > 1'000'000'000) return fail("a frame time is cut short");
            addFrame(static_cast<double>(ms) / 1000.0);
        } else if (t == EXACT_STEP) {
            double step = 0;
            if (!r.Raw(step) || !(step >= 0) || step > 1e6) return fail("a frame time is cut short or impossible");
            addFrame(step);
        } else if (t == CLOCK) {
            std::int64_t delta = 0;
            if (!r.Signed(delta)) return fail("a clock reading is cut short");
            if (frameNeeded()) return fail("a clock reading before the first frame");
            rp.frames.back().clock = delta;  // made absolute by the player, in order
        } else if (t == COMMAND || t == FOCUS) {
            if (frameNeeded()) return fail("an event before the first frame");
            ReplayEvent e;
            std::uint8_t flags = 0;
            std::uint64_t point = 0;
            if (!r.Byte(flags) || !r.Varint(point)) return fail("an event is cut short");
            if ((flags & ~FLAG_BIT) || point > 1000) return fail("an event with unknown flags");
            e.point = static_cast<std::uint32_t>(point);
            if (t == FOCUS) {
                e.type = ReplayEvent::Type::Focus;
                e.focus = (flags & FLAG_BIT) != 0;
            } else {
                // The amount is read only when its flag is set; otherwise no bytes are taken for
                // it and it stays 0.
                if (!r.Byte(e.kind) || !r.Signed(e.target) || !r.Signed(e.number) ||
                    ((flags & FLAG_BIT) && !r.Raw(e.amount)))
                    return fail("a command is cut short");
                if (e.kind == 0 || e.kind > commands::LAST_COMMAND_KIND) return fail("an unknown command");
            }
            rp.frames.back().events.push_back(e);
        } else if (t == CHECKPOINT) {
            ReplayCheckpoint c;
            std::uint8_t fin = 0;
            if (!r.Varint(c.frame) || !r.Raw(c.hash) || !r.Byte(fin)) return fail("a checkpoint is cut short");
            c.final = fin != 0;
            if (c.frame != rp.frames.size()) return fail("a checkpoint out of place");
            std::uint64_t n = 0;
            if (!r.Varint(n)) return fail("a checkpoint is cut short");
            for (std::uint64_t i = 0; i < n; ++i) {
                std::uint64_t at = 0;
                if (!r.Varint(at) || at >= paths.size()) return fail("a checkpoint names a path it does not have");
                c.removed.push_back(paths[at]);
            }
            if (!r.Varint(n)) return fail("a checkpoint is cut short");
            std::string lastNew;
            for (std::uint64_t i = 0; i < n; ++i) {
                std::uint64_t at = 0, shared = 0;
                std::string path, value;
                // The size itself is allowed here, since places are moved up by one and 0 means a
                // new path.
                if (!r.Varint(at) || at > paths.size()) return fail("a checkpoint names a path it does not have");
                if (at == 0) {
                    if (!r.Varint(shared) || shared > lastNew.size() || !r.String(path))
                        return fail("a checkpoint is cut short");
                    path = lastNew.substr(0, shared) + path;
                    lastNew = path;
                } else {
                    path = paths[at - 1];
                }
                if (!r.String(value)) return fail("a checkpoint is cut short");
                c.changed[path] = std::move(value);
            }
            // Brings the state forward and lists its paths again, in the map's sorted order, as
            // the next checkpoint's places count in this new list.
            for (const auto& p : c.removed) flat.erase(p);
            for (const auto& [p, v] : c.changed) flat[p] = v;
            paths.clear();
            for (const auto& kv : flat) paths.push_back(kv.first);
            rp.checkpoints.push_back(std::move(c));
        } else if (t == END) {
            rp.complete = true;
            // Bytes after this token are not looked at. A stream that stops between tokens without
            // it is still accepted, with complete left false, so a run that was killed can be
            // played as far as it goes.
            break;
        } else {
            return fail(fmt::format("an unknown token 0x{:02x}", t));
        }
    }
    if (rp.checkpoints.empty() || rp.checkpoints.front().frame != 0) return fail("no starting checkpoint");
    return rp;
}
