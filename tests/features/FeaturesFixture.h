/*
 * Fills the static reference tables with a few known rows and gives feature tests start-up and
 * lookup helpers, so that they can expect exact numbers. Tests add further rows and saved levels
 * first, then call StartAll, and only then look up live objects with Research and Ceo. The tables
 * outlive a single test, so they are cleared both before filling and on destruction.
 */
#pragma once
// The small economy design plus research, CEOs and boosts of our own.
#include "economy/EconomyFixture.h"
#include "economy/OfflineMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/FeatureBonuses.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefBoost.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"
#include "refdata/RefUpgrade.h"

class FeaturesTest : public EconomyTest {
public:
    FeaturesTest() {
        ClearTables();
        AddResearch(1, 100, UpgradeType::Common, ProfitType::ProductPrice, 100, 0.05f, 1.f);
        AddResearch(2, 100, UpgradeType::Common, ProfitType::ResearchCost, 100, 0.05f, 1.f);
        AddResearch(3, 101, UpgradeType::Common, ProfitType::ProductPrice, 100, 0.05f, 1.f);
        // Epic research is paid in diamonds, and with world 0 it is open in world 100, where row 3
        // is locked.
        AddResearch(4, 0, UpgradeType::Epic, ProfitType::Revenue, 10, 0.1f, 5.f);
        AddSkill(1, CEOSkillType::Profits, 0.05f);
        AddSkill(2, CEOSkillType::FloorTime, -0.25f);
        AddSkill(3, CEOSkillType::AwayTime, 10.f);
        AddCEO(1, "1", 0, 10);
        // Skills are a comma-separated list of skill indexes: "2,3" gives this CEO FloorTime and
        // AwayTime.
        AddCEO(2, "2,3", 0, 10);
        AddCEO(3, "1,99", 100, 10);  // a skill id without a record is skipped
        // Two purchases of this boost run 120 seconds; together with the ×10 below it gives ×12,
        // as multiples add up.
        AddBoost(1, BoostType::Boost_x2, 2, 60);
        AddBoost(2, BoostType::Boost_x10, 10, 600);
        AddBoost(3, BoostType::Boost_x5, 5, 300);
    }
    ~FeaturesTest() override { ClearTables(); }
    static void ClearTables() {
        RefUpgrade::cacheMap.Clear();
        RefCEO::cacheMap.Clear();
        RefCEOSkill::cacheMap.Clear();
        RefBoost::cacheMap.Clear();
    }
    static void AddResearch(int index, int world, UpgradeType type, ProfitType profit, int baseCost, float perLevel,
                            float grind) {
        RefUpgrade u;
        u.Index = index;
        u.WorldID = world;
        u.UpgradeType = type;
        u.ProfitType = profit;
        u.BaseCost = baseCost;
        u.Profit = perLevel;
        // The same top level for every research row; tests set level 10 to reach it.
        u.Max = 10;
        u.GrindRate = grind;
        RefUpgrade::cacheMap.Set(index, u);
    }
    static void AddSkill(int index, CEOSkillType type, float add) {
        RefCEOSkill s;
        s.Index = index;
        s.CEOSkillType = type;
        s.Add = add;
        s.Desc = "Skill {0}";
        RefCEOSkill::cacheMap.Set(index, s);
    }
    static void AddCEO(int index, const char* skills, int probability, int cost) {
        RefCEO c;
        c.Index = index;
        c.Name = "CEO " + std::to_string(index);
        c.Skills = skills;
        c.Probability = probability;
        c.Cost = cost;
        RefCEO::cacheMap.Set(index, c);
    }
    static void AddBoost(int index, BoostType type, float multiple, int seconds) {
        RefBoost b;
        b.Index = index;
        b.BoostType = type;
        b.Multiple = multiple;
        b.Time = seconds;
        RefBoost::cacheMap.Set(index, b);
    }
    // The economy with the game's bonuses, as start-up hands them in.
    void Start() { EconomyTest::Start(FeatureBonuses::Game()); }
    // Start-up in the game's order.
    void StartAll() {
        // Cash and the bonus sources come first, because offline earnings and factories are handed
        // the bonuses drawn from them.
        cash().Init();
        CEOMgr::Instance().Init();
        UpgradeMgr::Instance().Init();
        BoostMgr::Instance().Init();
        OfflineMgr::Instance().Init(FeatureBonuses::Game());
        fm().Init(FeatureBonuses::Game());
    }
    // Searches by table index, not list position, and throws if there is no such row, so a wrong
    // index fails the test at once.
    UpgradeInfo& Research(int index) {
        for (auto& u : UpgradeMgr::Instance().All())
            if (u->refUpgrade->Index == index) return *u;
        throw std::runtime_error("no research");
    }
    // The list also holds CEOs not hired yet, so finding one does not mean it is employed.
    CEOInfo& Ceo(int index) {
        for (auto& c : CEOMgr::Instance().InfoList())
            if (c->refCEO->Index == index) return *c;
        throw std::runtime_error("no CEO");
    }
};
