/*
 * Checks how table text turns into typed record fields and which problems are logged on the way.
 * Small inline tables go through the parser and the loader into a probe record's static map, and
 * the tests compare field values, record order, row numbers and the log lines above Info. The
 * column selector and the record map are static and so shared by the tests: a test whose result
 * depends on the column sets it before loading, and the fixture empties the map afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameEnums.h"
#include "engine/base/Log.h"
#include "refdata/D2TableMgr.h"
#include "refdata/RefRecord.h"

namespace {

// A record with one column of each type; `column` picks the one a test reads.
class RefProbe : public RefRecord<RefProbe> {
public:
    static constexpr const char* kClassName = "RefProbe";
    // Static because the loader creates the records, so a test has no instance to configure
    // beforehand. The value outlives a test, since TearDown clears only the map.
    static inline std::string column = "I";

    int Id = 0;
    int I = 0;
    float F = 0;
    std::string S;
    bool B = false;
    ::FactoryType E{};

    std::string GetFirstKeyName() const override { return "Id"; }
    // Reads the key and then only the selected column. Reading an absent column logs a problem, so
    // touching the other columns here would add lines that the expected lists do not contain.
    void LoadByLine(const TableRow& _value, int _line) override {
        RefBase::LoadByLine(_value, _line);
        Id = GetInt("Id");
        if (column == "I") I = GetInt("I");
        if (column == "F") F = GetFloat("F");
        if (column == "S") S = GetString("S");
        if (column == "B") B = GetBool("B");
        if (column == "E") E = GetEnum<::FactoryType>("E");
    }
    // Gives the selected field as text so that one case table can cover all types. fmt prints a
    // float in its shortest form, 1000.5, where std::to_string would give 1000.500000. An enum
    // left at its default is expected to print as "0".
    std::string Value() const {
        if (column == "I") return std::to_string(I);
        if (column == "F") return fmt::format("{}", F);
        if (column == "S") return S;
        if (column == "B") return B ? "true" : "false";
        return EnumName(E);
    }
};

// Drops Info lines, so progress messages such as the "end !!! cnt:2" line do not disturb the exact
// comparisons.
std::vector<std::string> Problems(const engine::LogCapture& capture) {
    std::vector<std::string> out;
    for (const auto& l : capture.Lines())
        if (l.level != engine::LogLevel::Info) out.push_back(l.text);
    return out;
}

D2Table Parse(const std::string& text) { return D2TableMgr::LoadTableByText("probe", text); }

class RefBaseTest : public testing::Test {
protected:
    // The map is static, so records left here would still be present in the next test.
    void TearDown() override { RefProbe::cacheMap.Clear(); }
};

struct CellCase {
    std::string column;
    std::optional<std::string> cell;  // nothing: the table has no such column
    std::string value;
    std::vector<std::string> problems;
};

TEST_F(RefBaseTest, ConvertsCellsToTheirTypes) {
    // Builds the message for a bad cell in the first data row. That row is number 3 because the
    // note line and the field line count as rows 1 and 2. The raw cell text follows the colon, so
    // a missing column leaves it empty and the B case with "1" appends "1".
    auto missing = [](const std::string& column) { return "表\"RefProbe\"：第3行第" + column + "列数据填写错误: "; };
    const std::vector<CellCase> cases = {
        {"I", "42", "42", {}},
        {"I", "-12", "-12", {}},
        {"I", "+7", "7", {}},
        {"I", "", "0", {}},
        {"I", "1.5", "0", {}},
        {"I", "1,000", "0", {}},
        {"I", "99999999999", "0", {}},
        {"I", std::nullopt, "0", {missing("I")}},
        {"F", "1.5", "1.5", {}},
        {"F", "-0.25", "-0.25", {}},
        {"F", "1,000.5", "1000.5", {}},
        {"F", "2e3", "2000", {}},
        {"F", "", "0", {}},
        {"F", "abc", "0", {}},
        {"F", "1e40", "0", {}},
        {"F", "nan", "0", {}},
        {"F", std::nullopt, "0", {missing("F")}},
        {"S", "two words", "two words", {}},
        {"S", std::nullopt, "", {missing("S")}},
        {"B", "True", "true", {}},
        {"B", "TRUE", "true", {}},
        {"B", "false", "false", {}},
        {"B", "", "false", {}},
        {"B", "1", "false", {missing("B") + "1"}},
        {"B", std::nullopt, "false", {missing("B")}},
        {"E", "Cow", "Cow", {}},
        {"E", "cow", "Cow", {}},
        {"E", "SHEEP", "Sheep", {}},
        {"E", "2", "Cow", {}},
        {"E", "", "0", {}},
        {"E", "Horse", "0", {"字段名E:填写错误 FactoryType枚举不存在Horse这个值, 将返回一个默认值"}},
        // A number that names no member would be a kind the game has no code for.
        {"E", "7", "0", {"字段名E:填写错误 FactoryType枚举不存在7这个值, 将返回一个默认值"}},
        {"E", std::nullopt, "0", {missing("E"), "字段名E:填写错误 FactoryType枚举不存在这个值, 将返回一个默认值"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column + " <- " + c.cell.value_or("(no column)"));
        // Every case loads a row with key 1, so a record left from the previous case could hide a
        // failed load.
        RefProbe::cacheMap.Clear();
        RefProbe::column = c.column;
        // Column F with cell 1.5 gives the lines "n", "Id F" and "1 1.5", tab separated. Without a
        // cell the second column is named Other, so the row still has its key and only the tested
        // column is absent.
        std::string text = c.cell ? "n\nId\t" + c.column + "\n1\t" + *c.cell + "\n" : "n\nId\tOther\n1\tx\n";
        // A new capture for each case keeps the problems of earlier cases out of the comparison.
        engine::LogCapture capture;
        D2TableMgr::LoadByTable(RefProbe::cacheMap, Parse(text));
        // Stops the test if the record is absent, because the next line dereferences it.
        ASSERT_NE(RefProbe::cacheMap.Find(1), nullptr);
        EXPECT_EQ(RefProbe::cacheMap.Find(1)->Value(), c.value);
        EXPECT_EQ(Problems(capture), c.problems);
    }
}

TEST_F(RefBaseTest, RowNumbersCountRowsNotFileLines) {
    RefProbe::column = "B";
    engine::LogCapture capture;
    D2TableMgr::LoadByTable(RefProbe::cacheMap, Parse("n\nId\tB\n\n1\tTrue\n \n1\tno\n\n2\tno\n"));
    // The repeated key 1 is dropped by the parser, so the row with key 2 is the second row.
    EXPECT_EQ(Problems(capture),
              (std::vector<std::string>{
                  "ParseTable failed: a row with the same key already exists, name:probe, key:1, line:5",
                  "表\"RefProbe\"：第4行第B列数据填写错误: no"}));
    EXPECT_EQ(RefProbe::cacheMap.Find(1)->line, 3);
    EXPECT_EQ(RefProbe::cacheMap.Find(2)->line, 4);
    EXPECT_TRUE(capture.Contains("LoadTable:<probe> end !!! cnt:2"));
}

TEST_F(RefBaseTest, KeysThatReadAsTheSameNumberReplaceInPlace) {
    RefProbe::column = "I";
    // The parser compares keys as text, so 07 and 7 both get past it and meet only when the record
    // reads them as the int 7.
    D2TableMgr::LoadByTable(RefProbe::cacheMap, Parse("n\nId\tI\n5\t1\n07\t2\n2\t3\n7\t4\nx\t5\n"));
    std::vector<std::string> order;
    for (const auto& [key, record] : RefProbe::cacheMap)
        order.push_back(std::to_string(key) + "=" + std::to_string(record.I));
    // Table order, not key order; the later 7 replaces 07 where 07 stood; "x" reads as key 0.
    EXPECT_EQ(order, (std::vector<std::string>{"5=1", "7=4", "2=3", "0=5"}));
}

TEST_F(RefBaseTest, RowsWithoutTheKeyColumnAreSkippedWithTheirRowNumber) {
    engine::LogCapture capture;
    // The rows parse, but the probe's key column is Id and the table has Ident. Each row therefore
    // logs two problems, the missing key and then the row number, and loading goes on to the next
    // row.
    D2TableMgr::LoadByTable(RefProbe::cacheMap, Parse("n\nIdent\tI\n1\t1\n2\t2\n"));
    EXPECT_TRUE(RefProbe::cacheMap.empty());
    EXPECT_EQ(Problems(capture), (std::vector<std::string>{
                                     "The key column Id is missing",
                                     "probe表第3行解析错误 字段填写错误或是枚举不存在或是存在空行",
                                     "The key column Id is missing",
                                     "probe表第4行解析错误 字段填写错误或是枚举不存在或是存在空行",
                                 }));
    EXPECT_TRUE(capture.Contains("LoadTable:<probe> end !!! cnt:0"));
    // The static pointer to the current row must be null again after a load, even when all its
    // rows were skipped.
    EXPECT_EQ(RefBase::lineValue, nullptr);
}

TEST_F(RefBaseTest, SplitsListsAndReportsBadElements) {
    engine::LogCapture capture;
    // The space before 2 is tolerated, x becomes 0 and is reported, and the empty element is
    // dropped without a message, so five pieces give four values. The second message quotes the
    // whole source string.
    EXPECT_EQ(RefBase::GetList<int>("1, 2,x,,4", ','), (std::vector<int>{1, 2, 0, 4}));
    EXPECT_EQ(Problems(capture), (std::vector<std::string>{"ParseValue type:int, value:x, failed: not an int",
                                                           "字符串转换失败,原字符串为1, 2,x,,4"}));
    // Forgets the two expected messages, so the later empty check covers only the lists that
    // follow.
    capture.Clear();
    EXPECT_EQ(RefBase::GetList<std::string>(" a ; b", ';'), (std::vector<std::string>{"a", "b"}));
    // List elements follow the same rules as single enum cells: names match in any letter case,
    // and a number is accepted when it belongs to a member.
    EXPECT_EQ(RefBase::GetList<::FactoryType>("cow;3", ';'),
              (std::vector<::FactoryType>{FactoryType::Cow, FactoryType::Sheep}));
    // Unlike in the int list, an empty element stays in a float list and counts as 0, so positions
    // are kept.
    EXPECT_EQ(RefBase::GetList<float>("0;;2.5", ';'), (std::vector<float>{0, 0, 2.5f}));
    EXPECT_TRUE(Problems(capture).empty());
    // An empty source string gives an empty list, but it is still reported.
    EXPECT_TRUE(RefBase::GetList<bool>("", ';').empty());
    EXPECT_EQ(Problems(capture), (std::vector<std::string>{"原字符串：为空"}));
}

}  // namespace
