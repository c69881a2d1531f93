/*
 * Gives records typed access to the cells of the row being loaded and reports what cannot be read.
 * LoadByLine points lineValue at the row, the getters look up columns through Cell, and the loader
 * sets the pointer back to null afterwards. A bad cell does not throw: the getters fall back to 0
 * or false. The ParseValue overloads work on bare text and return whether it was accepted.
 */
#include "refdata/RefBase.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "refdata/RefRecord.h"

void RefBase::LoadByLine(const TableRow& _value, int _line) {
    // Borrowed, not copied: the row must outlive the getter calls that follow.
    lineValue = &_value;
    line = _line;
}

const std::string* RefBase::Cell(std::string_view key) const {
    const std::string* text = lineValue ? lineValue->Find(key) : nullptr;
    // A missing column is logged here with empty text, so the getters add no message of their own
    // for a null result.
    if (!text) ReportBadCell(key, {});
    return text;
}

void RefBase::ReportBadCell(std::string_view key, std::string_view text) const {
    engine::Log::Error(fmt::format("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", RefName(), line, key, text));
}

void RefBase::ReportBadEnum(std::string_view key, std::string_view typeName, std::string_view text) {
    engine::Log::Error(fmt::format("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", key, typeName, text));
}

void RefBase::ReportEmptyList(std::string_view orgi) { engine::Log::Error(fmt::format("原字符串{0}：为空", orgi)); }

void RefBase::ReportBadListElement(std::string_view orgi) {
    engine::Log::Error(fmt::format("字符串转换失败,原字符串为{0}", orgi));
}

void RefBase::ReportBadValue(std::string_view typeName, std::string_view value, std::string_view why) {
    engine::Log::Error(fmt::format("ParseValue type:{0}, value:{1}, failed: {2}", typeName, value, why));
}

// Collects the message in unreadCells_ instead of logging it; used for cells that exist but do not
// parse as a number.
void RefBase::NoteUnreadCell(std::string_view key, std::string_view text, const char* expected) const {
    // An empty cell reads as 0 as well: a price of nothing, a boost of no time.
    if (refdata::TrimCell(text).empty()) {
        unreadCells_.push_back(fmt::format("{0}: row {1}, column {2}: the cell is empty (it reads as 0); it must be {3}",
                                           RefTableName(RefName()), line, key, expected));
        return;
    }
    std::string shown(text.substr(0, 40));
    if (text.size() > 40) shown += "...";
    unreadCells_.push_back(fmt::format("{0}: row {1}, column {2}: \"{3}\" is not {4}", RefTableName(RefName()), line,
                                       key, shown, expected));
}

int RefBase::GetInt(std::string_view key) const {
    const std::string* text = Cell(key);
    int value = 0;
    if (text && refdata::ParseIntCell(*text, value)) return value;
    if (text) NoteUnreadCell(key, *text, "a whole number the game can hold");
    return 0;
}

float RefBase::GetFloat(std::string_view key) const {
    const std::string* text = Cell(key);
    float value = 0;
    if (text && refdata::ParseFloatCell(*text, value)) return value;
    if (text) NoteUnreadCell(key, *text, "a number the game can hold");
    return 0;
}

std::string RefBase::GetString(std::string_view key) const {
    const std::string* text = Cell(key);
    return text ? *text : std::string();
}

bool RefBase::GetBool(std::string_view key) const {
    const std::string* text = Cell(key);
    // An empty cell is a plain false without a message; other text that is neither True nor False
    // is logged.
    if (!text || text->empty()) return false;
    bool value = false;
    if (refdata::ParseBoolCell(*text, value)) return value;
    ReportBadCell(key, *text);
    return false;
}

bool RefBase::ParseValue(std::string_view text, std::string& out) {
    out = std::string(refdata::TrimCell(text));
    return true;
}

bool RefBase::ParseValue(std::string_view text, int& out) {
    out = 0;
    // Empty text succeeds as 0, while a lone space still goes to the parser.
    if (text.empty() || refdata::ParseIntCell(text, out)) return true;
    ReportBadValue("int", text, "not an int");
    return false;
}

bool RefBase::ParseValue(std::string_view text, long long& out) {
    // Unlike the int overload, this one makes no exception for empty text and does not set out to
    // 0 beforehand.
    if (refdata::ParseLongCell(text, out)) return true;
    ReportBadValue("long", text, "not an integer");
    return false;
}

bool RefBase::ParseValue(std::string_view text, float& out) {
    out = 0;
    if (text.empty() || text == "0" || refdata::ParseFloatCell(text, out)) return true;
    ReportBadValue("float", text, "not a number");
    return false;
}

bool RefBase::ParseValue(std::string_view text, bool& out) {
    if (refdata::ParseBoolCell(text, out)) return true;
    ReportBadValue("bool", text, "not True or False");
    return false;
}
