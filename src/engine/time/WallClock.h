#pragma once
// The calendar clock behind every Unix time stamp the game stores (countdowns, boost
// ends, the offline date). It can be shifted by an offset, and in headless runs it is
// simulated: it starts at the real time plus the offset and then advances only with the
// stepped frames, so that timers run at the speed of the simulation.
//
// It never goes back: given the latest moment the game has seen (kept in the store), a
// calendar set earlier stands still until it has caught up. Every stamp the game keeps
// is taken from it, so countdowns, boosts and the offline date cannot be rewound.
//
// Nor does it run past the end of the year 9999: there it stands still, so that no stamp
// or stored reading leaves the calendar that every later run must be able to start in.
#include <cstdint>
#include <limits>

namespace engine {

class WallClock {
public:
    // Microseconds since 1970-01-01 00:00 UTC, never beyond MAX_MICROS.
    static std::int64_t NowMicros();
    // The system's own clock, without offset, floor or simulation.
    static std::int64_t SystemMicros();

    static void UseSystemClock(std::int64_t offsetSeconds);
    // Starts at the real time, or at `notBeforeMicros` when that is later (so that runs
    // on one save folder follow each other), plus the offset.
    static void UseSimulatedClock(std::int64_t offsetSeconds, std::int64_t notBeforeMicros = 0);
    // Sets the simulated clock to an exact instant (tests).
    static void SetSimulatedMicros(std::int64_t micros);
    // Advances the simulated clock; ignored while the system clock is in use.
    static void Advance(double seconds);
    static bool IsSimulated() { return simulated_; }
    // The clock reads no earlier than this instant from now on.
    static void SetFloorMicros(std::int64_t micros) { floorMicros_ = micros; }
    static void ClearFloor() { floorMicros_ = std::numeric_limits<std::int64_t>::min(); }
    // Offsets beyond this many seconds either way are refused by the options: the clock
    // holds microseconds in 64 bits, and no stamp needs more than a few centuries.
    static constexpr std::int64_t MAX_OFFSET_SECONDS = 100LL * 366 * 24 * 3600;
    // The latest calendar instant the clock may show (the end of the year 9999).
    static constexpr std::int64_t MAX_SECONDS = 253402300799LL;
    static constexpr std::int64_t MAX_MICROS = MAX_SECONDS * 1'000'000;
    // A reading held to the calendar the clock can show: 1970 to the end of 9999.
    static std::int64_t HeldToCalendar(std::int64_t micros) {
        return micros < 0 ? 0 : micros > MAX_MICROS ? MAX_MICROS : micros;
    }
    // The store's name for the latest moment seen.
    static constexpr const char* SEEN_META = "latest_clock_us";
    static std::int64_t OffsetSeconds() { return offsetSeconds_; }

private:
    static inline bool simulated_ = false;
    static inline std::int64_t offsetSeconds_ = 0;
    static inline std::int64_t simulatedMicros_ = 0;
    static inline double pendingMicros_ = 0;
    static inline std::int64_t floorMicros_ = std::numeric_limits<std::int64_t>::min();
};

}  // namespace engine
