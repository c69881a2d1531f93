#include "sdk/RewardedAdStep.h"

#include "engine/Log.h"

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
    ads.ShowRewardAD(placement, std::move(done), std::move(failed));
    return true;
}

}  // namespace VantoGames
