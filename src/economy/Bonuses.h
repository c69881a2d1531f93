#pragma once
// What the economy asks of the player's progression: the shares research, hired CEOs and
// achievements add to its figures, and the multiples of the inventory boosts. Handed to
// the factory and offline managers when they start, so the economy never reaches for the
// managers behind the answers. Each answer is the raw share or multiple; the economy keeps
// its own arithmetic on them.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/GameEnums.h"

class Bonuses {
public:
    virtual ~Bonuses() = default;

    // The share research of this kind adds in the current world (0 for none).
    virtual float ResearchShare(ProfitType type) const = 0;
    // The share every hired CEO's skill of this kind adds together (0 for none).
    virtual float CrewShare(CEOSkillType skill) const = 0;
    // The profit multiple the achievements of a world have earned (0 before any).
    virtual float AchievementMultiple(int worldId) const = 0;
    // The multiple of the inventory boosts running now (1 when none runs).
    virtual float BoostMultiple() const = 0;
    // Each running inventory boost: its multiple and the whole seconds it has left.
    virtual std::vector<std::pair<float, std::int64_t>> RunningBoosts() const = 0;

    // No progression at all: no shares, no boosts.
    static const Bonuses& None();
};
