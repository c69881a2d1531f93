#include "core/Power.h"

#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxTen = 308;

// Reading "1eN" rounds correctly in every C library, so the table is identical everywhere.
const std::array<double, kMaxTen + 1>& PowersOfTen() {
    static const std::array<double, kMaxTen + 1> table = [] {
        std::array<double, kMaxTen + 1> t{};
        for (int i = 0; i <= kMaxTen; ++i) t[i] = std::strtod(("1e" + std::to_string(i)).c_str(), nullptr);
        return t;
    }();
    return table;
}

double BySquaring(double base, unsigned exp) {
    double result = 1.0;
    while (exp != 0) {
        if (exp & 1u) result *= base;
        exp >>= 1;
        if (exp != 0) base *= base;
    }
    return result;
}

}  // namespace

double IntPower(double base, int exp) {
    if (base == 10.0 && exp >= 0 && exp <= kMaxTen) return PowersOfTen()[static_cast<std::size_t>(exp)];
    if (exp < 0) {
        // Negative whole powers of ten are read correctly rounded too, not as 1 / 10^n.
        if (base == 10.0 && exp >= -kMaxTen - 15)
            return std::strtod(("1e" + std::to_string(exp)).c_str(), nullptr);
        return 1.0 / BySquaring(base, static_cast<unsigned>(-static_cast<long long>(exp)));
    }
    if (base == 10.0) return BySquaring(10.0, static_cast<unsigned>(exp));  // beyond the range: infinity
    return BySquaring(base, static_cast<unsigned>(exp));
}
