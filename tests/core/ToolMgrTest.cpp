/*
 * Checks the helpers that turn game numbers and times into display text, along with parsing,
 * random picks, interpolation, rotation, colours and time stamps. The fixture loads a small unit
 * table, so the expected suffixes do not depend on game data. Random results are checked through a
 * fixed seed or through bounds that hold for any seed, and time stamps through a simulated clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Fixtures.h"
#include "core/TimeMgr.h"
#include "core/ToolMgr.h"
#include "core/Util.h"

namespace {

class ToolMgrTest : public GameTest {
protected:
    void SetUp() override {
        // Keys 0..4; the last record is never shown.
        ToolMgr::Instance().SetUnits({"U0", "U1", "U2", "U3", "NEVER"});
    }
    ToolMgr& tool = ToolMgr::Instance();
};

// The unit is chosen before rounding. 999.6 is below 1000, so it rounds to "1000" without a
// suffix, and 999999 stays in the first unit as "1000U0" instead of becoming "1U1". Trailing zeros
// are dropped, as in 1.5U0, and a negative number is not shortened.
TEST_F(ToolMgrTest, ShortNumberText) {
    struct Case {
        double num;
        const char* text;
    } cases[] = {
        {999, "999"},          {999.6, "1000"},       {1000, "1U0"},         {1500, "1.5U0"},
        {12345, "12.35U0"},    {123456, "123.5U0"},   {100040, "100U0"},     {999999, "1000U0"},
        {1234567, "1.23U1"},   {-5000, "-5000"},      {0, "0"},              {1e12, "1U3"},
        {1e15, "1"},  // needs the never-shown record: no suffix
        {1.5e18, "1.5"},  // beyond the table: no suffix
    };
    for (const auto& c : cases) EXPECT_EQ(tool.ACNum(c.num, false, 3), c.text) << c.num;
    // With true, one decimal is always shown: 12.34 becomes 12.3 and 5 becomes 5.0.
    EXPECT_EQ(tool.ACNum(12.34, true, 3), "12.3");
    EXPECT_EQ(tool.ACNum(5, true, 3), "5.0");
    EXPECT_EQ(tool.ACNumToRound(1500, 3), "2U0");
    EXPECT_EQ(tool.ACNumToRound(123456, 3), "123U0");
}

TEST_F(ToolMgrTest, NonFiniteNumbersGetAFixedText) {
    EXPECT_EQ(tool.ACNum(INFINITY), "∞");
    EXPECT_EQ(tool.ACNum(-INFINITY), "-∞");
    EXPECT_EQ(tool.ACNum(NAN), "NaN");
    EXPECT_EQ(tool.ACNumToRound(INFINITY), "∞");
    EXPECT_EQ(tool.GetNumToUnit(INFINITY), "");
    // 1e308 is 100 times 1000 to the power of 102, so 100 is left after scaling, and the table has
    // no unit that high.
    EXPECT_EQ(tool.ACNum(1e308), "100");  // finite but far beyond the table: no suffix
}

TEST_F(ToolMgrTest, UnitsAndSuffixOnly) {
    // Units count from 1, with 0 meaning none. Index 5 would be the last record, which is held
    // back, so it gives an empty text.
    EXPECT_EQ(tool.GetUnit(0), "");
    EXPECT_EQ(tool.GetUnit(1), "U0");
    EXPECT_EQ(tool.GetUnit(4), "U3");
    EXPECT_EQ(tool.GetUnit(5), "");
    // Exactly 1000 has no suffix here, although ACNum writes the same number as 1U0. The limit in
    // GetNumToUnit is strict, so 1001 is the first whole number with a unit.
    EXPECT_EQ(tool.GetNumToUnit(1000), "");
    EXPECT_EQ(tool.GetNumToUnit(1001), "U0");
    EXPECT_EQ(tool.GetNumToUnit(2e6), "U1");
}

// Fractions of a second are cut off, so 65.7 shows as 01:05. Minutes do not roll over into hours,
// so 3600 is 60:00. The flag decides whether zero shows dashes or 00:00.
TEST_F(ToolMgrTest, CountdownText) {
    EXPECT_EQ(tool.GetTimeDesc(65.7f, false), "01:05");
    EXPECT_EQ(tool.GetTimeDesc(600, false), "10:00");
    EXPECT_EQ(tool.GetTimeDesc(3600, false), "60:00");
    EXPECT_EQ(tool.GetTimeDesc(9, true), "00:09");
    EXPECT_EQ(tool.GetTimeDesc(0, false), "--:--");
    EXPECT_EQ(tool.GetTimeDesc(0, true), "00:00");
}

// At most two neighbouring units are shown. 3605 s is 1 h, 0 min and 5 s; the minutes are zero, so
// the seconds are dropped too. 90061 s is 1 d, 1 h, 1 min and 1 s and stops after the hour.
TEST_F(ToolMgrTest, DurationInWords) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {7200, "2 h"},      {300, "5 min"},     {5400, "1 h 30 min"}, {320, "5 min 20 s"}, {45, "45 s"},
        {3605, "1 h"},      {90061, "1 d 1 h"}, {0, "0 s"},           {-5, "0 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolMgr::GetDurationDesc(c.seconds), c.text) << c.seconds;
}

TEST_F(ToolMgrTest, TolerantNumberParse) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12", true, 12},        {" -3.5 ", true, -3.5}, {"1,000.5", true, 1000.5}, {"2e3", true, 2000},
        {"1.5E+20", true, 1.5e20}, {"+7", true, 7},      {".5", true, 0.5},         {"", false, 0},
        {"abc", false, 0},       {"0x10", false, 0},     {"inf", false, 0},         {"nan", false, 0},
        {"1e", false, 0},        {"1e999", false, 0},    {"1.2.3", false, 0},       {",5", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1, so the refused rows also prove that a failed parse writes 0 to the output.
        double v = -1;
        EXPECT_EQ(Util::TryDoubleParse(c.text, v), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST_F(ToolMgrTest, RandomHelpers) {
    engine::LogCapture capture;
    EXPECT_EQ(tool.RandomRange({}), 0);
    EXPECT_EQ(tool.RandomRange({7}), 7);
    std::vector<int> empty;
    EXPECT_EQ(tool.RandomAndRemove(empty), 0);
    EXPECT_EQ(tool.RandomWithWeight(std::vector<int>{}, {}), 0);
    // One error for each of the three calls with empty input. The single-element list logs none.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
    // Two items but one weight: the call still picks the item that has a weight, and logs the
    // mismatch.
    EXPECT_EQ(tool.RandomWithWeight(std::vector<int>{4, 5}, {1}), 4);
    EXPECT_TRUE(capture.Contains("list and weight count is unique"));

    Random::Seed(99);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(tool.RangeWithMax(1, 6));
    // The same seed has to give the same twenty numbers again.
    Random::Seed(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(tool.RangeWithMax(1, 6), first[static_cast<std::size_t>(i)]);
    // RangeWithMax can return both ends, while Range below leaves out its upper end, so Range(3,
    // 5) gives 3 or 4.
    for (int v : first) EXPECT_TRUE(v >= 1 && v <= 6);
    for (int i = 0; i < 200; ++i) {
        int r = tool.Range(3, 5);
        EXPECT_TRUE(r == 3 || r == 4);
        // An item with weight 0 must never be picked, which leaves 20 as the one possible result.
        int w = tool.RandomWithWeight(std::vector<int>{10, 20, 30}, {0, 1, 0});
        EXPECT_EQ(w, 20);
    }
    std::vector<int> bag{1, 2, 3};
    int taken = tool.RandomAndRemove(bag);
    EXPECT_EQ(bag.size(), 2u);
    // The three values are distinct, so a count of 0 means the value returned is the one that was
    // removed.
    EXPECT_EQ(std::count(bag.begin(), bag.end(), taken), 0);
}

TEST_F(ToolMgrTest, InterpolationRotationAndColours) {
    // The factor is held at 0 from below, so -1 gives the start value. Below, 5.5 is cut to 5 and
    // -5.5 to -5.
    EXPECT_EQ(ToolMgr::Lerp(0, 10, -1.f), 0);
    EXPECT_EQ(ToolMgr::Lerp(0, 10, 0.55f), 5);
    EXPECT_EQ(ToolMgr::Lerp(0, -10, 0.55f), -5);  // toward zero
    EXPECT_EQ(ToolMgr::Lerp(0, 10, 1.f), 10);
    EXPECT_EQ(ToolMgr::Lerp(std::int64_t{0}, std::int64_t{1000}, 0.5f), 500);
    auto p = ToolMgr::GetRotPos({1, 5, 0}, {0, 5, 0}, 90, true);
    // A quarter turn about (0, 5, 0) takes (1, 5, 0) to (0, 5, 1). The tolerance is needed because
    // the cosine of 90 degrees does not come out as exactly zero in floating point.
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.z, 1, 1e-5);
    EXPECT_EQ(p.y, 5);
    engine::LogCapture capture;
    engine::Color c = ToolMgr::HexToColor("#58C3FFFF");
    // The alpha pair is read by HexToColor but not written back, so eight digits return as six.
    EXPECT_EQ(ToolMgr::ColorToHex(c), "58C3FF");
    ToolMgr::HexToColor("#zz");
    EXPECT_TRUE(capture.Contains("Hex #zz To Color Failed!"));
}

TEST_F(ToolMgrTest, TimeStampsRoundHalfToEven) {
    // Half a second lies between 0 and 1 and goes to the even 0, while 1.5 goes to the even 2.
    // Passing true gives seconds and false gives milliseconds, as the last two checks show.
    engine::WallClock::SetSimulatedMicros(500'000);  // 1970-01-01 00:00:00.5
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), 0);
    engine::WallClock::SetSimulatedMicros(1'500'000);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), 2);
    engine::WallClock::SetSimulatedMicros(1'700'000'000'250'400);
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), 1'700'000'000);
    EXPECT_EQ(TimeMgr::GetTimeStamp(false), 1'700'000'000'250);
}

}  // namespace
