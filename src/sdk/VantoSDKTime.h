#pragma once
// Counts the minutes played on the installation's first UTC calendar day and reports
// each one: "minutes:n" for all play, "minutes_noAD:n" for play while no ad is showing
// (both also on the spare channel as minutes_n and minutes_noAD_n). Each counter stops
// at 100. From the first minute or start that falls on a later UTC day the counter is
// off for good. Counting uses scaled frame time, so nothing counts while the game is
// hidden behind the social network's screen.
#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"

namespace VantoGames {

class VantoSDKTime : public engine::Component {
public:
    static constexpr float MINUTES = 60;
    static constexpr int MAX_COUNTED_MINUTES = 100;
    inline static const std::string MINUTES_EVENT = "minutes";
    inline static const std::string REAL_MINUTES_EVENT = "minutes_noAD";

    void Start() override;
    void Update() override;

    int CountMinutes() const { return m_countMinutes; }
    void SetCountMinutes(int value);
    int CountRealMinutes() const { return m_countRealMinutes; }
    void SetCountRealMinutes(int value);
    int CountDayKey() const { return m_countDayKey; }
    void SetCountDayKey(int value);
    // Unix seconds of the first start's UTC midnight.
    std::int64_t FirstTime() const { return m_firstTime; }
    void SetFirstTime(std::int64_t unixSeconds);

    float CountTime() const { return countTime; }
    float RealTime() const { return realTime; }

private:
    int CheckDay() const;
    static void SendMinutes(const std::string& eventName, int minutes);

    int m_countMinutes = -1;
    int m_countRealMinutes = -1;
    int m_countDayKey = 0;
    std::int64_t m_firstTime = 0;
    float countTime = 0;
    float realTime = 0;
};

}  // namespace VantoGames
