#pragma once
// Whether the design tables of the current assets folder can start a game at all. Without
// floors there is no factory to show, without worlds nothing to play in, without map rows
// no building, and a first world whose first factory has no floors opens a new game on
// nothing: such a set would start an empty game that still uses up the player's time away,
// so start-up refuses it before the save is touched.
#include <optional>
#include <string>

// Why the tables cannot start a game, naming the table ("refdata/floor holds no floors"),
// or nothing when they can. Reads the three tables into records of its own, the way
// start-up does; the loaded record tables are left as they are.
std::optional<std::string> WhyTableSetUnusable();
