#pragma once
// The daily sign-in calendar. Never started in play and its window never opens: the
// next day can be signed once a whole day has passed since the last sign-in; signing
// pays the day's cash and is stored with the date.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "features/SignInfo.h"

class SignMgr : public Singleton<SignMgr> {
public:
    void Init();
    void Clear() {}

    // Stored under "SignInDay"; setting it posts TaskValueChange [SignInDay] and SignDayChange.
    int SignDay() const { return m_signDay; }
    void SetSignDay(int value);
    int DayInterval() const { return dayInterval; }
    const std::vector<std::unique_ptr<SignInfo>>& SignInfoList() const { return signInfoList; }

    // Signs `day` when it can be signed now; false otherwise.
    bool TrySign(int day);
    // Marks each day signed, signable or locked.
    void RefreshState();

    // "M/d/yyyy h:mm:ss AM" in local time, and back (false when the text is unreadable).
    static std::string DateText(std::int64_t unixSeconds);
    static bool ParseDateText(const std::string& text, std::int64_t& unixSeconds);

private:
    friend class Singleton<SignMgr>;
    SignMgr() = default;
    int m_signDay = 0;
    int dayInterval = 0;
    std::vector<std::unique_ptr<SignInfo>> signInfoList;
};
