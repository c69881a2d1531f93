// The economy's figures take whatever bonuses start-up hands in, and nothing else.
#include <gtest/gtest.h>

#include <map>

#include "EconomyFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "economy/Bonuses.h"
#include "economy/OfflineMgr.h"

namespace {

// A Bonuses whose answers a test writes straight into its public fields. The maps start empty and
// the boost starts at 1, so a test sets what it needs before handing the object over.
class FixedBonuses final : public Bonuses {
public:
    std::map<ProfitType, float> research;
    std::map<CEOSkillType, float> crew;
    float achievement = 0;
    float boost = 1;
    std::vector<std::pair<float, std::int64_t>> running;

    // A type missing from the map gives a share of 0. The lookup uses count and at because
    // operator[] inserts missing keys and cannot be called on a map in a const method.
    float ResearchShare(ProfitType type) const override { return research.count(type) ? research.at(type) : 0.f; }
    float CrewShare(CEOSkillType skill) const override { return crew.count(skill) ? crew.at(skill) : 0.f; }
    float AchievementMultiple(int) const override { return achievement; }
    float BoostMultiple() const override { return boost; }
    std::vector<std::pair<float, std::int64_t>> RunningBoosts() const override { return running; }
};

class BonusesTest : public EconomyTest {
public:
    FixedBonuses bonuses;
};

TEST_F(BonusesTest, FloorsFactoriesAndTheOfflineCreditUseTheBonusesHandedIn) {
    SetFloor(2, 1, 10);
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    bonuses.research = {{ProfitType::ProductPrice, 0.5f}, {ProfitType::Revenue, 0.25f}, {ProfitType::FreeCash, 1.f},
                        {ProfitType::BoostTime, 2.f}};
    bonuses.crew = {{CEOSkillType::Profits, 1.f},   {CEOSkillType::UpgradePrice1, -0.5f},
                    {CEOSkillType::FloorTime, -0.25f}, {CEOSkillType::AwayTime, 10.f},
                    {CEOSkillType::AwayProfit, 1.f}};
    bonuses.achievement = 2;
    bonuses.boost = 2;
    bonuses.running = {{5.f, 100}};
    // Both managers get the same object, filled in beforehand, so the floor figures and the
    // offline figures below rest on one set of bonuses.
    OfflineMgr::Instance().Init(bonuses);
    Start(bonuses);

    // 80 without bonuses: x1.5 price, x1.25 revenue, x2 achievements, x2 CEO profits.
    EXPECT_DOUBLE_EQ(Floor(1).Gain(), 600);
    // Level 1 costs 120 to upgrade and the share of -0.5 halves that. Likewise -0.25 cuts floor
    // 2's 10 minutes to 7.5.
    EXPECT_DOUBLE_EQ(Floor(1).GetUpgradeCost(), 60);
    EXPECT_FLOAT_EQ(Floor(2).TotalUnlockTime, 7.5f);
    EXPECT_DOUBLE_EQ(fm().FreeCashMul(), 2);
    // The BoostTime share counts in minutes: 2 adds 120 s to the plain 300 s.
    EXPECT_FLOAT_EQ(fm().MaxBoostTime(), 300 + 120);
    Floor(1).AddCoin();
    EXPECT_DOUBLE_EQ(fm().GetFacotryInfoFromID(1)->Coin(), 1200) << "the pile grows by the boosts' multiple";

    OfflineMgr& offline = OfflineMgr::Instance();
    // AwayTime is in minutes too: 300 s plus 10 * 60 s.
    EXPECT_EQ(offline.OffTimeCap(), 900);
    EXPECT_DOUBLE_EQ(offline.GetOffTimeRewardMul(), static_cast<double>(0.1f * 2));
    // The 5x boost covers the first 100 s and pays 5000; the other 200 s pay the plain 10 a
    // second, so 7000 in all.
    EXPECT_DOUBLE_EQ(offline.CountBoostReward(10, 300), 5 * 10 * 100 + 10 * 200.0);
}

}  // namespace
