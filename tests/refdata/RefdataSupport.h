/*
 * Builds table texts in memory, alters them, writes them to disk, loads them and collects the
 * logged problems. A test usually takes the mini tables, changes a cell or drops a row in one
 * text, writes the set and then runs the loader. The editing helpers depend on the layout Tsv
 * produces: a note line, a field line, then the data rows. Loading fills static record maps, so
 * the fixture empties them before and after each test.
 */
#pragma once
// Helpers for the design-table tests: a small but complete set of the sixteen tables
// (two worlds of one factory each), written to a temporary assets folder, and edits
// that break one thing in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "core/CoDelegator.h"
#include "core/ToolMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefDataMgr.h"
#include "refdata/RefTables.h"

namespace refdata_test {

using Tables = std::map<std::string, std::string>;  // table name -> file text

// A table file: the designers' note, the field line, the rows; cells written with '|'.
inline std::string Tsv(const std::string& fields, const std::vector<std::string>& rows) {
    std::string text = "note for designers\n" + fields + "\n";
    for (const auto& r : rows) text += r + "\n";
    // Replaces every '|' in the text, the field line included, so no cell can contain that
    // character. A row ending in '|', such as "3|", gets an empty last cell.
    for (char& c : text)
        if (c == '|') c = '\t';
    return text;
}

// The tables refer to each other, so an edit in one can break another: the ceo row lists skills 1
// and 2, which are the two ceoskill rows, and the achievements name worlds 100 and 101, the Index
// values of the world table.
inline Tables MiniTables() {
    std::vector<std::string> floors;
    for (int id = 1; id <= 20; ++id) {
        bool first = id <= 10;
        // Floors 1 to 10 belong to factory 1 and 11 to 20 to factory 2. Floor 12 becomes
        // "12|2|12|11|Cow|1012|Milk|2": the unlock time is id - 1, and the last cell runs from 1
        // to 10 within each factory, here (12 - 1) % 10 + 1 = 2.
        floors.push_back(std::to_string(id) + (first ? "|1|" : "|2|") + std::to_string(id) + "|" +
                         std::to_string(id - 1) + (first ? "|Toilet|1001|Egg|" : "|Cow|1012|Milk|") +
                         std::to_string((id - 1) % 10 + 1));
    }
    return {
        {"floor", Tsv("FloorID|Factory|GrindRate|UnlockTime|FactoryType|ProductID|ProductType|TipModel", floors)},
        {"product", Tsv("Lv|Speed", {"1|0.5", "2|0.55", "3|0.6"})},
        {"units", Tsv("UnitsID|Part", {"0|K", "1|M", "2|B", "3|"})},
        {"world", Tsv("Index|WorldID|MapName|StartFactory|EndFactory", {"100|1|Farm|1|1", "101|2|Hills|2|2"})},
        {"map", Tsv("Index|MapName|ShowZoo|FactoryType", {"1|Factory_Toilet|False|Toilet", "2|Factory_Cow|True|Cow"})},
        {"ceo", Tsv("Index|Name|Skills|Probability|Cost|Icon|Desc|BuildingID|BuildingName",
                    {"1|Boss|1,2|10|5|ceo_1|Runs things|1|Tower"})},
        {"ceoskill", Tsv("Index|CEOSkillType|Desc|Add", {"1|AwayTime|+{0} min away|10", "2|Profits|+{0} profit|0.05"})},
        {"boost", Tsv("Index|BoostType|Multiple|Time|IconStr", {"1|Boost_x2|2|300|boost_x2"})},
        {"shop", Tsv("ItemId|UnLockType|ItemType|Param|Value|Desc",
                     {"1|Diamond|TimeWarp|50|3600|1 hour", "2|AD|Boost|0|1|x2"})},
        {"mission", Tsv("MissionId|MissionType|MissionMethod|FactorId|Condition|Desc|RewardType|RewardValue",
                        {"1|UnlockFactory|Single|2|1|Open {0}|Diamond|5", "2|Earn|Global|0|1000|Earn {0}|Diamond|3"})},
        {"spin", Tsv("Index|RewardType|Value|Probability", {"1|Coin|60|50", "2|Diamond|5|10"})},
        {"upgrade", Tsv("Index|WorldID|UpgradeType|Name|Icon|Desc|BaseCost|Profit|ProfitType|Max|GrindRate",
                        {"1|100|Common|Belts|icon_1|Faster|100|0.05|ConveyorSpeed|10|1",
                         "2|0|Epic|Boosts|icon_2|Longer|20|5|BoostTime|5|1.5"})},
        {"achievement", Tsv("Index|WorldID|AchievementType|Desc|ProductID|Condition|Profit|Difficulty",
                            {"1|100|Product|Serve {0} at the Toilet|1001|100|1.5|1", "2|101|Product|Make {0}|0|100|2|1.2"})},
        {"tipgift", Tsv("Index|TipGiftType|Desc", {"1|Cash|A gift"})},
        {"tipguide",
         Tsv("Index|TipGuideType|IconStr|Desc|TipGuildShowType|Time", {"1|Research|guide_1|Try research|Random|120"})},
        {"tipnews", Tsv("Index|Title|Desc", {"1|News|Cows!"})},
    };
}

inline void WriteTables(const std::filesystem::path& assets, const Tables& tables) {
    std::filesystem::create_directories(assets / "refdata");
    // Files are named after the table, with no extension. Binary mode keeps "\n" as written, and
    // each temporary stream closes at the end of its statement, so the text is on disk before a
    // load starts.
    for (const auto& [name, text] : tables) std::ofstream(assets / "refdata" / name, std::ios::binary) << text;
}

// A final newline does not produce an extra empty line, so joining the result with "\n" after each
// line restores a text made by Tsv.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Keeps empty cells so that positions still match the field line: "3" followed by a tab gives "3"
// and "". The piece after the last tab is added separately, so a line without tabs gives one cell.
inline std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

// Sets one cell of a table text: data row `row` (0 for the first row), column `field`.
inline std::string SetCell(const std::string& text, int row, const std::string& field, const std::string& value) {
    std::vector<std::string> lines = Lines(text);
    std::vector<std::string> fields = Cells(lines.at(1));
    std::size_t column = 0;
    while (column < fields.size() && fields[column] != field) ++column;
    // The function returns a string, so it cannot use an ASSERT, which needs a void function. An
    // unknown field marks the test as failed and execution carries on.
    EXPECT_LT(column, fields.size()) << "no column " << field;
    // Data starts after the note and field lines, so row 0 is line index 2. A row past the end
    // makes at() throw.
    std::vector<std::string> cells = Cells(lines.at(2 + static_cast<std::size_t>(row)));
    // A row may have fewer cells than the field line, so it is padded with empty cells up to the
    // wanted column.
    cells.resize(std::max(cells.size(), column + 1));
    cells[column] = value;
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    lines[2 + static_cast<std::size_t>(row)] = line;
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The row must exist: it counts from 0 at the first data row, so 0 removes the third line of the
// text.
inline std::string DropRow(const std::string& text, int row) {
    std::vector<std::string> lines = Lines(text);
    lines.erase(lines.begin() + 2 + row);
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Runs the start-up loading of all tables to its end.
inline void LoadAllTables() {
    // Init is a coroutine and needs the task scheduler to be ticked until it ends. The loop gives
    // it at most 99 ticks, so a load that never finishes fails the test instead of hanging it. The
    // ASSERT leaves only this helper, and the calling test continues.
    engine::TaskHandle task = CoDelegator::Coroutine(RefDataMgr::Instance().Init(), "RefDataMgr.Init");
    for (int frame = 1; frame < 100 && engine::Tasks().IsRunning(task); ++frame) engine::Tasks().Tick(frame, frame);
    ASSERT_FALSE(engine::Tasks().IsRunning(task));
}

inline std::vector<std::string> ProblemLines(const engine::LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& l : capture.Lines())
        if (l.level != engine::LogLevel::Info) out.push_back(l.text);
    return out;
}

// A clean world with empty record tables, and the tables emptied again afterwards.
class RefdataTest : public GameTest {
protected:
    // The record maps are static and may hold rows from an earlier test, so they are emptied after
    // the base set-up. TearDown clears them before the base fixture is taken down.
    void SetUp() override {
        GameTest::SetUp();
        ClearAllRefTables();
        ToolMgr::ResetForTests();
    }
    void TearDown() override {
        ClearAllRefTables();
        ToolMgr::ResetForTests();
        GameTest::TearDown();
    }
};

}  // namespace refdata_test
