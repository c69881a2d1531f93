#pragma once
// The game's one random generator. Seeded from the system unless a seed is given, so
// that a headless run with a seed repeats exactly. The range mappings are our own (not
// the standard distributions), which keeps draws identical across standard libraries.
#include <cstdint>
#include <random>

class Random {
public:
    static void Seed(std::uint64_t seed);
    static void SeedFromSystem();
    static std::uint64_t CurrentSeed();
    // Uniform integer in [0, bound); 0 when bound is 0.
    static std::uint32_t Below(std::uint32_t bound);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform double in [0, 1).
    static double Unit();

private:
    static std::mt19937& Engine();
    static inline std::uint64_t seed_ = 0;
};
