#pragma once
// The boost inventory, the timers of the nine multiples and their total multiplier on
// every coin earned (1 while none runs; running multiples add up). It also paces the
// flying reward: a minute after the last offer went away, a new one is shown.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/BoostInfo.h"

class BoostMgr : public Singleton<BoostMgr> {
public:
    static constexpr float MAX_SHOW_FLY_TIME = 60;

    bool IsShowFly = false;

    void Init();
    // Advances the boosts' countdowns and the flying bonus's wait by a frame of `dt` seconds.
    void Update(float dt);
    void Clear() { ClearMsg(); }
    void ClearMsg();

    float GetTotalMul() const { return TotalMul > 0 ? TotalMul : 1.f; }
    void SetTotalMul();
    void AddBoost(int index, bool use, bool showTip);
    void AddTime(BoostType type, std::int64_t time);
    BoostInfo* GetInfo(int index) const;
    BoostTimer* GetTimer(BoostType _type) const;
    // The boosts that were running at the last save: multiple and the seconds each had
    // left then, shortest first.
    std::vector<std::pair<float, std::int64_t>> GetUseTimeDic() const;
    std::string GetBoostMulDes() const;

    const std::vector<std::unique_ptr<BoostInfo>>& InfoList() const { return infoList; }
    const std::vector<std::unique_ptr<BoostTimer>>& TimerList() const { return timerList; }

    void OnSaveGame(const NoArgs&);
    void OnHideFlyReward(const NoArgs&) { IsShowFly = false; }

private:
    friend class Singleton<BoostMgr>;
    BoostMgr() = default;
    float TotalMul = 0;
    float curShowFlyTime = 0;
    std::vector<std::unique_ptr<BoostInfo>> infoList;
    std::vector<std::unique_ptr<BoostTimer>> timerList;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
