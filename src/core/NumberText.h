#pragma once
// Reading "en-US" number text: an optional sign, digits with optional comma group
// separators, an optional fraction and exponent, surrounding white space allowed.
// Anything else the C library would take on its own ("inf", "nan", hex) is refused.
#include <string_view>

// False (and out unchanged) when the text is not such a number or overflows a double.
bool ParseEnUsNumber(std::string_view text, double& out);
// The same, but a well-formed number beyond a double's range ("1e400") reads as the
// infinity of its sign, for callers that hold it to their own largest value.
bool ParseEnUsNumberOrInfinity(std::string_view text, double& out);
