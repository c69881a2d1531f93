#pragma once
// The design-table parser and the conversion of parsed rows into records.
//
// Text format: lines split at line feeds (lines of length zero are not counted); line 1
// is a note for designers; the field line (2) names the tab-separated columns; data lines
// (3 on) hold one cell per column. Blank lines are skipped but keep their numbers. No
// quoting, no comments. Problems are logged and never stop the loading: a bad line is
// skipped, a bad cell yields its default.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "refdata/D2Table.h"
#include "refdata/RefBase.h"
#include "refdata/RefCache.h"

class D2TableMgr {
public:
    static constexpr int FIELD_LINE = 2;
    static constexpr int CONTENT_LINE = 3;

    // A missing text (the resource does not exist) gives an empty table.
    static D2Table LoadTable(std::string_view tableName, const std::optional<std::string>& tableText,
                             int fieldLine = FIELD_LINE, int contentLine = CONTENT_LINE);
    static D2Table LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine = FIELD_LINE,
                                   int contentLine = CONTENT_LINE);

    // Converts every row into a record of T, numbering the rows 3, 4, 5 … in table order
    // for the messages; a row that cannot be converted is reported and skipped. Logs
    // "LoadTable:<name> end !!! cnt:N" with the number of records held afterwards.
    template <class T>
    static bool LoadByTable(RefCache<T>& _table, const D2Table& table) {
        const std::string tableName = T::TableName();
        _table.Reserve(_table.size() + table.rows.size());
        int row = CONTENT_LINE;
        for (const TableRow& value : table.rows) {
            std::string failure;
            try {
                failure = LoadGenericLineBySelf(_table, value, row);
            } catch (const std::exception& e) {
                RefBase::lineValue = nullptr;
                failure = e.what();
            }
            if (!failure.empty()) ReportRowFailure(tableName, row, failure);
            ++row;
        }
        ReportTableEnd(tableName, _table.size());
        return true;
    }

    // One row: reads the key column named by the record, lets the record read its columns
    // and stores it under the key, replacing a record already stored there (rows "7" and
    // "07" both reach this point; the later one wins). Returns why the row could not be
    // stored (the table has no key column), or empty text when it was.
    template <class T>
    static std::string LoadGenericLineBySelf(RefCache<T>& _table, const TableRow& _value, int _line) {
        T record;
        const std::string keyName = record.GetFirstKeyName();
        const std::string* keyText = _value.Find(keyName);
        if (!keyText) return "The key column " + keyName + " is missing";
        int key = ParseKey(*keyText);
        record.LoadByLine(_value, _line);
        RefBase::lineValue = nullptr;
        _table.Set(key, std::move(record));
        return {};
    }

private:
    // Keys are read leniently: text that is not an int becomes key 0.
    static int ParseKey(std::string_view text);
    static void ReportRowFailure(const std::string& tableName, int row, const std::string& failure);
    static void ReportTableEnd(const std::string& tableName, std::size_t count);
};
