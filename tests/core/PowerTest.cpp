// Whole-number powers: powers of ten are the correctly rounded literals, whatever the C
// library's pow would round; other bases are the products by squaring.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Power.h"

TEST(IntPower, PowersOfTenAreTheCorrectlyRoundedLiterals) {
    struct Case {
        int exp;
        double expected;
    };
    for (const Case& c : {Case{0, 1.0}, Case{1, 10.0}, Case{22, 1e22}, Case{23, 1e23}, Case{127, 1e127},
                          Case{128, 1e128}, Case{300, 1e300}, Case{308, 1e308}, Case{-1, 0.1}, Case{-5, 1e-5}})
        EXPECT_EQ(IntPower(10.0, c.exp), c.expected) << "10^" << c.exp;
    EXPECT_TRUE(std::isinf(IntPower(10.0, 309)));
}

TEST(IntPower, OtherBasesMultiplyBySquaring) {
    EXPECT_EQ(IntPower(2.0, 0), 1.0);
    EXPECT_EQ(IntPower(2.0, 10), 1024.0);
    EXPECT_EQ(IntPower(2.0, 1023), std::ldexp(1.0, 1023));
    EXPECT_EQ(IntPower(2.0, -3), 0.125);
    EXPECT_EQ(IntPower(3.0, 5), 243.0);
    // 1.1^5 as (1.1^2)^2 * 1.1, each product rounded: the same digits everywhere.
    double sq = 1.1 * 1.1;
    EXPECT_EQ(IntPower(1.1, 5), 1.1 * (sq * sq));
}
