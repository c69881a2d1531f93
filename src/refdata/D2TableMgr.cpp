/*
 * Cuts a table's text into rows in one pass, working on views and copying only the cells that a
 * row keeps. The line number decides what a line is, so the field line has to come before the
 * first data line. Short lines, surplus cells and repeated keys are settled here, which lets the
 * conversion step rely on rows that have one value per field.
 */
#include "refdata/D2TableMgr.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

#include "refdata/CellParse.h"

namespace {

// Empty cells count, so columns keep their positions: two tabs in a row give an empty cell between
// them, and n tabs give n + 1 cells. The cells are views into the line.
void SplitAtTabs(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

}  // namespace

D2Table D2TableMgr::LoadTable(std::string_view tableName, const std::optional<std::string>& tableText, int fieldLine,
                              int contentLine) {
    // A table without rows still passes through LoadByTable, so the loader's pending count drops
    // and the loading can end.
    if (!tableText) {
        D2Table empty;
        empty.name = std::string(tableName);
        return empty;
    }
    return LoadTableByText(tableName, *tableText, fieldLine, contentLine);
}

D2Table D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                    int contentLine) {
    D2Table table;
    table.name = std::string(tableName);
    // Sized once for every line, so big tables do not rehash and move rows as they grow.
    const std::size_t lineCount = static_cast<std::size_t>(std::count(tableText.begin(), tableText.end(), '\n')) + 1;
    // Holds views into tableText rather than copies, which works because the text outlives the
    // set.
    std::unordered_set<std::string_view> keys(lineCount);
    table.rows.reserve(lineCount);
    std::vector<std::string_view> cells;
    std::size_t fieldCount = 0;

    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < tableText.size()) {
        std::size_t lf = tableText.find('\n', pos);
        // The last line may lack a line feed; pos then lands past the end and stops the loop.
        if (lf == std::string_view::npos) lf = tableText.size();
        std::string_view line = tableText.substr(pos, lf - pos);
        pos = lf + 1;
        // Only lines of length zero go uncounted; a line holding just a carriage return
        // or spaces keeps its number, so messages point at the right line of the file.
        if (line.empty()) continue;
        ++lineNumber;
        if (refdata::TrimCell(line).empty()) continue;

        if (lineNumber == fieldLine) {
            SplitAtTabs(line, cells);
            if (cells.empty()) {
                engine::Log::Error(fmt::format("ParseTable fieldCnt <= 0, name:{0}", tableName));
                return table;
            }
            auto names = std::make_shared<std::vector<std::string>>();
            names->reserve(cells.size());
            // Trimming also drops the carriage return of a CRLF file, which would otherwise stick
            // to the last column's name and make Find miss it.
            for (std::string_view cell : cells) names->emplace_back(refdata::TrimCell(cell));
            fieldCount = names->size();
            table.fields = std::move(names);
            continue;
        }
        if (lineNumber < contentLine) continue;
        // Reached, for example, when the field line held only blanks: it was skipped above, and
        // the first data line then finds no column names.
        if (!table.fields) {
            engine::Log::Error(
                fmt::format("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine, tableName));
            return table;
        }

        SplitAtTabs(line, cells);
        // A single cell is a full row in a table of one column, but is skipped with a warning when
        // there are more.
        if (cells.size() <= 1 && cells.size() < fieldCount) {
            engine::Log::Warning(fmt::format("这是一个空行,表:{0} , 行:{1}", tableName, lineNumber));
            continue;
        }
        // The first row with a key wins. Keys are compared as raw text, so "7" and "07" are
        // different here.
        if (!keys.insert(cells[0]).second) {
            engine::Log::Error(
                fmt::format("ParseTable failed: a row with the same key already exists, name:{0}, key:{1}, line:{2}",
                            tableName, cells[0], lineNumber));
            continue;
        }
        TableRow row;
        row.key = std::string(cells[0]);
        row.line = lineNumber;
        row.fields = table.fields;
        row.values.reserve(fieldCount);
        // Pads a short line with empty text and drops cells beyond the last field. TableRow::Find
        // indexes values by field position, so both lists must have the same length.
        for (std::size_t i = 0; i < fieldCount; ++i)
            row.values.emplace_back(i < cells.size() ? refdata::TrimCell(cells[i]) : std::string_view());
        table.rows.push_back(std::move(row));
    }
    return table;
}

// " 12 " gives 12 and "A7" gives 0. Rows with unreadable keys therefore share key 0, where the
// last one stored remains.
int D2TableMgr::ParseKey(std::string_view text) {
    int key = 0;
    return refdata::ParseIntCell(text, key) ? key : 0;
}

void D2TableMgr::ReportRowFailure(const std::string& tableName, int row, const std::string& failure) {
    engine::Log::Error(failure);
    engine::Log::Error(fmt::format("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", tableName, row));
}

void D2TableMgr::ReportTableEnd(const std::string& tableName, std::size_t count) {
    engine::Log::Info(fmt::format("LoadTable:<{0}> end !!! cnt:{1}", tableName, count));
}
