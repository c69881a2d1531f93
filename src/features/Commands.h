#pragma once
// Every action a player can take, in one place: the windows, the scene's buttons and the
// scripted player all act through these, so the rules live in the model and a window
// only shows what came of it. Each command checks, changes the model through the
// managers' own operations (which post what changed), and returns Done or why it
// refused; the tip a refusal shows is TipOf(result).
//
//   FloorCommands.h    build, level, skip a countdown, collect, prestige, factories, worlds
//   RewardCommands.h   the welcome-back offer, gifts and chests, tips, the flying bonus
//   FeatureCommands.h  research, CEOs, the shop, the spin wheel, missions, achievements
#include "features/CommandResult.h"
#include "features/FeatureCommands.h"
#include "features/FloorCommands.h"
#include "features/RewardCommands.h"
