/*
 * Loads one-row tables into each record class and checks that every column reaches its field with
 * the right type. Load parses a text under the class's own table name and stores the records in
 * its static cache, from which GetRef fetches them by key. In the large test each case loads
 * first, then the log is checked for problems and for a count of one, and last the fields are
 * compared. The smaller tests pin down fractions in a whole-number column, a field filled from a
 * differently named column, and lookups of absent keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RefdataSupport.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefTables.h"

namespace {

using refdata_test::ProblemLines;
using refdata_test::Tsv;

class RefRecordsTest : public refdata_test::RefdataTest {};

// T supplies both the cache to fill and the table name. That name reappears in the log's count
// line, which the large test compares with its own table text.
template <class T>
void Load(const std::string& text) {
    D2TableMgr::LoadByTable(T::cacheMap, D2TableMgr::LoadTableByText(T::TableName(), text));
}

// Each class reads every one of its columns into the right field.
TEST_F(RefRecordsTest, EveryClassReadsItsColumns) {
    // Loading and checking are separate functions so that the log can be examined between them.
    struct Case {
        // Has to equal the class's TableName(), or the expected count line is not found.
        const char* table;
        std::function<void()> load;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"floor",
         [] {
             // Tsv takes the field names and each row with bars between the cells, which leaves
             // commas free for use inside a cell, as in the CEO skills.
             Load<RefFloor>(Tsv("FloorID|Factory|GrindRate|UnlockTime|FactoryType|ProductID|ProductType|TipModel",
                                {"12|2|3|45|Cow|1012|Milk|2"}));
         },
         [] {
             // GetRef returns null for an absent key, so this dereference relies on the load
             // having stored key 12. The same holds for the checks of the other tables.
             const RefFloor& r = *RefFloor::GetRef(12);
             EXPECT_EQ(r.FloorID, 12);
             EXPECT_EQ(r.Factory, 2);
             EXPECT_EQ(r.GrindRate, 3);
             // The field is a float, but its cell is read as a whole number; the test of whole
             // minutes below shows what a fraction does.
             EXPECT_EQ(r.UnlockTime, 45.0f);
             EXPECT_EQ(r.FactoryType, FactoryType::Cow);
             EXPECT_EQ(r.ProductID, 1012);
             EXPECT_EQ(r.ProductType, ProductType::Milk);
             EXPECT_EQ(r.TipModel, 2);
         }},
        {"product", [] { Load<RefProduct>(Tsv("Lv|Speed", {"4|0.75"})); },
         [] {
             EXPECT_EQ(RefProduct::GetRef(4)->Lv, 4);
             // 0.75 has an exact binary form, so comparing for equality is fine.
             EXPECT_EQ(RefProduct::GetRef(4)->Speed, 0.75f);
         }},
        {"units", [] { Load<RefUnits>(Tsv("UnitsID|Part", {"1|M"})); },
         [] {
             EXPECT_EQ(RefUnits::GetRef(1)->UnitsID, 1);
             EXPECT_EQ(RefUnits::GetRef(1)->Part, "M");
         }},
        {"world", [] { Load<RefWorld>(Tsv("Index|WorldID|MapName|StartFactory|EndFactory", {"101|2|Hills|4|6"})); },
         [] {
             const RefWorld& r = *RefWorld::GetRef(101);
             // The key is Index, 101, and not WorldID, which is 2 in the same row.
             EXPECT_EQ(r.Index, 101);
             EXPECT_EQ(r.WorldID, 2);
             // Filled from the MapName column; the record has no field of that name.
             EXPECT_EQ(r.WorldName, "Hills");
             EXPECT_EQ(r.StartFactory, 4);
             EXPECT_EQ(r.EndFactory, 6);
         }},
        {"map", [] { Load<RefMap>(Tsv("Index|MapName|ShowZoo|FactoryType", {"3|Factory_Sheep|true|Sheep"})); },
         [] {
             const RefMap& r = *RefMap::GetRef(3);
             EXPECT_EQ(r.Index, 3);
             EXPECT_EQ(r.MapName, "Factory_Sheep");
             // The cell says "true" in lower case; bool cells are read without regard to letter
             // case.
             EXPECT_TRUE(r.ShowZoo);
             EXPECT_EQ(r.FactoryType, FactoryType::Sheep);
         }},
        {"ceo",
         [] {
             Load<RefCEO>(Tsv("Index|Name|Skills|Probability|Cost|Icon|Desc|BuildingID|BuildingName",
                              {"5|Boss|1,2|30|8|ceo_5|Runs it|2|Barn"}));
         },
         [] {
             const RefCEO& r = *RefCEO::GetRef(5);
             EXPECT_EQ(r.Index, 5);
             EXPECT_EQ(r.Name, "Boss");
             // The list stays one piece of text in the record; splitting it into keys is left to
             // whoever uses it.
             EXPECT_EQ(r.Skills, "1,2");
             EXPECT_EQ(r.Probability, 30);
             EXPECT_EQ(r.Cost, 8);
             EXPECT_EQ(r.Icon, "ceo_5");
             EXPECT_EQ(r.Desc, "Runs it");
             EXPECT_EQ(r.BuildingID, 2);
             EXPECT_EQ(r.BuildingName, "Barn");
         }},
        {"ceoskill", [] { Load<RefCEOSkill>(Tsv("Index|CEOSkillType|Desc|Add", {"2|FloorTime|-{0}%|0.1"})); },
         [] {
             const RefCEOSkill& r = *RefCEOSkill::GetRef(2);
             EXPECT_EQ(r.Index, 2);
             EXPECT_EQ(r.CEOSkillType, CEOSkillType::FloorTime);
             // The placeholder is kept as written, since loading fills nothing in.
             EXPECT_EQ(r.Desc, "-{0}%");
             // The f suffix matters: 0.1 has no exact binary form, so the float read from the cell
             // would not equal the double 0.1.
             EXPECT_EQ(r.Add, 0.1f);
         }},
        {"boost", [] { Load<RefBoost>(Tsv("Index|BoostType|Multiple|Time|IconStr", {"3|Boost_x10|10|600|b10"})); },
         [] {
             const RefBoost& r = *RefBoost::GetRef(3);
             EXPECT_EQ(r.Index, 3);
             EXPECT_EQ(r.BoostType, BoostType::Boost_x10);
             EXPECT_EQ(r.Multiple, 10.0f);
             // A whole number, unlike Multiple just above, which is a float.
             EXPECT_EQ(r.Time, 600);
             EXPECT_EQ(r.IconStr, "b10");
         }},
        {"shop",
         [] { Load<RefShop>(Tsv("ItemId|UnLockType|ItemType|Param|Value|Desc", {"4|Gold|Boost|1000|3|Reach {0}"})); },
         [] {
             const RefShop& r = *RefShop::GetRef(4);
             EXPECT_EQ(r.ItemId, 4);
             EXPECT_EQ(r.UnLockType, UnLockType::Gold);
             EXPECT_EQ(r.ItemType, ItemType::Boost);
             // Param and Value are neighbouring whole numbers, so they get different values, 1000
             // and 3, and a swap of the two columns would fail.
             EXPECT_EQ(r.Param, 1000);
             EXPECT_EQ(r.Value, 3);
             EXPECT_EQ(r.Desc, "Reach {0}");
         }},
        {"mission",
         [] {
             Load<RefMission>(Tsv("MissionId|MissionType|MissionMethod|FactorId|Condition|Desc|RewardType|RewardValue",
                                  {"9|ReachFloor|Single|2|5|Reach {0}|Diamond|7"}));
         },
         [] {
             const RefMission& r = *RefMission::GetRef(9);
             EXPECT_EQ(r.MissionId, 9);
             EXPECT_EQ(r.MissionType, MissionType::ReachFloor);
             EXPECT_EQ(r.MissionMethod, MissionMethod::Single);
             // The column is spelled FactorId, and the header text has to use that spelling to be
             // found.
             EXPECT_EQ(r.FactorId, 2);
             EXPECT_EQ(r.Condition, 5);
             EXPECT_EQ(r.Desc, "Reach {0}");
             EXPECT_EQ(r.RewardType, RewardType::Diamond);
             EXPECT_EQ(r.RewardValue, 7);
         }},
        {"spin", [] { Load<RefSpin>(Tsv("Index|RewardType|Value|Probability", {"6|Diamond|5|12"})); },
         [] {
             const RefSpin& r = *RefSpin::GetRef(6);
             EXPECT_EQ(r.Index, 6);
             EXPECT_EQ(r.RewardType, RewardType::Diamond);
             // Value 5 and Probability 12 differ from each other and from the key 6, so mixed-up
             // columns would show.
             EXPECT_EQ(r.Value, 5);
             EXPECT_EQ(r.Probability, 12);
         }},
        {"upgrade",
         [] {
             Load<RefUpgrade>(Tsv("Index|WorldID|UpgradeType|Name|Icon|Desc|BaseCost|Profit|ProfitType|Max|GrindRate",
                                  {"8|101|Epic|Belts|ic|Faster|250|0.05|ResearchCost|20|1.25"}));
         },
         [] {
             // Six of the eleven columns are numbers, and each has its own value here, so reading
             // one column in place of another can't go unnoticed.
             const RefUpgrade& r = *RefUpgrade::GetRef(8);
             EXPECT_EQ(r.Index, 8);
             EXPECT_EQ(r.WorldID, 101);
             EXPECT_EQ(r.UpgradeType, UpgradeType::Epic);
             EXPECT_EQ(r.Name, "Belts");
             EXPECT_EQ(r.Icon, "ic");
             EXPECT_EQ(r.Desc, "Faster");
             EXPECT_EQ(r.BaseCost, 250);
             EXPECT_EQ(r.Profit, 0.05f);
             EXPECT_EQ(r.ProfitType, ProfitType::ResearchCost);
             EXPECT_EQ(r.Max, 20);
             EXPECT_EQ(r.GrindRate, 1.25f);
         }},
        {"achievement",
         [] {
             Load<RefAchievement>(Tsv("Index|WorldID|AchievementType|Desc|ProductID|Condition|Profit|Difficulty",
                                      {"7|100|Product|Make {0}|1001|50|1.5|2.5"}));
         },
         [] {
             const RefAchievement& r = *RefAchievement::GetRef(7);
             EXPECT_EQ(r.Index, 7);
             EXPECT_EQ(r.WorldID, 100);
             EXPECT_EQ(r.AchievementType, AchievementType::Product);
             EXPECT_EQ(r.Desc, "Make {0}");
             // The id 1001 is just a number to the record; no floor table is needed for this load,
             // and whether a floor makes the product is a matter for the data check.
             EXPECT_EQ(r.ProductID, 1001);
             EXPECT_EQ(r.Condition, 50);
             EXPECT_EQ(r.Profit, 1.5f);
             EXPECT_EQ(r.Difficulty, 2.5f);
         }},
        {"tipgift", [] { Load<RefTipGift>(Tsv("Index|TipGiftType|Desc", {"2|GoldProduct|A chest"})); },
         [] {
             const RefTipGift& r = *RefTipGift::GetRef(2);
             EXPECT_EQ(r.Index, 2);
             EXPECT_EQ(r.TipGiftType, TipGiftType::GoldProduct);
             EXPECT_EQ(r.Desc, "A chest");
         }},
        {"tipguide",
         [] {
             Load<RefTipGuide>(
                 Tsv("Index|TipGuideType|IconStr|Desc|TipGuildShowType|Time", {"3|Spin|g3|Spin it|Random|90.5"}));
         },
         [] {
             const RefTipGuide& r = *RefTipGuide::GetRef(3);
             EXPECT_EQ(r.Index, 3);
             EXPECT_EQ(r.TipGuideType, TipGuideType::Spin);
             EXPECT_EQ(r.IconStr, "g3");
             EXPECT_EQ(r.Desc, "Spin it");
             // This column is spelled with Guild, while TipGuideType beside it has Guide; field
             // and header text must agree on each.
             EXPECT_EQ(r.TipGuildShowType, TipGuildShowType::Random);
             // The half is kept here, in contrast to a floor's UnlockTime, which is read as a
             // whole number.
             EXPECT_EQ(r.Time, 90.5f);
         }},
        {"tipnews", [] { Load<RefTipNews>(Tsv("Index|Title|Desc", {"4|Headline|Body"})); },
         [] {
             const RefTipNews& r = *RefTipNews::GetRef(4);
             EXPECT_EQ(r.Index, 4);
             EXPECT_EQ(r.Title, "Headline");
             EXPECT_EQ(r.Desc, "Body");
         }},
        {"sign", [] { Load<RefSign>(Tsv("Day|RewardType|RewardNum", {"2|Diamond|10"})); },
         [] {
             // Loading all tables at start-up leaves the sign and task caches empty, so these two
             // classes are exercised by loading their text directly.
             const RefSign& r = *RefSign::GetRef(2);
             // Day is the key column here, so GetRef(2) means day 2 and not the second row.
             EXPECT_EQ(r.Day, 2);
             EXPECT_EQ(r.RewardType, RewardType::Diamond);
             EXPECT_EQ(r.RewardNum, 10);
         }},
        {"task", [] { Load<RefTask>(Tsv("TaskId|TaskType|Condition", {"3|GameTimes|4"})); },
         [] {
             const RefTask& r = *RefTask::GetRef(3);
             EXPECT_EQ(r.TaskId, 3);
             EXPECT_EQ(r.TaskType, TaskType::GameTimes);
             EXPECT_EQ(r.Condition, 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Created before the load and anew for each case, so the lines examined below belong to
        // this table alone.
        engine::LogCapture capture;
        c.load();
        // A column that a class reads but the header lacks would be logged as a problem. A new
        // column in a record class therefore has to be added to its case here as well.
        EXPECT_EQ(ProblemLines(capture), std::vector<std::string>{});
        EXPECT_TRUE(capture.Contains("LoadTable:<" + std::string(c.table) + "> end !!! cnt:1"));
        c.check();
    }
}

TEST_F(RefRecordsTest, FloorUnlockTimeIsReadAsWholeMinutes) {
    engine::LogCapture capture;
    // "1.5" is no whole number, so it reads as 0 and not as 1 or 2, while "12" gives 12. Nothing
    // is logged, so a fraction in this column quietly means an unlock time of 0.
    Load<RefFloor>(Tsv("FloorID|Factory|GrindRate|UnlockTime|FactoryType|ProductID|ProductType|TipModel",
                       {"1|1|1|1.5|Toilet|1|Egg|1", "2|1|1|12|Toilet|1|Egg|2"}));
    EXPECT_EQ(RefFloor::GetRef(1)->UnlockTime, 0.0f);
    EXPECT_EQ(RefFloor::GetRef(2)->UnlockTime, 12.0f);
    EXPECT_TRUE(ProblemLines(capture).empty());
}

TEST_F(RefRecordsTest, WorldNameComesFromTheMapNameColumn) {
    engine::LogCapture capture;
    // The header says WorldName, which the record doesn't look for. Each row then reports the
    // missing MapName column, as rows 3 and 4, yet both records are stored with an empty name and
    // their other fields filled.
    Load<RefWorld>(Tsv("Index|WorldID|WorldName|StartFactory|EndFactory", {"100|1|Farm|1|3", "101|2|Hills|4|6"}));
    EXPECT_EQ(RefWorld::GetRef(100)->WorldName, "");
    EXPECT_EQ(RefWorld::GetRef(101)->StartFactory, 4);
    EXPECT_EQ(ProblemLines(capture), (std::vector<std::string>{"表\"RefWorld\"：第3行第MapName列数据填写错误: ",
                                                               "表\"RefWorld\"：第4行第MapName列数据填写错误: "}));
}

TEST_F(RefRecordsTest, GetRefReportsAMissingKey) {
    // This header leaves out most of the floor columns, so loading it logs a problem for each of
    // them. The capture starts after the load to keep those lines out of the checks below.
    Load<RefFloor>(Tsv("FloorID|Factory", {"1|1"}));
    engine::LogCapture capture;
    EXPECT_NE(RefFloor::GetRef(1), nullptr);
    // Finding a key logs nothing, not even an Info line.
    EXPECT_TRUE(capture.Lines().empty());
    // An absent key returns null and logs one error with the class name and the key, so callers
    // have to test the result before using it.
    EXPECT_EQ(RefFloor::GetRef(42), nullptr);
    EXPECT_EQ(RefSign::GetRef(1), nullptr);  // the sign table is never loaded
    EXPECT_EQ(ProblemLines(capture), (std::vector<std::string>{"error RefFloor key:42", "error RefSign key:1"}));
}

}  // namespace
