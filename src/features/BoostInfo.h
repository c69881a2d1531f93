#pragma once
// Boosts: an inventory entry per boost record (how many are held) and a real-time timer
// per multiple, storing the Unix second it runs out, so that a boost keeps running, and
// counts for offline earnings, while the game is closed.
#include <cstdint>
#include <optional>
#include <string>

#include "core/GameEnums.h"

class RefBoost;

class BoostInfo {
public:

    explicit BoostInfo(const RefBoost* record);

    const RefBoost* refBoost;
    const int index;

    int BoostBackpack() const { return m_boostBackpack; }
    void SetBoostBackpack(int value);
    // Uses `count` boosts from the backpack: their time is added to the timer.
    void Use(int count);
    void Add(bool showTip);

private:
    int m_boostBackpack = 0;
};

class BoostTimer {
public:

    explicit BoostTimer(BoostType type);

    const BoostType type;
    std::string iconStr;
    std::int64_t OffestTime = 0;  // seconds left at the last refresh (negative once run out)
    float multiple = 1.0f;
    bool inUse = false;

    std::int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(std::int64_t value);
    std::int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(std::int64_t value);

    void Update(float dt);
    void AddTime(std::int64_t time);

private:
    void CountTime();
    std::int64_t m_totalTime = 0;
    std::int64_t m_lastTime = 0;
    // The stamp as last handed to the store: stamped every frame, formatted once a second.
    std::optional<std::int64_t> savedLastTime_;
    // Its key, built once: the stamp is handed to the store every second.
    const std::string lastTimeKey_;
    float curTime = 0;
    float refreshTime = 1.0f;
};
