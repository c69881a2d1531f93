#pragma once
// The state-dump sections of the progression features that surround the economy:
// missions, achievements, shop, spin wheel, tips, settings, and what the scripted
// player collected.
#include <nlohmann/json.hpp>

// Missions: the slots with progress, the design missions done and the diamonds they paid,
// the shared counters.
nlohmann::json DumpMissions();
// Achievements of every world: progress, goal, state, and each world's profit total.
nlohmann::json DumpAchievements();
nlohmann::json DumpShop();
nlohmann::json DumpSpin();
// The tip groups' timers and counts.
nlohmann::json DumpTips();
nlohmann::json DumpSettings();
// What the scripted player collected; null without one.
nlohmann::json DumpAutoplay();
