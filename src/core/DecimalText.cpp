/*
 * Turns doubles into text and rounds them, through independent functions that share no state.
 * FixedText rounds on decimal digits instead of the binary value, GeneralText gives up to 15
 * significant digits, and RoundHalfEven returns a number.
 */
#include "core/DecimalText.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

// For 2.675 with 2 decimals the digits are 2675 and zeros, the third decimal is 5, and 267 becomes
// 268: "2.68". Rounding the binary value, which lies just below 2.675, would give 2.67.
std::string FixedText(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    bool negative = std::signbit(value) && value != 0;
    // d.dddddddddddddde±X: 15 significant digits and the decimal exponent.
    std::string sci = fmt::format("{:.14e}", std::fabs(value));
    std::string digits;
    for (char c : sci.substr(0, sci.find('e')))
        if (c != '.') digits += c;
    int exponent = std::atoi(sci.c_str() + sci.find('e') + 1);
    if (value == 0) exponent = 0;

    // Place the point: integer digits are those before position exponent + 1.
    int pointPos = exponent + 1;
    std::string intPart, fracPart;
    // 0.05 has exponent -2, so pointPos is -1 and one zero goes before the digits: fraction "05…".
    if (pointPos <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        intPart = digits + std::string(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<std::size_t>(pointPos));
        fracPart = digits.substr(static_cast<std::size_t>(pointPos));
    }
    // Round half away from zero at the wanted decimal.
    bool roundUp = static_cast<int>(fracPart.size()) > decimals && fracPart[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = intPart + fracPart.substr(0, std::min<std::size_t>(fracPart.size(), static_cast<std::size_t>(decimals)));
    kept += std::string(static_cast<std::size_t>(decimals) - (kept.size() - intPart.size()), '0');
    if (roundUp) {
        // Carries through nines: 9.995 with 2 decimals keeps "999", which turns to "000" and gains
        // a leading 1, giving "10.00".
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    std::string whole = kept.substr(0, intLen);
    // Strip leading zeros of the integer part, keeping one.
    std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    std::string out = whole;
    if (decimals > 0) {
        out += '.';
        out.append(kept, intLen, std::string::npos);
    }
    // A small negative such as -0.001 at 2 decimals prints "0.00", without a sign.
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero) out.insert(out.begin(), '-');
    return out;
}

// Trailing zeros are dropped and the exponent is a capital: 1e20 gives "1E+20".
std::string GeneralText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::string s = fmt::format("{:.15g}", value);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// Relies on the default rounding mode, where 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }
