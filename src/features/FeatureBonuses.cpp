/*
 * Passes each bonus question on to the manager that owns the answer and keeps no copy, so a change
 * there shows at the next call.
 */
#include "features/FeatureBonuses.h"

#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/UpgradeMgr.h"

float FeatureBonuses::ResearchShare(ProfitType type) const { return UpgradeMgr::Instance().GetProfit(type); }

float FeatureBonuses::CrewShare(CEOSkillType skill) const { return CEOMgr::Instance().GetTypeAddition(skill); }

float FeatureBonuses::AchievementMultiple(int worldId) const { return AchievementMgr::Instance().GetProfit(worldId); }

float FeatureBonuses::BoostMultiple() const { return BoostMgr::Instance().GetTotalMul(); }

std::vector<std::pair<float, std::int64_t>> FeatureBonuses::RunningBoosts() const {
    return BoostMgr::Instance().GetUseTimeDic();
}

const Bonuses& FeatureBonuses::Game() {
    // Built on the first call and kept until the program ends, so the economy may hold on to the
    // reference.
    static const FeatureBonuses game;
    return game;
}
