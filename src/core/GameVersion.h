#pragma once
// The game's version, as the start-up log and the settings panel show it.
inline constexpr const char* GAME_VERSION = "1.1.0";
