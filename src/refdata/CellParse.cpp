/*
 * Checks and converts the text of a single cell, telling success by the return value. Whole
 * numbers go through ParseLongCell, which ParseIntCell narrows after a range test; floats rely on
 * ParseEnUsNumber. A refused cell leaves the output untouched, and callers such as
 * RefBase::ParseValue count on this to keep a preset default.
 */
#include "refdata/CellParse.h"

#include "core/NumberText.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace refdata {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The result is a view into the caller's text, so it lives no longer than that text. A cell of
// blanks only gives an empty view.
std::string_view TrimCell(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    return text.substr(b, e - b);
}

bool ParseLongCell(std::string_view text, long long& out) {
    text = TrimCell(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Refuses an empty cell, a lone sign and a second sign as in "+-5".
    if (text.empty() || !IsDigit(text[0])) return false;
    // Digits are read as unsigned so that the most negative value still fits.
    unsigned long long magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The end must be reached, or "12a" and "1.5" would pass as 12 and 1.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    const unsigned long long limit = negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
    if (magnitude > limit) return false;
    // Negating in unsigned arithmetic avoids the signed overflow that 2^63, the magnitude of the
    // lowest value, would cause.
    out = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

bool ParseIntCell(std::string_view text, int& out) {
    long long v = 0;
    if (!ParseLongCell(text, v) || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloatCell(std::string_view text, float& out) {
    double v = 0;
    // The range is tested on the double, before narrowing: "1e39" fits a double but not a float.
    if (!ParseEnUsNumber(text, v) || std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
}

bool ParseBoolCell(std::string_view text, bool& out) {
    text = TrimCell(text);
    auto is = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            // Only the cell's letters are lowered, so the word passed in must be lower case
            // already.
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("true")) {
        out = true;
        return true;
    }
    if (is("false")) {
        out = false;
        return true;
    }
    return false;
}

}  // namespace refdata
