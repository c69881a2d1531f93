#pragma once
// The state-dump section of the factory scene: the factory on screen, its floor views and
// their crowds, the coin piles, and the camera.
#include <nlohmann/json.hpp>

nlohmann::json DumpScene();
