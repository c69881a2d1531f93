#pragma once
// The base of every design record: the typed getters that turn a row's cells into field
// values. A bad cell never stops the loading; it yields the type's default:
//   int    empty 0; not an int ("1.5") 0 silently
//   float  empty 0; not a number 0 silently ("1,000.5" and "2e3" are numbers)
//   string any text
//   bool   "True"/"False" in any case; empty false; anything else false, reported
//   enum   member name in any case or a member's number; empty member 0; else member 0, reported
// A column the table does not have yields the default and is reported too.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/EnumNames.h"
#include "refdata/CellParse.h"
#include "refdata/D2Table.h"

class RefBase {
public:
    virtual ~RefBase() = default;

    // The row being converted, shared by all records: set by LoadByLine, cleared by the
    // loader once the record is done. The getters read from it.
    static inline const TableRow* lineValue = nullptr;

    // Row number of this record (3 for the first row of a table), for messages.
    int line = 0;

    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Record classes call this first, then read their columns.
    virtual void LoadByLine(const TableRow& _value, int _line);

    // Splits a text at a separator and converts each element: strings are trimmed, an
    // empty int or float element is 0, an element that does not convert is reported and
    // left out. An empty text is reported and gives an empty list.
    template <class T>
    static std::vector<T> GetList(std::string_view orgi, char separator) {
        std::vector<T> out;
        if (orgi.empty()) {
            ReportEmptyList(orgi);
            return out;
        }
        std::size_t start = 0;
        for (;;) {
            std::size_t end = orgi.find(separator, start);
            std::string_view element =
                orgi.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            T value{};
            if (ParseValue(element, value))
                out.push_back(std::move(value));
            else
                ReportBadListElement(orgi);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return out;
    }

protected:
    // Name of the record class in messages ("RefFloor").
    virtual const char* RefName() const { return "RefBase"; }

    // A cell that is not empty and cannot be read as the number asked for reads as 0, as
    // the game has always done; it is also remembered for the data check.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    template <class E>
    E GetEnum(std::string_view key) const {
        const std::string* text = Cell(key);
        if (text && text->empty()) return E{};
        if (text)
            if (auto value = refdata::ParseEnumCell<E>(*text)) return *value;
        ReportBadEnum(key, EnumTypeName<E>(), text ? *text : std::string());
        return E{};
    }
    // A column's text split at semicolons.
    template <class T>
    std::vector<T> GetList(std::string_view key) const {
        const std::string* text = Cell(key);
        return GetList<T>(text ? std::string_view(*text) : std::string_view(), ';');
    }

private:
    // The cell of a column in the current row; reports a missing column and gives nothing.
    const std::string* Cell(std::string_view key) const;
    void ReportBadCell(std::string_view key, std::string_view text) const;
public:
    // Cells GetInt and GetFloat could not read, or found empty, since the last call of
    // ClearUnreadCells: "table: row N, column K: what is wrong" (table as in its file name).
    static const std::vector<std::string>& UnreadCells() { return unreadCells_; }
    static void ClearUnreadCells() { unreadCells_.clear(); }

protected:
    void NoteUnreadCell(std::string_view key, std::string_view text, const char* expected) const;
    static inline std::vector<std::string> unreadCells_;
    static void ReportBadEnum(std::string_view key, std::string_view typeName, std::string_view text);
    static void ReportEmptyList(std::string_view orgi);
    static void ReportBadListElement(std::string_view orgi);
    static void ReportBadValue(std::string_view typeName, std::string_view value, std::string_view why);

    static bool ParseValue(std::string_view text, std::string& out);
    static bool ParseValue(std::string_view text, int& out);
    static bool ParseValue(std::string_view text, long long& out);
    static bool ParseValue(std::string_view text, float& out);
    static bool ParseValue(std::string_view text, bool& out);
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static bool ParseValue(std::string_view text, E& out) {
        if (auto value = refdata::ParseEnumCell<E>(text)) {
            out = *value;
            return true;
        }
        ReportBadValue(EnumTypeName<E>(), text, "no such member");
        return false;
    }
};
