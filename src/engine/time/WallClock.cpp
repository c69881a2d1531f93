/*
 * NowMicros picks the simulated or the shifted system time, raises it to the floor and then clamps
 * it to the calendar. The simulated instant already contains the offset, so the offset is added
 * only on the system branch.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t WallClock::SystemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::NowMicros() {
    std::int64_t now = simulated_ ? simulatedMicros_ : SystemMicros() + offsetSeconds_ * 1'000'000;
    return HeldToCalendar(now < floorMicros_ ? floorMicros_ : now);
}

void WallClock::UseSystemClock(std::int64_t offsetSeconds) {
    simulated_ = false;
    offsetSeconds_ = offsetSeconds;
}

void WallClock::UseSimulatedClock(std::int64_t offsetSeconds, std::int64_t notBeforeMicros) {
    simulated_ = true;
    offsetSeconds_ = offsetSeconds;
    std::int64_t start = SystemMicros();
    if (notBeforeMicros > start) start = notBeforeMicros;
    simulatedMicros_ = HeldToCalendar(start + offsetSeconds * 1'000'000);
    pendingMicros_ = 0;
}

void WallClock::SetSimulatedMicros(std::int64_t micros) {
    simulated_ = true;
    simulatedMicros_ = HeldToCalendar(micros);
    pendingMicros_ = 0;
}

void WallClock::Advance(double seconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!simulated_ || !(seconds > 0)) return;
    // Keep the sub-microsecond remainder so that 1/60 s steps do not drift.
    pendingMicros_ += seconds * 1e6;
    // A step of 1/60 s is 16666.67 microseconds: 16666 are added now and 0.67 waits for the next
    // call.
    double whole = std::floor(pendingMicros_);
    pendingMicros_ -= whole;
    // Held at the calendar's end (and clear of overflow however long a run lasts).
    std::int64_t room = MAX_MICROS - simulatedMicros_;
    if (whole >= static_cast<double>(room)) simulatedMicros_ = MAX_MICROS;
    else simulatedMicros_ += static_cast<std::int64_t>(whole);
}

}  // namespace engine
