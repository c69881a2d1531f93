/*
 * Turns number text into a double by copying the accepted characters into a plain string and
 * giving that to strtod, so the C library never sees a form the scan did not allow. Both public
 * functions share Parse and differ only in what happens on overflow.
 */
#include "core/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool Parse(std::string_view str, double& value, bool overflowIsInfinity) {
    std::size_t b = str.find_first_not_of(" \t\r\n\v\f");
    if (b == std::string::npos) return false;
    std::size_t e = str.find_last_not_of(" \t\r\n\v\f");
    std::string_view t = str.substr(b, e - b + 1);

    // Rebuild a plain number: sign, integer digits (commas allowed between them),
    // fraction, exponent. Anything else (hex, "inf", "nan", stray characters) fails.
    std::string plain;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
    bool digits = false;
    // A comma counts only after a digit and is dropped, whatever the group size: "1,234" becomes
    // "1234", while ",5" fails.
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || (t[i] == ',' && digits))) {
        if (t[i] != ',') {
            plain += t[i];
            digits = true;
        }
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        plain += t[i++];
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            plain += t[i++];
            digits = true;
        }
    }
    // ".5" and "5." pass; a lone sign or point does not.
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        plain += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) plain += t[i++];
        bool expDigits = false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            plain += t[i++];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != t.size()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size()) return false;
    // ERANGE can also mean a result too close to zero, so isinf singles out overflow: "1e-400" is
    // still accepted.
    if (errno == ERANGE && std::isinf(v) && !overflowIsInfinity) return false;
    value = v;
    return true;
}

}  // namespace

bool ParseEnUsNumber(std::string_view str, double& value) { return Parse(str, value, false); }

bool ParseEnUsNumberOrInfinity(std::string_view str, double& value) { return Parse(str, value, true); }

