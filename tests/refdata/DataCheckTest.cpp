/*
 * Runs the design data check over small tables that are sound as a set, and breaks them one rule
 * at a time. Each run writes the tables to a temporary directory, points the resource root there
 * and collects the problems as lines of text. One group of cases looks for an expected fragment
 * among the problems; the other adds the art the tables name and demands exactly one problem,
 * beginning with the table, row and column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RefdataSupport.h"
#include "app/DataCheck.h"
#include "engine/resources/Sprite.h"

namespace {

using namespace refdata_test;

// Offers the check in two forms. Check writes the tables alone, which is enough for rules between
// tables, and CheckWithArt adds sprites and scene files, so that a wrong art name stands out as
// the single problem.
class DataCheckTest : public RefdataTest {
protected:
    std::vector<std::string> Check(const Tables& tables) {
        TempDir dir;
        WriteTables(dir.Path(), tables);
        // The check reads through the resource root, so the root has to be set after the tables
        // are written, and the check has to finish while dir is still in scope. The problems are
        // returned by value and outlive it.
        engine::Resources::SetRoot(dir.Path());
        return CheckDesignData();
    }
    // The same with the art the tables name: every icon as a sprite, every factory's scene.
    std::vector<std::string> CheckWithArt(const Tables& tables) {
        TempDir dir;
        WriteTables(dir.Path(), tables);
        // Writing a file does not create its folders, so both must exist before the loops below.
        std::filesystem::create_directories(dir.Path() / "Atlas/UI");
        std::filesystem::create_directories(dir.Path() / "Prefab/Factory");
        // These are the icons the small tables name; the art test first shows that nothing else is
        // missing. A table row with a new icon needs its name added here, or each case of that
        // test reports a second problem.
        for (const char* icon : {"ceo_1", "boost_x2", "icon_1", "icon_2", "guide_1"})
            std::ofstream(dir.Path() / "Atlas/UI" / (std::string(icon) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)";
        // One scene for each of the two factories. A small object with a name is enough for the
        // check to accept the template.
        for (const char* scene : {"Factory_Toilet", "Factory_Cow"})
            std::ofstream(dir.Path() / "Prefab/Factory" / (std::string(scene) + ".json")) << R"({"name": "Factory"})";
        engine::Resources::SetRoot(dir.Path());
        // Sprites looked up under an earlier root must not answer for this one, because each call
        // builds its own folder.
        engine::Sprites::ClearCache();
        return CheckDesignData();
    }
};

// True when at least one problem contains the fragment. Other problems may stand beside it, since
// one broken cell can upset several rules, as a removed world does.
bool Has(const std::vector<std::string>& problems, const std::string& fragment) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
}

TEST_F(DataCheckTest, SoundDataHasNoProblems) {
    TempDir dir;
    WriteTables(dir.Path(), MiniTables());
    engine::Resources::SetRoot(dir.Path());
    std::ostringstream out;
    // Goes through the entry point that prints, and not through Check, to pin down both results
    // for sound data: a return value of 0 and no output at all. Only tables are written here, so a
    // folder without any art brings no complaint either.
    EXPECT_EQ(RunDataCheck(out), 0);
    EXPECT_EQ(out.str(), "");
}

TEST_F(DataCheckTest, ReportsEachBrokenRule) {
    struct Case {
        const char* name;
        // Changes the tables in place. SetCell and DropRow give back a new table text, which has
        // to be assigned to the entry again.
        std::function<void(Tables&)> breakIt;
        // A part of the message is enough, since Has looks for it anywhere in a line.
        std::string problem;
    };
    // Row numbers passed to SetCell and DropRow start at 0 with the first data row, which the
    // messages call row 3, after the note and field lines. Some cases depend on sums: a CEO profit
    // of -0.2 over 5 levels is -1, which leaves nothing to earn. Dropping floor row 4 leaves a gap
    // in the numbers, while dropping row 19, the last one, leaves the numbers whole and factory 2
    // one floor short. A goal's text can name a building by its goods, as milk does for the Cow
    // and wool for the Sheep.
    const std::vector<Case> cases = {
        {"unknown CEO skill", [](Tables& t) { t["ceo"] = SetCell(t["ceo"], 0, "Skills", "1,9"); },
         "ceo 1: skill 9 does not exist"},
        {"CEO skill that is no number", [](Tables& t) { t["ceo"] = SetCell(t["ceo"], 0, "Skills", "1;2"); },
         "ceo 1: skill \"1;2\" is not a skill key"},
        {"unknown boost of a shop item", [](Tables& t) { t["shop"] = SetCell(t["shop"], 1, "Value", "7"); },
         "shop 2: boost 7 does not exist"},
        {"unknown factory of a mission", [](Tables& t) { t["mission"] = SetCell(t["mission"], 0, "FactorId", "5"); },
         "mission 1: FactorId 5 is not a factory"},
        {"unknown world of research", [](Tables& t) { t["upgrade"] = SetCell(t["upgrade"], 0, "WorldID", "107"); },
         "upgrade 1: WorldID 107 is not a world"},
        {"common research for every world", [](Tables& t) { t["upgrade"] = SetCell(t["upgrade"], 0, "WorldID", "0"); },
         "upgrade 1: common research needs a world"},
        {"unknown product of an achievement",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 0, "ProductID", "4242"); },
         "achievement 1: no floor makes product 4242"},
        {"unknown world of an achievement",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 1, "WorldID", "103"); },
         "achievement 2: WorldID 103 is not a world"},
        {"a goal naming another building than it counts",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 0, "Desc", "Serve {0} at the Cow Shed"); },
         "achievement 1: counts the Toilet's customers but its text names the Cow"},
        {"a building's goal that does not say which building",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 0, "Desc", "Serve {0} customers"); },
         "achievement 1: counts the Toilet's customers but its text names no building"},
        {"a goal naming a building its world does not have",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 0, "Desc", "Shear {0} wool bales"); },
         "achievement 1: names the Sheep, which world 100 does not have"},
        {"an any-product goal naming one building",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 1, "Desc", "Fill {0} milk buckets"); },
         "achievement 2: counts every building's customers but its text names the Cow"},
        {"a goal counting another world's product",
         [](Tables& t) { t["achievement"] = SetCell(t["achievement"], 1, "ProductID", "1001"); },
         "achievement 2: product 1001 is not made in world 101"},
        {"a reward naming another building than its goal",
         [](Tables& t) { t["world"] = SetCell(t["world"], 0, "MapName", "Cow Hills"); },
         "achievement 1: its reward names the Cow but its goal is about the Toilet"},
        {"world ending at an unknown factory",
         [](Tables& t) { t["world"] = SetCell(t["world"], 0, "EndFactory", "3"); },
         "world 100: EndFactory 3 is not a factory"},
        {"world starting after its end",
         [](Tables& t) {
             // World 100 ends at factory 1, so a start at 2 lies past its own end.
             t["world"] = SetCell(t["world"], 1, "StartFactory", "2");
             t["world"] = SetCell(t["world"], 0, "StartFactory", "2");
         },
         "world 100: StartFactory 2 is after EndFactory 1"},
        {"worlds overlapping", [](Tables& t) { t["world"] = SetCell(t["world"], 1, "StartFactory", "1"); },
         "world 101: StartFactory 1 is not after world 100's EndFactory 1"},
        {"worlds not numbered from 100", [](Tables& t) { t["world"] = SetCell(t["world"], 1, "Index", "102"); },
         "world 102: key should be 101"},
        {"a floor missing", [](Tables& t) { t["floor"] = DropRow(t["floor"], 4); }, "floor 6: FloorID should be 5"},
        {"a factory with nine floors", [](Tables& t) { t["floor"] = DropRow(t["floor"], 19); },
         "floor: factory 2 has 9 floors in a row, expected 10"},
        {"a floor of another factory in between",
         [](Tables& t) { t["floor"] = SetCell(t["floor"], 4, "Factory", "2"); },
         "floor 6: the floors of factory 1 are not together"},
        {"factories out of order",
         [](Tables& t) {
             // The first ten floors go to factory 2 and the last ten to factory 1. Both keep ten
             // floors in one block, so the order of the factories is what breaks.
             for (int row = 0; row < 20; ++row) t["floor"] = SetCell(t["floor"], row, "Factory", row < 10 ? "2" : "1");
         },
         "floor 11: factory 1 comes after factory 2"},
        {"floors of a factory without a map row", [](Tables& t) { t["map"] = DropRow(t["map"], 1); },
         "floor 11: factory 2 is not in the map table"},
        {"a factory in no world", [](Tables& t) { t["world"] = DropRow(t["world"], 1); },
         "map 2: the factory belongs to no world"},
        {"a gap in the units", [](Tables& t) { t["units"] = SetCell(t["units"], 2, "UnitsID", "5"); },
         "units: no record for key 2"},
        {"a missing table", [](Tables& t) { t.erase("spin"); }, "Failed Load_RefData from refdata/spin"},
        {"a table without rows", [](Tables& t) { t["tipnews"] = Tsv("Index|Title|Desc", {}); }, "tipnews: no rows"},
        {"a bad cell", [](Tables& t) { t["map"] = SetCell(t["map"], 0, "ShowZoo", "Maybe"); },
         "表\"RefMap\"：第3行第ShowZoo列数据填写错误: Maybe"},
        {"a repeated row", [](Tables& t) { t["spin"] += "1\tCoin\t60\t50\n"; }, "name:spin, key:1, line:5"},
        // Cells the loader reads as 0 without a word, and values the game cannot use.
        {"a price that is no number", [](Tables& t) { t["shop"] = SetCell(t["shop"], 0, "Param", "abc"); },
         "column Param: \"abc\" is not a whole number"},
        {"a cell of 400 digits", [](Tables& t) { t["boost"] = SetCell(t["boost"], 0, "Time", std::string(400, '9')); },
         "column Time: \"9999999999999999999999999999999999999999...\" is not a whole number"},
        {"a multiple beyond a float", [](Tables& t) { t["boost"] = SetCell(t["boost"], 0, "Multiple", "1e400"); },
         "column Multiple: \"1e400\" is not a number"},
        {"a negative chance", [](Tables& t) { t["spin"] = SetCell(t["spin"], 0, "Probability", "-1000"); },
         "spin: row 3, column Probability: -1000, it must be at least 0 (Index 1)"},
        {"a negative research maximum", [](Tables& t) { t["upgrade"] = SetCell(t["upgrade"], 0, "Max", "-3"); },
         "upgrade: row 3, column Max: -3, it must be at least 0 (Index 1)"},
        {"CEOs whose profit cuts leave no profit",
         [](Tables& t) { t["ceoskill"] = SetCell(t["ceoskill"], 1, "Add", "-0.2"); },
         "ceoskill: the Profits skills of all CEOs at level 5 add up to -1; together they must stay above -1"},
        {"research that makes research free",
         [](Tables& t) {
             // Both cells must change: the type makes the row a discount, and 0.2 a level reaches
             // 1, the whole price, in five levels.
             t["upgrade"] = SetCell(t["upgrade"], 1, "ProfitType", "ResearchCost");
             t["upgrade"] = SetCell(t["upgrade"], 1, "Profit", "0.2");
         },
         "upgrade: the ResearchCost research of world 100 at its highest levels takes 1 of the price off"},
        {"research that stops the customers",
         [](Tables& t) { t["upgrade"] = SetCell(t["upgrade"], 0, "Profit", "-0.1"); },
         "upgrade: the ConveyorSpeed research of world 100 at its highest levels adds up to -1"},
        {"a negative price", [](Tables& t) { t["shop"] = SetCell(t["shop"], 0, "Param", "-5"); },
         "shop: row 3, column Param: -5, it must be more than 0 (ItemId 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so a break does not carry over to the next one.
        Tables tables = MiniTables();
        c.breakIt(tables);
        std::vector<std::string> problems = Check(tables);
        // On failure the whole list of problems is printed, which shows what the check said
        // instead of the expected text.
        EXPECT_TRUE(Has(problems, c.problem)) << ::testing::PrintToString(problems);
    }
}

// Cells that load (as 0, or as a number) but play wrong, and names of art that is not
// there: each is one line naming its table, row and column.
TEST_F(DataCheckTest, NamesEachUnusableCellByTableRowAndColumn) {
    // A case replaces one cell. The row counts from 0, so row 0 is expected as "row 3" in the
    // message and row 2 as "row 5".
    struct Case {
        const char* table;
        int row;
        const char* column;
        std::string value;
        std::string problem;
    };
    // The shared middle of the messages for empty cells. Each case adds the kind of number its
    // column takes, "whole number" or "number".
    const std::string empty = "the cell is empty (it reads as 0); it must be a ";
    // An empty cell and a written 0 get different messages, though both read as 0: the first names
    // the kind of number needed, the second the limit and the key of the row. The limits differ by
    // column: a price must be above 0, while a boost's multiple must be at least 1, so 0.5 is
    // refused. An icon name with a path in it, such as "../icon_1", is refused as no sprite.
    const std::vector<Case> cases = {
        {"ceo", 0, "Cost", "", "ceo: row 3, column Cost: " + empty + "whole number"},
        {"ceo", 0, "Cost", "0", "ceo: row 3, column Cost: 0, it must be more than 0 (Index 1)"},
        {"boost", 0, "Time", "", "boost: row 3, column Time: " + empty + "whole number"},
        {"boost", 0, "Time", "0", "boost: row 3, column Time: 0, it must be more than 0 (Index 1)"},
        {"boost", 0, "Multiple", "0.5", "boost: row 3, column Multiple: 0.5, it must be at least 1 (Index 1)"},
        {"product", 1, "Speed", "-0.5", "product: row 4, column Speed: -0.5, it must be more than 0 (Lv 2)"},
        {"product", 2, "Speed", "", "product: row 5, column Speed: " + empty + "number"},
        {"floor", 0, "GrindRate", "0", "floor: row 3, column GrindRate: 0, it must be more than 0 (FloorID 1)"},
        {"floor", 1, "UnlockTime", "", "floor: row 4, column UnlockTime: " + empty + "whole number"},
        {"shop", 0, "Param", "0", "shop: row 3, column Param: 0, it must be more than 0 (ItemId 1)"},
        {"shop", 0, "Value", "0", "shop: row 3, column Value: 0, it must be more than 0 (ItemId 1)"},
        {"upgrade", 1, "BaseCost", "0", "upgrade: row 4, column BaseCost: 0, it must be more than 0 (Index 2)"},
        {"mission", 1, "Condition", "0", "mission: row 4, column Condition: 0, it must be more than 0 (MissionId 2)"},
        {"achievement", 0, "Difficulty", "0",
         "achievement: row 3, column Difficulty: 0, it must be more than 0 (Index 1)"},
        {"achievement", 1, "Profit", "", "achievement: row 4, column Profit: " + empty + "number"},
        {"spin", 1, "Value", "0", "spin: row 4, column Value: 0, it must be more than 0 (Index 2)"},
        {"tipguide", 0, "Time", "0", "tipguide: row 3, column Time: 0, it must be more than 0 (Index 1)"},
        {"ceoskill", 1, "Add", "", "ceoskill: row 4, column Add: " + empty + "number"},
        {"ceo", 0, "Icon", "ceo_9", "ceo: row 3, column Icon: \"ceo_9\" is no sprite (Atlas/UI/ceo_9.svg) (Index 1)"},
        {"boost", 0, "IconStr", "", "boost: row 3, column IconStr: \"\" is no sprite (Atlas/UI/.svg) (Index 1)"},
        {"upgrade", 1, "Icon", "../icon_1", "upgrade: row 4, column Icon: \"../icon_1\" is no sprite"},
        {"tipguide", 0, "IconStr", "guide_2", "tipguide: row 3, column IconStr: \"guide_2\" is no sprite"},
        {"map", 1, "MapName", "Factory_Barn",
         "map: row 4, column MapName: \"Factory_Barn\" is no factory template "
         "(Prefab/Factory/Factory_Barn.json) (Index 2)"},
    };
    // The starting point must give no problems at all. Otherwise the count of one below would say
    // nothing about the changed cell.
    EXPECT_EQ(CheckWithArt(MiniTables()), std::vector<std::string>{});
    for (const auto& c : cases) {
        // The trace names the table, the column and the value, which tells apart cases that share
        // a column.
        SCOPED_TRACE(std::string(c.table) + "." + c.column + " = \"" + c.value + "\"");
        Tables tables = MiniTables();
        // Only this cell differs from the tables that have just passed, so the one problem must
        // come from it.
        tables[c.table] = SetCell(tables[c.table], c.row, c.column, c.value);
        std::vector<std::string> problems = CheckWithArt(tables);
        // Named once, however many rules the cell breaks.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        // The expected text has to open the message, and more may follow, as the path after "is no
        // sprite". Reading the first entry relies on the size having been asserted just before.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
}

}  // namespace
