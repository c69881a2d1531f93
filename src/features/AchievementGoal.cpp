/*
 * Answers questions about an achievement row by looking its product and world up in the reference
 * tables, and keeps no state of its own. Both Counted functions share one search over the floors
 * and differ in whether the row's world limits it. NamedBuilding works from display text instead,
 * so its answer can be set against theirs.
 */
#include "features/AchievementGoal.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "features/DescFormat.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefFloor.h"
#include "refdata/RefWorld.h"

namespace achievement_goal {

namespace {

// Returns the first matching floor in table order. With ownWorldOnly the floor's factory must also
// lie from StartFactory to EndFactory, both included; a row whose world has no record then finds
// nothing.
const RefFloor* CountedFloor(const RefAchievement& row, bool ownWorldOnly) {
    if (row.ProductID == 0) return nullptr;
    const RefWorld* world = RefWorld::GetRef(row.WorldID);
    for (const auto& [key, floor] : RefFloor::cacheMap) {
        if (floor.ProductID != row.ProductID) continue;
        if (!ownWorldOnly) return &floor;
        if (world && floor.Factory >= world->StartFactory && floor.Factory <= world->EndFactory) return &floor;
    }
    return nullptr;
}

}  // namespace

std::optional<FactoryType> CountedBuilding(const RefAchievement& row) {
    if (const RefFloor* floor = CountedFloor(row, false)) return floor->FactoryType;
    return std::nullopt;
}

int CountedFactory(const RefAchievement& row) {
    const RefFloor* floor = CountedFloor(row, true);
    return floor ? floor->Factory : 0;
}

std::optional<FactoryType> NamedBuilding(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes beyond ASCII can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The buildings go by their own names and by what they make.
    static const std::pair<const char*, FactoryType> words[] = {
        {"toilet", FactoryType::Toilet}, {"cow", FactoryType::Cow},     {"milk", FactoryType::Cow},
        {"sheep", FactoryType::Sheep},   {"wool", FactoryType::Sheep},
    };
    // The order of the table decides, not the order in the text: "Wool and milk" gives Cow, since
    // "milk" is tried before "wool". Parts of longer words match too.
    for (const auto& [word, type] : words)
        if (lower.find(word) != std::string::npos) return type;
    return std::nullopt;
}

std::string RewardText(const RefAchievement& row) {
    const RefWorld* world = RefWorld::GetRef(row.WorldID);
    // A row whose world has no record reads "all floors" in place of a name.
    return FormatDesc("Reward: {0} profit X{1}", world ? world->WorldName : std::string("all floors"), row.Profit);
}

}  // namespace achievement_goal
