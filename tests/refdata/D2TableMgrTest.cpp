/*
 * Feeds small texts to the table parser and compares the rows, the line numbers and the logged
 * problems. The first counted line is a note, the second names the fields and the rest are data.
 * Render turns a parsed table into plain strings, so that a whole table can be compared at once,
 * while a log capture collects what the parser complained about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "refdata/D2TableMgr.h"

namespace {

// "[key]v1|v2|…", each value found by its field name as the records read them.
std::vector<std::string> Render(const D2Table& table) {
    std::vector<std::string> out;
    for (const TableRow& row : table.rows) {
        std::string s = "[" + row.key + "]";
        // The fields can be null, as when no field line was read, and then a row shows only its
        // key.
        for (std::size_t i = 0; table.fields && i < table.fields->size(); ++i) {
            const std::string* v = row.Find((*table.fields)[i]);
            s += (i ? "|" : "") + (v ? *v : std::string("<none>"));
        }
        out.push_back(s);
    }
    return out;
}

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    std::vector<std::string> problems;  // every warning and error, in order
};

TEST(D2TableMgrTest, ParsesTheTableFormat) {
    // Numbers in the messages start at 1 for the note line. Lines holding only white space or a
    // carriage return count, but lines of length zero do not. A line with one cell is taken for an
    // empty one when the table has several fields.
    const std::vector<ParseCase> cases = {
        {"plain line feeds", "note\nA\tB\tC\n1\tx\ty\n2\tp\tq\n", {"[1]1|x|y", "[2]2|p|q"}, {}},
        {"windows line ends", "note\r\nA\tB\tC\r\n1\tx\ty\r\n2\tp\tq\r\n", {"[1]1|x|y", "[2]2|p|q"}, {}},
        {"no line feed at the end", "note\nA\n7", {"[7]7"}, {}},
        {"blank lines are skipped but keep their numbers",
         "note\r\nA\tB\tC\r\n1\tx\ty\r\n\r\n   \r\n7\r\n2\tp\tq\r\n",
         {"[1]1|x|y", "[2]2|p|q"},
         {"这是一个空行,表:t , 行:6"}},
        {"lines of length zero are not counted", "\nnote\n\n\nA\tB\tC\n\n7\n", {}, {"这是一个空行,表:t , 行:3"}},
        {"a one-cell line is a row when the table has one field", "note\nA\n7\n", {"[7]7"}, {}},
        {"a missing cell is empty text", "note\nA\tB\tC\n7\tA\n", {"[7]7|A|"}, {}},
        {"cells beyond the fields are ignored", "note\nA\tB\n7\tx\ty\tz\n", {"[7]7|x"}, {}},
        {"cells and names are trimmed, the key is kept as written",
         "note\n A \t B\n 7 \t  x \n7\ty\n",
         {"[ 7 ]7|x", "[7]7|y"},
         {}},
        {"a repeated key keeps the first row",
         "note\nA\tB\n7\tx\n7\ty\n8\tz\n",
         {"[7]7|x", "[8]8|z"},
         {"ParseTable failed: a row with the same key already exists, name:t, key:7, line:4"}},
        {"a repeated field name keeps the last column", "note\nA\tB\tB\n7\tx\ty\n", {"[7]7|y|y"}, {}},
        {"a blank field line stops at the first data line",
         "note\n \t \r\n7\tx\n8\ty\n",
         {},
         {"ParseTable fieldCnt null(fieldLine: 2), name: t"}},
        {"only the note line and field line", "note\nA\tB\n", {}, {}},
        {"empty text", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the messages of one text out of the next.
        engine::LogCapture capture;
        D2Table table = D2TableMgr::LoadTableByText("t", c.text);
        EXPECT_EQ(Render(table), c.rows);
        std::vector<std::string> problems;
        // Info lines are left out, so only warnings and errors have to match, in their order.
        for (const auto& l : capture.Lines())
            if (l.level != engine::LogLevel::Info) problems.push_back(l.text);
        EXPECT_EQ(problems, c.problems);
    }
}

TEST(D2TableMgrTest, KeepsFileLineNumbersOnRows) {
    D2Table table = D2TableMgr::LoadTableByText("t", "note\nA\tB\n\n1\tx\n \n2\ty\n");
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 3);
    EXPECT_EQ(table.rows[1].line, 5);
    EXPECT_EQ(table.rows[1].Find("C"), nullptr);
}

TEST(D2TableMgrTest, MissingTextGivesAnEmptyTable) {
    engine::LogCapture capture;
    D2Table table = D2TableMgr::LoadTable("floor", std::nullopt);
    EXPECT_EQ(table.name, "floor");
    EXPECT_TRUE(table.rows.empty());
    // Absent text is accepted silently, without even an info line, and the table still carries its
    // name.
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
