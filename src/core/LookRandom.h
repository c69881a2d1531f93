#pragma once
// The random draws of the look alone: customers' skins and moods, where a coin or the
// flying bonus goes, whether a test ad fills. They come from a generator of their own so
// that what is drawn on screen (which depends on the window, the camera and the taps
// that missed) never moves the model's draws: a recorded run then plays back to the same
// state with or without its windows, and a change to the scene changes no outcome.
#include <cstdint>

class LookRandom {
public:
    static void Seed(std::uint64_t seed);
    // Uniform integer in [0, bound); 0 when bound is 0.
    static std::uint32_t Below(std::uint32_t bound);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform double in [0, 1).
    static double Unit();
};
