#pragma once
// What the game asks of ads. Rewarded ads: ask IsRewardADReady(), then ShowRewardAD with
// the placement and the callbacks; the success callback runs 0.1 s after the network
// reports the reward, the failure callback when the ad cannot be shown, neither when the
// player closes the ad early. Interstitials are paced: one may show once the settings'
// interval has passed since the last interstitial closed or the last reward was earned.
// Counts of watched ads are kept for the installation, and every step is reported to
// analytics.
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "sdk/AdWaits.h"

namespace VantoGames {

class AdManager : public SingletonMonoBehavior<AdManager> {
public:
    using CallBack = std::function<void()>;

    inline static const std::string TAG = "AdManager";
    inline static const std::string REWARD_AD_COUNT = "PLAYER_AD_COUNT";
    inline static const std::string INTERSTITIAL_AD_COUNT = "PLAYER_INTERSTITIAL_AD_COUNT";
    static constexpr float REWARD_DELAY_SECONDS = 0.1f;  // delayRewardTime

    // Called once by the bundle when its settings enable ads.
    void Init();

    bool IsRewardADReady() const;
    // Either callback may be empty.
    void ShowRewardAD(const std::string& _adName, CallBack doneCallBack = {}, CallBack failedCallBack = {});
    bool IsInterstitialADReady() const;
    void ShowInterstitialAD();
    bool IsBannerADReady() const;
    void ShowBannerAD();
    void HideBannerAD();

    int RewardAdCount() const { return m_rewardAdCount; }
    void SetRewardAdCount(int value);
    int InterstitialAdCount() const { return m_interstitialAdCount; }
    void SetInterstitialAdCount(int value);
    bool IsPlayingAD() const { return m_isPlayingAD; }

    bool IsInitialized() const { return initialized_; }
    float CurInterTime() const { return curInterTime; }
    bool IsReadyInterTime() const { return isReadyInterTime; }
    // The placement of the rewarded ad being shown; empty when none.
    const std::string& AdName() const { return m_adName; }

    void Update() override;

private:
    static void LogAdCount(const std::string& name, int count);
    void OnInterClose();
    void OnInterFailedToShow(const std::string& message);
    void OnRVClose();
    void OnRVRewardUser();
    void OnRVFailedToShow(const std::string& message);

    float curInterTime = 0;
    bool isReadyInterTime = false;
    std::string m_adName;
    CallBack rewardDoneCallBack, rewardFailedCallBack;
    WaitLogEvent interLogEvent{RequestType::Inter};
    WaitLogEvent rewardLogEvent{RequestType::Reward};
    int m_rewardAdCount = 0;
    int m_interstitialAdCount = 0;
    bool m_isPlayingAD = false;
    bool initialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace VantoGames
