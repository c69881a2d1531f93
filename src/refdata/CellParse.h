#pragma once
// Reading one cell of a design table as a number, a flag or an enumeration member.
// These only say whether the text is valid; the record getters decide what a bad cell
// costs (a default value, a message or both). Numbers follow "en-US" conventions.
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace refdata {

std::string_view TrimCell(std::string_view text);

// Optional sign and decimal digits, white space around; no point, no separators; must fit an int.
bool ParseIntCell(std::string_view text, int& out);
bool ParseLongCell(std::string_view text, long long& out);
// Sign, digits with comma group separators, a decimal point, an exponent ("1,000.5", "2e3").
// Values beyond the range of a float are refused rather than read as infinity.
bool ParseFloatCell(std::string_view text, float& out);
// "True" or "False" in any letter case.
bool ParseBoolCell(std::string_view text, bool& out);

// A member name in any letter case, or the number of a member. A number that names no
// member is refused: letting it through would hand the game a kind it has no code for.
template <class E>
std::optional<E> ParseEnumCell(std::string_view text) {
    text = TrimCell(text);
    if (auto byName = EnumFromName<E>(text, true)) return byName;
    long long number = 0;
    if (!ParseLongCell(text, number)) return std::nullopt;
    for (auto& [value, name] : EnumTraits<E>::members)
        if (static_cast<long long>(value) == number) return value;
    return std::nullopt;
}

}  // namespace refdata
