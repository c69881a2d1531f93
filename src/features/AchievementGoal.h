#pragma once
// What an achievement row is about, read from the design data alone so that the list, the
// collect tip and the data check tell the same story: the building whose customers the goal
// counts, the building its text names, and the reward line. A collected achievement raises
// every floor of its world, so the reward line names the world, not a building.
#include <optional>
#include <string>
#include <string_view>

#include "core/GameEnums.h"

class RefAchievement;

namespace achievement_goal {

// The kind of building whose floors make the counted product; none for "any product" or a
// product no floor makes.
std::optional<FactoryType> CountedBuilding(const RefAchievement& row);
// The factory of the row's own world that makes the counted product, else 0.
int CountedFactory(const RefAchievement& row);
// The building a text names by its words ("Toilet", "Cow Shed", "milk" ...), else none.
std::optional<FactoryType> NamedBuilding(std::string_view text);
// "Reward: {0} profit X{1}" with the world's name.
std::string RewardText(const RefAchievement& row);

}  // namespace achievement_goal
