/*
 * Tracks how many calendar days are signed and when the last signing took place, and derives each
 * day's state from the two. Init loads the count and the table and then calls RefreshState;
 * TrySign accepts only a day marked CanSign, stores the progress, pays and refreshes again. The
 * time is stored as local-time text, so DateText and ParseDateText must keep to the same format.
 */
#include "features/SignMgr.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "refdata/RefSign.h"

namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

std::int64_t LocalMidnight(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // A negative value lets mktime work out daylight saving itself; on a changeover day midnight
    // can have another offset than the time passed in.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

}  // namespace

std::string SignMgr::DateText(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12, tm.tm_min,
                       tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
}

bool SignMgr::ParseDateText(const std::string& text, std::int64_t& unixSeconds) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char half[3] = {};
    // All seven fields must be read. The width in %2s leaves room for the terminating zero in
    // half. On failure unixSeconds is left untouched.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s", &month, &day, &year, &hour, &minute, &second, half) != 7)
        return false;
    bool pm = half[0] == 'P' || half[0] == 'p';
    if (hour < 1 || hour > 12 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // The reverse of the 12-hour form: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    tm.tm_hour = hour % 12 + (pm ? 12 : 0);
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    unixSeconds = static_cast<std::int64_t>(std::mktime(&tm));
    return true;
}

void SignMgr::Init() {
    m_signDay = LocalSave::GetInt(TaskType::SignInDay, 0);
    signInfoList.clear();
    for (const auto& [key, record] : RefSign::cacheMap) signInfoList.push_back(std::make_unique<SignInfo>(&record));
    RefreshState();
}

void SignMgr::SetSignDay(int value) {
    m_signDay = value;
    // Stored before the messages go out, because tasks of this type re-read their counter from the
    // store when TaskValueChange arrives.
    LocalSave::SetInt(TaskType::SignInDay, value);
    Send& bus = Send::Instance();
    bus.SendMsg<SendType::TaskValueChange>({true, TaskType::SignInDay});
    bus.SendMsg<SendType::SignDayChange>({value});
}

void SignMgr::RefreshState() {
    std::int64_t now = TimeMgr::GetTimeStamp(true);
    std::int64_t last = LocalMidnight(now) - kDaySeconds;  // never signed: yesterday at midnight
    std::string stored = LocalSave::GetString(SaveKeys::LastSignedTime, "");
    if (!stored.empty() && !ParseDateText(stored, last)) last = LocalMidnight(now) - kDaySeconds;
    // Counts full 24-hour spans, not changes of date: signed at 9:00, the result is still 0 at
    // 8:59 the next morning and 1 at 9:00. The never-signed default always gives at least 1, so
    // the first day can be signed at once.
    dayInterval = static_cast<int>((now - last) / kDaySeconds);
    for (auto& info : signInfoList) {
        int day = info->refSign->Day;
        // With m_signDay at 3, days 1 to 3 are Signed, day 4 is CanSign once dayInterval reaches
        // 1, and later days stay locked.
        if (day <= m_signDay)
            info->signState = SignState::Signed;
        else if (day == m_signDay + 1 && dayInterval >= 1)
            info->signState = SignState::CanSign;
        else
            info->signState = SignState::SignLock;
    }
}

bool SignMgr::TrySign(int day) {
    for (auto& info : signInfoList) {
        if (info->refSign->Day != day || info->signState != SignState::CanSign) continue;
        SetSignDay(m_signDay + 1);
        // Must be stored before RefreshState, which reads it back; dayInterval then drops to 0 and
        // the next day is locked.
        LocalSave::SetString(SaveKeys::LastSignedTime, DateText(TimeMgr::GetTimeStamp(true)));
        CurrencyMgr::Instance().SetGold(CurrencyMgr::Instance().Gold() + info->refSign->RewardNum);
        RefreshState();
        return true;
    }
    return false;
}
