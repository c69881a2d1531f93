// The first-day play-time counter.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "core/LocalSave.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "sdk/UtcDate.h"
#include "sdk/VantoSDKTime.h"

namespace {

using namespace sdktest;
using VantoGames::VantoSDKTime;

// Checks the first-day play-time counter by stepping simulated time and reading the events it
// sends, its own values and its saved keys. Each completed minute gives a pair of events,
// "minutes" for all play and "minutes_noAD" for play outside ads. Tests that need a history or
// another clock set it before Counter() creates the component, because a starting counter goes by
// the saved values and the current UTC day. Counting ends when that day is over or at one hundred
// minutes.
constexpr std::int64_t kDay = 86'400;
// 2023-11-14 22:13:20 UTC, the fixture's clock.
constexpr std::int64_t kNow = 1'700'000'000;
// Integer division drops the time of day: 1,700,000,000 / 86,400 gives day 19,675, which starts at
// 1,699,920,000. That leaves 6,400 s until the next midnight, more than the tests on the fixture's
// clock use.
constexpr std::int64_t kMidnight = kNow / kDay * kDay;

class VantoSDKTimeTest : public SdkTest {
protected:
    // Creates the component on the first call and returns the same one afterwards, so Stored must
    // be called before it.
    VantoSDKTime& Counter() {
        if (!counter) counter = engine::Scene::Current().CreateRoot("Bundle")->AddComponent<VantoSDKTime>();
        return *counter;
    }
    // A counter that has run before, started on the given UTC day.
    void Stored(int minutes, int realMinutes, std::int64_t firstDay, int dayKey = 0) {
        LocalSave::SetInt("VantoSDK_COUNT_MINUTE_KEY", minutes);
        LocalSave::SetInt("VantoSDK_COUNT_REAL_MINUTE_KEY", realMinutes);
        LocalSave::SetInt("VantoSDK_COUNT_DAY_KEY", dayKey);
        LocalSave::SetString("VantoSDK_FIRST_TIME_KEY", UtcDate::UsDateTimeText(firstDay));
    }
    std::vector<std::string> Minutes() const {
        std::vector<std::string> out;
        // The prefix matches both "minutes:" and "minutes_noAD:", so one completed minute normally
        // adds two entries.
        for (auto& e : analytics->events)
            if (e.rfind("minutes", 0) == 0) out.push_back(e);
        return out;
    }
    VantoSDKTime* counter = nullptr;
};

TEST_F(VantoSDKTimeTest, FirstStartReportsZeroMinutesAndRemembersTodaysDate) {
    Counter();
    // The counter reports from its first frame, not when it is added.
    Frames(1);
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"minutes:0", "minutes_noAD:0"}));
    EXPECT_EQ(LocalSave::GetString("VantoSDK_FIRST_TIME_KEY", ""), "11/14/2023 12:00:00 AM");
    EXPECT_EQ(Counter().FirstTime(), kMidnight);
    EXPECT_EQ(Counter().CountDayKey(), 0);
    // The default of -1 tells a saved zero from a key that was never written.
    EXPECT_EQ(LocalSave::GetInt("VantoSDK_COUNT_MINUTE_KEY", -1), 0);
}

TEST_F(VantoSDKTimeTest, AMinuteCountsFromZeroAgainAfterTheFrameThatCompletedIt) {
    Counter();
    for (int i = 0; i < 599; ++i) host.StepFrame(0.1);  // 59.9 s, the first frame included
    EXPECT_EQ(Minutes().size(), 2u);
    host.StepFrame(0.5);  // 60.4 s: the minute is reached, the 0.4 s are dropped
    EXPECT_EQ(Minutes().back(), "minutes_noAD:1");
    EXPECT_EQ(Counter().CountTime(), 0.f);
    EXPECT_EQ(Counter().CountMinutes(), 1);
    // Another 59.9 s from zero is not a minute. Had the 0.4 s been carried over, 60.3 s would have
    // completed one here.
    for (int i = 0; i < 599; ++i) host.StepFrame(0.1);
    EXPECT_EQ(Counter().CountMinutes(), 1);
    host.StepFrame(0.2);
    EXPECT_EQ(Counter().CountMinutes(), 2);
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"minutes:0", "minutes_noAD:0", "minutes:1", "minutes_noAD:1",
                                                   "minutes:2", "minutes_noAD:2"}));
    EXPECT_EQ(LocalSave::GetInt("VantoSDK_COUNT_MINUTE_KEY", -1), 2);
}

TEST_F(VantoSDKTimeTest, AdTimeCountsOnlyTowardsAllMinutesAndHiddenTimeTowardsNeither) {
    StartAds();
    Counter();
    Frames(1);
    network->rewarded->loaded = true;
    Ads().ShowRewardAD("fly");
    Seconds(61);
    EXPECT_EQ(Counter().CountMinutes(), 1);
    EXPECT_EQ(Counter().CountRealMinutes(), 0);
    // The ad is closed first, so the minutes without ads stay at zero below because of the time
    // scale and not because an ad is playing.
    network->rewarded->events.closed();

    engine::Time::SetTimeScale(0);  // the social network's screen hides the game
    Seconds(120);
    EXPECT_EQ(Counter().CountMinutes(), 1);
    EXPECT_EQ(Counter().CountRealMinutes(), 0);
}

TEST_F(VantoSDKTimeTest, EachCounterStopsAtOneHundred) {
    // One minute short of the limit, so the first 61 s send the last pair and the next 180 s send
    // nothing. The day key stays 0, as reaching the limit does not end the day.
    Stored(99, 99, kMidnight);
    Counter();
    Seconds(61);
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"minutes:100", "minutes_noAD:100"}));
    Seconds(180);
    EXPECT_EQ(Minutes().size(), 2u);
    EXPECT_EQ(Counter().CountDayKey(), 0);
}

TEST_F(VantoSDKTimeTest, AStartOnALaterUtcDayStopsCountingForGood) {
    Stored(5, 5, kMidnight - kDay);
    Counter();
    Seconds(130);
    EXPECT_EQ(Counter().CountDayKey(), 1);
    EXPECT_TRUE(Minutes().empty());
    EXPECT_EQ(LocalSave::GetInt("VantoSDK_COUNT_DAY_KEY", 0), 1);

    // A later start, even with the clock put back to the first day, counts nothing.
    engine::WallClock::SetSimulatedMicros((kMidnight - kDay) * 1'000'000);
    // A new object is needed, because Counter() would return the component that has already
    // stopped.
    engine::Scene::Current().CreateRoot("Later")->AddComponent<VantoSDKTime>();
    Seconds(130);
    EXPECT_TRUE(Minutes().empty());
}

TEST_F(VantoSDKTimeTest, APlayerWhoStartsAtOneMinuteToMidnightIsCountedForOneMinute) {
    // Sixty seconds remain before midnight, so the first minute completes as the day changes. The
    // 200 s hold three full minutes, but only that one is sent.
    engine::WallClock::SetSimulatedMicros((kMidnight + kDay - 60) * 1'000'000);
    Counter();
    Seconds(200);
    // The minute that ends on the next day is still sent, then nothing.
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"minutes:0", "minutes_noAD:0", "minutes:1", "minutes_noAD:1"}));
    EXPECT_EQ(Counter().CountDayKey(), 1);
}

TEST_F(VantoSDKTimeTest, AnUnreadableFirstDateIsReportedKeptAndCountedAsToday) {
    Stored(3, 3, kMidnight);
    // Replaces only the date, so the saved counts of 3 stay and 61 s of play brings them to 4.
    LocalSave::SetString("VantoSDK_FIRST_TIME_KEY", "the 14th of November");
    engine::LogCapture log;
    Counter();
    Seconds(61);
    EXPECT_TRUE(log.Contains("the 14th of November"));
    EXPECT_EQ(Minutes(), (std::vector<std::string>{"minutes:4", "minutes_noAD:4"}));
    EXPECT_EQ(LocalSave::GetString("VantoSDK_FIRST_TIME_KEY", ""), "the 14th of November");
}

TEST(UtcDateTest, EnUsDateTextRoundTripsAndRejectsWhatIsNotADate) {
    EXPECT_EQ(UtcDate::UsDateTimeText(UtcDate::DaysFromCivil(2026, 3, 14) * kDay), "3/14/2026 12:00:00 AM");
    EXPECT_EQ(UtcDate::UsDateTimeText(UtcDate::DaysFromCivil(2026, 3, 14) * kDay + 13 * 3600 + 5 * 60 + 9),
              "3/14/2026 1:05:09 PM");
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    std::int64_t d = UtcDate::DaysFromCivil(2026, 3, 14) * kDay;
    // A date without a time means midnight, and 12:30 PM is half past noon, with no further 12
    // hours added. Hours above 12 are accepted only without AM or PM, and 2/29 only in a leap
    // year.
    for (const Case& c : std::vector<Case>{{"3/14/2026 12:00:00 AM", d},
                                           {" 3/14/2026 ", d},
                                           {"3/14/2026 12:30 PM", d + 12 * 3600 + 1800},
                                           {"3/14/2026 23:59:59", d + kDay - 1},
                                           {"2/29/2024", UtcDate::DaysFromCivil(2024, 2, 29) * kDay},
                                           {"2/29/2026", std::nullopt},
                                           {"13/1/2026", std::nullopt},
                                           {"3/14/2026 13:00 PM", std::nullopt},
                                           {"3/14/2026 noon", std::nullopt},
                                           {"", std::nullopt}})
        EXPECT_EQ(UtcDate::ParseUsDateTime(c.text), c.seconds) << c.text;
    // The microseconds are cut to milliseconds: .123456 becomes .123.
    EXPECT_EQ(UtcDate::IsoText(1'700'000'000'123'456), "2023-11-14T22:13:20.123Z");
    // One second before 1970 belongs to day -1; plain integer division would round towards zero
    // and give day 0.
    EXPECT_EQ(UtcDate::DayOfSeconds(-1), -1);
}

}  // namespace
