#pragma once
// The calendar clock behind every Unix time stamp the game stores (countdowns, boost
// ends, the offline date). It can be shifted by an offset, and in headless runs it is
// simulated: it starts at the real time plus the offset and then advances only with the
// stepped frames, so that timers run at the speed of the simulation.
#include <cstdint>

namespace engine {

class WallClock {
public:
    // Microseconds since 1970-01-01 00:00 UTC.
    static std::int64_t NowMicros();

    static void UseSystemClock(std::int64_t offsetSeconds);
    // Starts at the real time, or at `notBeforeMicros` when that is later (so that runs
    // on one save folder follow each other), plus the offset.
    static void UseSimulatedClock(std::int64_t offsetSeconds, std::int64_t notBeforeMicros = 0);
    // Sets the simulated clock to an exact instant (tests).
    static void SetSimulatedMicros(std::int64_t micros);
    // Advances the simulated clock; ignored while the system clock is in use.
    static void Advance(double seconds);
    static bool IsSimulated() { return simulated_; }
    static std::int64_t OffsetSeconds() { return offsetSeconds_; }

private:
    static std::int64_t SystemMicros();
    static inline bool simulated_ = false;
    static inline std::int64_t offsetSeconds_ = 0;
    static inline std::int64_t simulatedMicros_ = 0;
    static inline double pendingMicros_ = 0;
};

}  // namespace engine
