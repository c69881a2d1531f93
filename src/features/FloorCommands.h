#pragma once
// The player's actions on the building: build, level, skip a countdown, collect, prestige,
// and moving between factories and worlds. Each checks first, then changes the model
// through the floor's, factory's or manager's own operation, which posts what changed.
#include "core/GameEnums.h"
#include "features/CommandResult.h"

class FactoryInfo;
class FloorInfo;

namespace commands {

// Pays and builds the floor, or starts its countdown; opens a floor whose countdown has
// run. Also the next factory's first floor. Refuses a running countdown (skip it instead).
CommandResult BuildFloor(FloorInfo* floor);
// One level up for its price.
CommandResult LevelFloor(FloorInfo* floor);
// Ends a running countdown: `Diamond` pays its price, `AD` is the reward of a watched ad.
CommandResult SkipCountdown(FloorInfo* floor, UnLockType payment);
// Moves the factory's coin pile into the cash.
CommandResult CollectFactory(FactoryInfo* factory);
// Back to level 1 at the next prestige level, for a floor at the top level.
CommandResult PrestigeFloor(FloorInfo* floor);
// Makes the factory the chosen one (the scene follows the choice, not the other way).
CommandResult GoToFactory(int factoryID);
// Through the portal into the next world; `banked` is the coin left in the old world's
// piles that went to the cash on the way.
CommandResult EnterNextWorld(double* banked = nullptr);

}  // namespace commands
