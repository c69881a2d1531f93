/*
 * Every draw advances one shared mt19937, so adding or reordering draws anywhere changes all later
 * results for a given seed.
 */
#include "core/Random.h"

std::mt19937& Random::Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    Engine().seed(seq);
}

void Random::SeedFromSystem() {
    std::random_device rd;
    Seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

std::uint64_t Random::CurrentSeed() { return seed_; }

std::uint32_t Random::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Rejection sampling removes the modulo bias.
    std::uint32_t limit = static_cast<std::uint32_t>(0x100000000ull - (0x100000000ull % bound));
    for (;;) {
        std::uint32_t r = Engine()();
        // For bound 6 limit is 4294967292, so the top four values are drawn again. When bound
        // divides 2^32, limit wraps to 0 and every draw counts.
        if (limit == 0 || r < limit) return r % bound;
    }
}

float Random::Value() { return static_cast<float>(Engine()()) / 4294967295.0f; }

double Random::Unit() { return static_cast<double>(Engine()()) / 4294967296.0; }
