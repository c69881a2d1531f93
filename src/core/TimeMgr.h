#pragma once
// Counts minutes of productive play (only while the factories earn something) and
// supplies the Unix time stamps that survive restarts.
#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"

class TimeMgr : public Singleton<TimeMgr> {
public:
    const std::string COUNT_MINUTE_KEY = "CountMinute";
    const std::string COUNT_DAY_KEY = "CountDay";

    void Init();
    void Clear() {}
    // Every frame: counts the frame's `dt` seconds while there is income; a full minute is stored,
    // reported to the missions as play time and logged.
    void Update(float dt);

    // Seconds (bflag true) or milliseconds since 1970-01-01 UTC, halves to even.
    static std::int64_t GetTimeStamp(bool bflag);
    // The local date and time as "12/23/2026 1:05:09 PM".
    static std::string GetTimeDesc();
    void LogEvent() const;

    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);
    int CountDay() const { return m_countDay; }
    void SetCountDay(int value);
    float CountTime() const { return countTime; }

    // The factories' total income per second; until the factory manager is wired in it
    // reports nothing, so no minute counts.
    std::function<double()> totalIncomePerSecond;

private:
    friend class Singleton<TimeMgr>;
    TimeMgr() = default;
    int m_countMinute = 0;
    int m_countDay = 0;
    float countTime = 0;
};
