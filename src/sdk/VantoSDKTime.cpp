/*
 * Counts first-day play minutes in two counters, saved at each change and reported as events.
 * Start restores the saved values, or sets them up on a first run, and works out the day key.
 * Update then adds frame time until that key rises above 0, after which it returns at once. The
 * setters change the field and the save together, so the two stay in step.
 */
#include "sdk/VantoSDKTime.h"

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "sdk/AdManager.h"
#include "sdk/SDKBundle.h"
#include "sdk/UtcDate.h"

namespace VantoGames {
namespace {

// Whole days since 1970 times the 86,400 seconds of a day: day 20,000 gives 1,728,000,000.
std::int64_t TodayMidnight() { return UtcDate::DayOfMicros(engine::WallClock::NowMicros()) * 86'400; }

}  // namespace

void VantoSDKTime::SetCountMinutes(int value) {
    m_countMinutes = value;
    LocalSave::SetInt(SaveKeys::VantoSdkCountMinute, value);
}

void VantoSDKTime::SetCountRealMinutes(int value) {
    m_countRealMinutes = value;
    LocalSave::SetInt(SaveKeys::VantoSdkCountRealMinute, value);
}

void VantoSDKTime::SetCountDayKey(int value) {
    m_countDayKey = value;
    LocalSave::SetInt(SaveKeys::VantoSdkCountDay, value);
}

void VantoSDKTime::SetFirstTime(std::int64_t unixSeconds) {
    m_firstTime = unixSeconds;
    LocalSave::SetString(SaveKeys::VantoSdkFirstTime, UtcDate::UsDateTimeText(unixSeconds));
}

// Counts calendar days, not spans of 24 hours: after a first start at 23:50 UTC the result is 0
// for ten minutes, then 1.
int VantoSDKTime::CheckDay() const {
    std::int64_t today = UtcDate::DayOfMicros(engine::WallClock::NowMicros());
    return static_cast<int>(today - UtcDate::DayOfSeconds(m_firstTime));
}

void VantoSDKTime::Start() {
    // Every date and number text of ours is written and read the en-US way already; there
    // is no process culture to switch.
    m_countDayKey = LocalSave::GetSchemaInt(SaveKeys::VantoSdkCountDay);
    // -1 is "not started yet"; below it means the same.
    m_countMinutes = LocalSave::GetSchemaInt(SaveKeys::VantoSdkCountMinute);
    m_countRealMinutes = LocalSave::GetSchemaInt(SaveKeys::VantoSdkCountRealMinute);

    // A first run stores today as the first date and reports minute 0, so the event series begins
    // at 0.
    if (m_countMinutes < 0) {
        SetFirstTime(TodayMidnight());
        SetCountMinutes(0);
        SendMinutes(MINUTES_EVENT, m_countMinutes);
    } else {
        std::string text = LocalSave::GetString(SaveKeys::VantoSdkFirstTime, UtcDate::UsDateTimeText(TodayMidnight()));
        if (auto parsed = UtcDate::ParseUsDateTime(text)) {
            m_firstTime = *parsed;
        } else {
            // Keep the stored text as it is; count as if the first start were today.
            engine::Log::Error("The first play date \"" + text + "\" stored under " + SaveKeys::VantoSdkFirstTime +
                               " is not a date; today is used instead");
            m_firstTime = TodayMidnight();
        }
    }
    if (m_countRealMinutes < 0) {
        SetCountRealMinutes(0);
        SendMinutes(REAL_MINUTES_EVENT, m_countRealMinutes);
    }
    // A stored key of 1 or more is kept as it is, so setting the clock back does not start the
    // counting again.
    if (m_countDayKey < 1) SetCountDayKey(CheckDay());
}

void VantoSDKTime::Update() {
    if (m_countDayKey > 0) return;
    float dt = engine::Time::DeltaTime();
    if (m_countMinutes < MAX_COUNTED_MINUTES) {
        countTime += dt;
        if (countTime >= MINUTES) {
            countTime = 0;
            SetCountMinutes(m_countMinutes + 1);
            SendMinutes(MINUTES_EVENT, m_countMinutes);
            // The day is checked after the minute is reported, so a minute that runs past midnight
            // still counts. The key then becomes 1 and the next Update stops at its first line.
            SetCountDayKey(CheckDay());
        }
    }
    // Exists is asked first, so Instance is reached only when there is a manager; without one, no
    // ad counts as playing.
    bool playingAd = AdManager::Exists() && AdManager::Instance().IsPlayingAD();
    if (!playingAd && m_countRealMinutes < MAX_COUNTED_MINUTES) {
        realTime += dt;
        if (realTime >= MINUTES) {
            realTime = 0;
            SetCountRealMinutes(m_countRealMinutes + 1);
            SendMinutes(REAL_MINUTES_EVENT, m_countRealMinutes);
        }
    }
}

void VantoSDKTime::SendMinutes(const std::string& eventName, int minutes) {
    SDKBundle::TrackCustomEvent(eventName, services::EventValues{minutes});
    SDKBundle::TrackSpareCustomEvent(fmt::format("{0}_{1}", eventName, minutes));
}

}  // namespace VantoGames
