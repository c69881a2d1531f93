/*
 * Draws numbers from one shared Mersenne Twister, which starts from a fixed seed until Seed is
 * called.
 */
#include "core/LookRandom.h"

#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}
}  // namespace

void LookRandom::Seed(std::uint64_t seed) {
    // A different stream from the model's for the same seed.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), 0x4c4f4f4bu};
    Engine().seed(seq);
}

std::uint32_t LookRandom::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Draws from limit up are redrawn to keep r % bound even: bound 3 rejects only 4294967295.
    // When bound divides 2^32, limit wraps to 0 and no draw is rejected.
    std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ull - (0x100000000ull % bound));
    for (;;) {
        std::uint32_t r = Engine()();
        if (limit == 0 || r < limit) return r % bound;
    }
}

float LookRandom::Value() { return static_cast<float>(Engine()()) / 4294967295.0f; }

double LookRandom::Unit() { return static_cast<double>(Engine()()) / 4294967296.0; }
