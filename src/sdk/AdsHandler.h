#pragma once
// Wraps the ad network's SDK: one rewarded, one interstitial and one banner object, load
// requests paced by one WaitRequest per kind, endless retries of failed loads with a
// growing back-off, and the SDK's events relayed through hooks and reported to
// analytics. A load task per kind waits, frame by frame, until its kind may request.
#include <array>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/time/Tasks.h"
#include "sdk/AdNetwork.h"
#include "sdk/AdWaits.h"
#include "sdk/EventHook.h"

namespace VantoGames {

class AdsHandler : public SingletonMonoBehavior<AdsHandler> {
public:
    inline static const std::string TAG = "AdsHandler";

    void Init();
    void LoadInterAD();
    void LoadRewardAD();
    void LoadBenner();
    bool IsInterstitialADReady() const;
    bool IsRewardADReady() const;
    void ShowInterstitialAD();
    void ShowRewardAD();
    void ShowBanner();
    void HideBanner();
    bool IsBannerLoad() const { return m_isBannerLoad; }
    // The ad network's name, reported with every ad event.
    const std::string& SDK_NAME() const { return sdkName; }

    void Update() override;

    EventHook<> OnADInitEvent;
    EventHook<const std::string&> OnInterLoadFailEvent;
    EventHook<> OnInterLoadSucceedEvent;
    EventHook<> OnInterShownEvent;
    EventHook<> OnInterSucceedShownEvent;
    EventHook<const std::string&> OnInterFailedToShowEvent;
    EventHook<> OnInterCloseEvent;
    EventHook<> OnRVLoadSucceedEvent;
    EventHook<const std::string&> OnRVLoadFailedEvent;
    EventHook<> OnRVShownEvent;
    EventHook<> OnRVCloseEvent;
    EventHook<> OnRVRewardUserEvent;
    EventHook<const std::string&> OnRVFailedToShowEvent;
    EventHook<> OnBannerLoadSucceedEvent;
    EventHook<const std::string&> OnBannerLoadFailEvent;
    EventHook<> OnBannerClickEvent;
    EventHook<> OnBannerShownEvent;
    EventHook<> OnBannerCloseEvent;

    bool IsInitSuccess() const { return isInitSuccess; }
    const WaitRequest& GetWaitRequest(RequestType type) const { return waitRequestList[Index(type)]; }
    // A load task of this kind has started and not yet issued its request.
    bool IsLoadPending(RequestType type) const { return loadPending[Index(type)]; }

private:
    static std::size_t Index(RequestType type) { return static_cast<std::size_t>(type); }
    void OnSdkInitComplete();
    void SubscribeSdkEvents();
    void StartLoad(RequestType type);
    engine::Wait LoadStep(RequestType type);
    void IssueRequest(RequestType type);

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdFailedToShow(const std::string& message);
    void HandleOnAdClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    void HandleBannerAdLoaded();
    void HandleBannerAdFailedToLoad(const std::string& message);
    void HandleBannerAdOpened();
    void HandleBannerAdClosed();

    std::string rewardId, interId, bannerId;
    std::string sdkName;
    std::unique_ptr<services::FullScreenAd> rewardedAd, interAd;
    std::unique_ptr<services::BannerView> bannerAD;
    std::array<WaitRequest, 3> waitRequestList{WaitRequest(RequestType::Inter), WaitRequest(RequestType::Reward),
                                               WaitRequest(RequestType::Banner)};
    // CoLoadInter, CoLoadReward, CoLoadBanner
    std::array<engine::TaskHandle, 3> coLoad{};
    std::array<bool, 3> loadPending{};
    bool m_isBannerLoad = false;
    bool isWaitShowBanner = false;
    bool isInitSuccess = false;
    // Tasks and the SDK's start callback may outlast this component at the end of the
    // process; they check that it is still there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace VantoGames
