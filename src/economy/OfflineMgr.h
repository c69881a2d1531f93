#pragma once
// Earnings while the game is away. Leaving (focus loss, quit) stamps the time; coming
// back (start of play, focus regained) counts the seconds since, capped at 300 s plus
// the CEOs' extra minutes, and announces them: every factory then credits a tenth of its
// income for that time (more with CEOs, and with the boosts that were still running when
// the player left). An absence of a minute or more also asks for the offline offer
// (ShowOfflineOffer, which the presentation opens).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "economy/Bonuses.h"

class OfflineMgr : public Singleton<OfflineMgr> {
public:

    bool hasInit = false;
    int maxOffTime = 300;
    int showWindowTime = 60;
    float rewardMul = 0.1f;

    // Reads the stored stamp; the CEOs' and boosts' part of the credit comes from
    // `bonuses`, which outlives the manager.
    void Init(const Bonuses& bonuses);
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    void OnPause(bool pause);
    bool IsPaused() const { return paused_; }
    std::int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(std::int64_t value);
    // While the game plays, the stamp follows the clock, so that a game that was killed
    // instead of leaving is credited only the time it was really away.
    void KeepAlive();

    // Seconds away since the last stamp, at most the cap (0 if the clock is behind it).
    std::int64_t CountOffTime() const;
    // The most seconds of an absence that count: 300 plus the CEOs' extra minutes.
    std::int64_t OffTimeCap() const;
    // The whole absence measured at the last return, before the cap (0 before any).
    std::int64_t LastAwayTime() const { return lastAway_; }
    double GetOffTimeRewardMul() const;
    // Earnings of `time` seconds at `income` per second with the boosts that ran.
    double CountBoostReward(double income, std::int64_t time) const;
    // The same for given boosts: each one's multiple and the seconds it had left. Every
    // boost counts from the moment of leaving until its own time runs out, and no longer,
    // however the boosts overlap. The absence is cut at the boosts' end times; in each piece
    // the boosts still running add their multiples, as the inventory does while playing,
    // and a piece with none left counts once: x2 with 200 s left and x5 with 500 s left over
    // 1000 s give 7 x 200 + 5 x 300 + 1 x 500 seconds of income.
    static double CountBoostReward(double income, std::int64_t time,
                                   std::vector<std::pair<float, std::int64_t>> running);

private:
    friend class Singleton<OfflineMgr>;
    OfflineMgr() = default;
    // Stamps the current time, never an earlier one than the stamp already held: a clock
    // set back cannot make one absence count twice.
    void Stamp();
    std::int64_t AwayTime() const;
    const Bonuses* bonuses_ = &Bonuses::None();
    std::int64_t m_offlineDate = 0;
    // The date as last handed to the store: stamped every frame, formatted once a second.
    std::optional<std::int64_t> savedDate_;
    std::int64_t lastAway_ = 0;
    bool paused_ = false;
};
