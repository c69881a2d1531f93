/*
 * Adds up frame time while income is nonzero, turns each full 60 seconds into one stored minute,
 * and formats the wall clock. Init must run before Update: the counters start at 0, so the next
 * full minute would otherwise overwrite the stored total.
 */
#include "core/TimeMgr.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/time/WallClock.h"

void TimeMgr::Init() {
    m_countDay = LocalSave::GetSchemaInt(COUNT_DAY_KEY);
    m_countMinute = LocalSave::GetSchemaInt(COUNT_MINUTE_KEY);
}

void TimeMgr::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeMgr::SetCountDay(int value) {
    m_countDay = value;
    LocalSave::SetInt(COUNT_DAY_KEY, value);
}

void TimeMgr::Update(float dt) {
    double income = totalIncomePerSecond ? totalIncomePerSecond() : 0.0;
    // Frames without income leave countTime as it is, so a part-minute resumes when income
    // returns.
    if (income == 0) return;
    countTime += dt;
    if (countTime >= 60.0f) {
        countTime = 0;
        SetCountMinute(m_countMinute + 1);
        // The new count is stored before this post, so a handler reading CountMinute already sees
        // it.
        Send::Instance().SendMsg<SendType::MissionValueAdd>({MissionType::PlayTime, 1.0, 0});
        LogEvent();
    }
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) {
    double micros = static_cast<double>(engine::WallClock::NowMicros());
    return static_cast<std::int64_t>(std::nearbyint(bflag ? micros / 1e6 : micros / 1e3));
}

std::string TimeMgr::GetTimeDesc() {
    std::time_t t = static_cast<std::time_t>(engine::WallClock::NowMicros() / 1'000'000);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12, tm.tm_min,
                       tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
}

void TimeMgr::LogEvent() const {
    engine::Log::Info(fmt::format("【log】day :{},minute : {}", m_countDay, m_countMinute));
}
