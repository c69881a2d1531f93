#pragma once
// The model's state as recordings compare it: the state dump without what only the look
// holds (windows, scene, ads, the store's file, settings of sound and vibration, the
// scripted player's tallies), flattened to one line per value.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

using FlatState = std::map<std::string, std::string>;  // "/economy/cash" -> "1234.0"

FlatState ModelState();
FlatState Flatten(const nlohmann::json& j);
// The hash of the canonical form: every "path=value" line in path order.
std::uint64_t StateHash(const FlatState& state);
// "path: recorded A, replayed B" lines, at most `limit` of them (then how many more).
std::string DiffStates(const FlatState& recorded, const FlatState& replayed, std::size_t limit = 40);
