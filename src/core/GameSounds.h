#pragma once
// The names of the game's sounds under "Sound/" (made by tools/generate soundart) and the
// one-line way to play them. Every sound goes through SoundMgr's 0.1 s per-name limit,
// so a burst of the same event (twenty coins arriving) is heard as one.
#include "core/SoundMgr.h"

namespace GameSounds {

inline constexpr const char* MUSIC_MAIN = "music_main";  // the calm loop of play

inline constexpr const char* COLLECT = "collect";                // the office's coin banked
inline constexpr const char* COIN_ARRIVE = "coin_arrive";        // a flying reward icon reaches the top bar
inline constexpr const char* LEVEL_UP = "level_up";              // a floor levelled up
inline constexpr const char* FLOOR_BUILT = "floor_built";        // a floor reached level 1
inline constexpr const char* COUNTDOWN_DONE = "countdown_done";  // a build countdown ran out
inline constexpr const char* PRESTIGE = "prestige";              // a floor prestiged
inline constexpr const char* WINDOW_OPEN = "window_open";        // a pop-up (modal) window opens
inline constexpr const char* WINDOW_CLOSE = "window_close";      // … and closes
inline constexpr const char* BUTTON_TAP = "button_tap";          // any button tapped
inline constexpr const char* REFUSE = "refuse";                  // the message tip's refusals
inline constexpr const char* REWARD = "reward";                  // a reward window paid out
inline constexpr const char* SPIN_TICK = "spin_tick";            // the spin wheel passes a prize
inline constexpr const char* SPIN_PRIZE = "spin_prize";          // the spin wheel stops and pays
inline constexpr const char* NEW_WORLD = "new_world";            // the portal took the player on
inline constexpr const char* AD_REWARD = "ad_reward";            // a rewarded ad was watched to its end

// Plays a sound when the sound player is there (it lives on the start-up object; code
// run without one, such as a bare test scene, stays silent rather than creating it).
inline void Play(const char* name) {
    if (SoundMgr::Exists()) SoundMgr::Instance().PlaySound(name);
}

}  // namespace GameSounds
