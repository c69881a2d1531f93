#pragma once
// The economy's bonuses answered by the progression managers: research, the hired CEOs,
// the achievements and the inventory boosts, each read at the moment it is asked.
#include "economy/Bonuses.h"

class FeatureBonuses final : public Bonuses {
public:
    float ResearchShare(ProfitType type) const override;
    float CrewShare(CEOSkillType skill) const override;
    float AchievementMultiple(int worldId) const override;
    float BoostMultiple() const override;
    std::vector<std::pair<float, std::int64_t>> RunningBoosts() const override;

    // The one the game hands to the economy at start-up.
    static const Bonuses& Game();
};
