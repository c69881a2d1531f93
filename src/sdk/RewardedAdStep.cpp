#include "sdk/RewardedAdStep.h"

#include "core/GameSounds.h"
#include "engine/base/Log.h"

namespace VantoGames {
namespace {

ShowTipHook& Hook() {
    static ShowTipHook hook;
    return hook;
}

}  // namespace

void SetShowTipHook(ShowTipHook hook) { Hook() = std::move(hook); }

void ShowTip(const std::string& text) {
    if (Hook())
        Hook()(text);
    else
        engine::Log::Info("Tip: " + text);
}

bool TryShowRewardAD(const std::string& placement, AdManager::CallBack done, AdManager::CallBack failed) {
    AdManager& ads = AdManager::Instance();
    if (!ads.IsRewardADReady()) {
        ShowTip(AD_NOT_READY_TIP);
        return false;
    }
    // Every ad watched to its end is heard the same way, before the placement pays.
    auto rewarded = [done = std::move(done)] {
        GameSounds::Play(GameSounds::AD_REWARD);
        if (done) done();
    };
    ads.ShowRewardAD(placement, std::move(rewarded), std::move(failed));
    return true;
}

}  // namespace VantoGames
