#pragma once
// Decimal text of doubles the way the game's number formats write them: the value is
// first taken to 15 significant digits, then rounded half away from zero to the wanted
// number of decimals. (12.345 is held as 12.3449999… in binary but written 12.35.)
#include <string>

// Fixed-point text with exactly `decimals` digits after the point (none when 0), no
// group separators and no exponent. NaN and infinities give "NaN", "Infinity", "-Infinity".
std::string FixedText(double value, int decimals);

// The general format with up to 15 significant digits: fixed-point for exponents from
// -5 to 14, otherwise exponent form such as 1.5E+20.
std::string GeneralText(double value);

// Rounding to a whole number, halves to the even neighbour.
double RoundHalfEven(double value);
