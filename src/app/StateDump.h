#pragma once
// The JSON picture of the game state printed by --dump-state. Tools and tests read it;
// fields are only ever added, never renamed.
#include <nlohmann/json.hpp>

nlohmann::json DumpState();
