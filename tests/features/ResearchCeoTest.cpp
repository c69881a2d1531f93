/*
 * Checks research and CEO upgrades through the running managers: prices, the bonuses they add up
 * to, the texts they show and the levels they save. A test first writes any changed records or
 * saved floor levels, then calls StartAll, and after that works on the singletons. Spending goes
 * through the purse, an upgrade changes a total in its manager, and floors, countdowns and the
 * offline cap are then read back to see that the total reached them.
 */
#include <gtest/gtest.h>

#include <utility>

#include "FeaturesFixture.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"

namespace {

using ResearchTest = FeaturesTest;
using CeoTest = FeaturesTest;

TEST_F(ResearchTest, CommonAndEpicPrices) {
    StartAll();
    UpgradeInfo& common = Research(1);
    struct Case {
        int level;
        double cost;
    } cases[] = {{0, 186}, {1, 1720}, {2, 15800}, {3, 144000}, {4, 1300000}};
    for (const auto& c : cases) {
        // SetLv places the level directly, without paying, so each price can be read on its own.
        // The tolerance is relative: a millionth of the expected cost.
        common.SetLv(c.level);
        EXPECT_NEAR(common.GetCost(), c.cost, c.cost * 1e-6) << c.level;
    }
    common.SetLv(2);
    Research(2).SetLv(2);  // ResearchCost 0.1
    // Two levels of research 2 take 0.1 off, so the level 2 price of 15800 becomes 15800 * 0.9 =
    // 14220.
    EXPECT_NEAR(common.GetCost(), 14220, 0.01);
    UpgradeInfo& epic = Research(4);
    EXPECT_EQ(epic.GetCost(), 10);
    // Research 2 still stands at level 2 here, so the epic prices of 10 and 25 are read with the
    // common discount in force.
    epic.SetLv(3);
    EXPECT_EQ(epic.GetCost(), 25);
    // A world that starts at factory 4 costs ten to the thirtieth more.
    Research(2).SetLv(0);
    AddWorld(102, 3, 4, 4);
    AddResearch(9, 102, UpgradeType::Common, ProfitType::ProductPrice, 100, 0.05f, 1.f);
    // The world and research 9 were added after StartAll, so the manager is reset and initialised
    // again to pick them up. The references common and epic are not used past this point.
    UpgradeMgr::ResetForTests();
    UpgradeMgr::Instance().Init();
    // 186 at level 0, times ten to the thirtieth, is 1.86e32.
    EXPECT_NEAR(Research(9).GetCost(), 1.86e32, 1e26);
}

TEST_F(ResearchTest, ProfitsCountInTheirWorldAndRefreshTheFloors) {
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartAll();
    for (auto& [type, name] : EnumTraits<ProfitType>::members) EXPECT_EQ(UpgradeMgr::Instance().GetProfit(type), 0) << name;
    cash().SetGold(1e6);
    std::vector<std::string> missions;
    Research(1).Upgrade(false);  // about 186
    EXPECT_EQ(cash().Gold(), 1e6 - 186);
    // Its five levels must stay out of the totals below, which hold exactly one level of research
    // 1 and one of research 4.
    Research(3).SetLv(5);  // another world's research
    Research(4).Upgrade(true);
    EXPECT_FLOAT_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::ProductPrice), 0.05f);
    EXPECT_FLOAT_EQ(UpgradeMgr::Instance().GetProfit(ProfitType::Revenue), 0.1f);
    // ResearchRefresh reached the floors: 80 * 1.05 * 1.1
    EXPECT_NEAR(Floor(1).Gain(), 80 * 1.05 * 1.1, 1e-4);
    EXPECT_EQ(LocalSave::GetInt("4_UpgradeLv", 0), 1);
    // The argument is the level to describe, not the current one: research 1 stands at level 1
    // here and still answers for level 5.
    EXPECT_EQ(Research(2).GetProfitStr(3), "-15%");
    EXPECT_EQ(Research(1).GetProfitStr(5), "+25%");
    EXPECT_EQ(Research(3).IsUnLock(), false);
}

TEST_F(ResearchTest, FreeUpgradeOfferAndTheTabs) {
    StartAll();
    UpgradeInfo& r = Research(1);
    r.SetLv(9);
    EXPECT_FALSE(r.CanUpgrade());
    // The top level is 10, so from level 9 one free level is left, even though the paid upgrade is
    // refused.
    EXPECT_EQ(r.CanFreeUpgradeCount(), 1);
    r.SetLv(10);
    EXPECT_EQ(r.CanFreeUpgradeCount(), 0);
    EXPECT_TRUE(r.IsMax());
    auto common = UpgradeMgr::Instance().GetTypeList(UpgradeType::Common);
    EXPECT_EQ(common.size(), 3u);  // world 100 and the next world's locked item
    EXPECT_EQ(UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic).size(), 1u);
}

TEST_F(CeoTest, FirstHireIsFreeAndTheFirstLaterOnesDrawByWeight) {
    StartAll();
    CEOMgr& ceos = CEOMgr::Instance();
    for (auto& [type, name] : EnumTraits<CEOSkillType>::members) EXPECT_EQ(ceos.GetTypeAddition(type), 0) << name;
    EXPECT_TRUE(ceos.CanHire(0));
    EXPECT_EQ(ceos.RandomHire(false), &Ceo(1));
    EXPECT_EQ(ceos.HireCount(), 1);
    EXPECT_FALSE(ceos.CanHire(0));  // 20 diamonds now
    cash().SetDiamond(20);
    // With CEO 1 hired and CEO 2 at weight 0, only CEO 3 can be drawn, which makes the random
    // result certain.
    EXPECT_EQ(ceos.RandomHire(false), &Ceo(3));  // CEO 2 has weight 0
    EXPECT_EQ(cash().Diamond(), 0);
    EXPECT_EQ(Ceo(3).skillList.size(), 1u);
    EXPECT_FLOAT_EQ(ceos.GetTypeAddition(CEOSkillType::Profits), 0.1f);  // two CEOs at level 1
    cash().SetDiamond(100);
    Ceo(1).Upgrade(false);
    EXPECT_EQ(cash().Diamond(), 90);
    EXPECT_EQ(Ceo(1).GetCost(), 12);
    // Levels add up across CEOs: 2 for CEO 1 and 1 for CEO 3, at 0.05 each.
    EXPECT_FLOAT_EQ(ceos.GetTypeAddition(CEOSkillType::Profits), 0.15f);
    EXPECT_EQ(Ceo(1).GetSkillText(), "Skill +10");
    EXPECT_EQ(LocalSave::GetInt("CEOLv_1", 0), 2);
    EXPECT_EQ(LocalSave::GetInt("HireCEOCount", 0), 2);
    EXPECT_EQ(Ceo(2).GetSkillText(), "Skill +0\nSkill +0");  // not hired: a cut reads +0, not +-0
    cash().SetDiamond(1000);
    // Only CEO 2 is left, and it is hired in spite of its weight of 0.
    ceos.RandomHire(false);
    EXPECT_FALSE(ceos.HasCEOLock());
    double before = cash().Diamond();
    EXPECT_EQ(ceos.RandomHire(false), nullptr);
    EXPECT_EQ(cash().Diamond(), before);
    EXPECT_EQ(Ceo(2).GetSkillText(), "Skill -25\nSkill +10");
}

TEST_F(CeoTest, TheUpgradeLinesShowEachSkillNowAndAfterTheNextLevelWithItsUnit) {
    for (auto [index, desc] : {std::pair{2, "Build time {0}%"}, std::pair{3, "Offline time {0} min"}}) {
        // The record is copied, given a distinct text and put back under its key before StartAll,
        // so that the two lines of CEO 2 can be told apart.
        RefCEOSkill skill = *RefCEOSkill::cacheMap.Find(index);
        skill.Desc = desc;
        RefCEOSkill::cacheMap.Set(index, skill);
    }
    StartAll();
    EXPECT_EQ(Ceo(2).GetSkillUpgradeText(), "Build time +0% \u2192 -25%\nOffline time +0 min \u2192 +10 min");
    Ceo(2).SetLv(1);
    EXPECT_EQ(Ceo(2).GetSkillUpgradeText(), "Build time -25% \u2192 -50%\nOffline time +10 min \u2192 +20 min");
    Ceo(2).SetLv(5);  // nothing comes next
    EXPECT_EQ(Ceo(2).GetSkillUpgradeText(), Ceo(2).GetSkillText());
    EXPECT_EQ(Ceo(2).GetSkillText(), "Build time -125%\nOffline time +50 min");
}

TEST_F(CeoTest, SkillsChangeGainsCountdownsAndTheOfflineCap) {
    SetFloor(2, 1, 10);
    LocalSave::SetInt(SaveKeys::FloorLevel(1, 1), 1);
    StartAll();
    cash().SetGold(8000);
    Floor(2).TryUnlock(false, false);  // a ten-minute countdown starts
    EXPECT_FLOAT_EQ(Floor(2).TotalUnlockTime, 10);
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 0);
    EXPECT_EQ(OfflineMgr::Instance().OffTimeCap(), 300);
    Ceo(2).Upgrade(true);  // FloorTime -0.25, AwayTime +10 minutes
    Ceo(1).Upgrade(true);  // Profits +0.05
    // 10 * (1 - 0.25) = 7.5 minutes.
    EXPECT_FLOAT_EQ(Floor(2).TotalUnlockTime, 7.5f);  // the running countdown shortens
    EXPECT_NEAR(Floor(1).Gain(), 84, 1e-4);
    OfflineMgr::Instance().SetOfflineDate(TimeMgr::GetTimeStamp(true) - 5000);
    // 5000 seconds away are cut to the cap: 300 seconds plus the skill's 10 minutes makes 900.
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 900);
    EXPECT_EQ(OfflineMgr::Instance().OffTimeCap(), 900);  // what the welcome-back offer names
}

}  // namespace
