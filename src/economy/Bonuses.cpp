/*
 * Gives the neutral answers for an economy without progression: shares are added, so they are 0,
 * while the boost multiple is a factor, so it is 1.
 */
#include "economy/Bonuses.h"

namespace {
class NoBonuses final : public Bonuses {
public:
    float ResearchShare(ProfitType) const override { return 0.f; }
    float CrewShare(CEOSkillType) const override { return 0.f; }
    float AchievementMultiple(int) const override { return 0.f; }
    float BoostMultiple() const override { return 1.f; }
    std::vector<std::pair<float, std::int64_t>> RunningBoosts() const override { return {}; }
};
}  // namespace

const Bonuses& Bonuses::None() {
    static const NoBonuses none;
    return none;
}
