#pragma once
// Frame timing as the game sees it: scaled frame time and game time, unscaled real
// time, the time scale and the frame counter. The host loop advances it once a frame.
#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime() { return delta_; }                 // scaled seconds of this frame
    static float UnscaledDeltaTime() { return unscaledDelta_; }  // real seconds of this frame
    static double GameTime() { return gameTime_; }               // scaled seconds since start
    static double RealTime() { return realTime_; }               // unscaled seconds since start
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static std::uint64_t FrameCount() { return frames_; }

    // Called by the host at the start of a frame with the real seconds that passed.
    static void BeginFrame(float unscaledSeconds);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double gameTime_ = 0;
    static inline double realTime_ = 0;
    static inline float timeScale_ = 1;
    static inline std::uint64_t frames_ = 0;
};

}  // namespace engine
