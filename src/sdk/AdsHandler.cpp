/*
 * Owns the network's three ad objects, keeps them loaded and relays their events to hooks and
 * analytics. A load request becomes a task that polls its kind's WaitRequest each frame and then
 * issues the request, which in turn holds the other kinds back. Failed loads, failed shows and
 * closes lead back into the same loading path, so an interstitial or rewarded ad that is used up
 * gets replaced. Banners are loaded on demand, and a show request made too early is remembered
 * until the load succeeds. Init must come first, since loads asked for before it are ignored.
 */
#include "sdk/AdsHandler.h"

#include "core/CoDelegator.h"
#include "engine/time/Time.h"
#include "sdk/PlatformServices.h"
#include "sdk/SDKBundle.h"
#include "sdk/VantoLog.h"

namespace VantoGames {
namespace {

void Track(const std::string& name) { services::Analytics().NewDesignEvent(name); }

}  // namespace

// The order matters: the objects are created, then given their listeners, and only then is the SDK
// started, so that its first loads find everything connected.
void AdsHandler::Init() {
    if (isInitSuccess) {
        VantoLog::LogW(TAG, "Init called again; the ads are already set up");
        return;
    }
    services::AdNetwork& network = services::Ads();
    sdkName = network.Name();
    rewardId = SDKBundle::GetRewardUnitID();
    interId = SDKBundle::GetInterUnitID();
    bannerId = SDKBundle::GetBannerUnitID();
    rewardedAd = network.CreateRewardedAd(rewardId);
    interAd = network.CreateInterstitialAd(interId);
    bannerAD = network.CreateBannerView(bannerId, services::AdSize{320, 50}, services::AdPosition::Bottom);
    services::Analytics().ListenForImpressionRevenue(*rewardedAd);
    services::Analytics().ListenForImpressionRevenue(*interAd);
    services::Analytics().ListenForImpressionRevenue(*bannerAD);
    SubscribeSdkEvents();
    // The SDK answers in a later frame, so the objects above are ready when it does.
    std::weak_ptr<bool> alive = alive_;
    network.Initialize([this, alive] {
        if (alive.lock()) OnSdkInitComplete();
    });
    OnADInitEvent.Invoke();
    VantoLog::Log(TAG, "【Ads Initialized】");
    // Set last, so a listener of OnADInitEvent that asks for a load is still turned away by
    // StartLoad. The first loads come from OnSdkInitComplete.
    isInitSuccess = true;
}

// The interstitial normally goes out at once, and its request puts 1 s on the other kinds, so the
// rewarded ad follows about a second later. The banner isn't loaded until ShowBanner asks for it.
void AdsHandler::OnSdkInitComplete() {
    VantoLog::Log(TAG, "【Ads SDK initialization complete】");
    LoadInterAD();
    LoadRewardAD();
}

// Dereferences all three ad objects, so it can run only after Init has created them.
void AdsHandler::SubscribeSdkEvents() {
    auto& i = interAd->events;
    i.loaded = [this] { HandleOnAdLoaded(); };
    i.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    i.opening = [this] { HandleOnAdOpened(); };
    i.failedToShow = [this](const std::string& m) { HandleOnAdFailedToShow(m); };
    i.closed = [this] { HandleOnAdClosed(); };
    auto& r = rewardedAd->events;
    r.loaded = [this] { HandleRewardedAdLoaded(); };
    r.failedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
    r.opening = [this] { HandleRewardedAdOpening(); };
    r.failedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
    r.closed = [this] { HandleRewardedAdClosed(); };
    r.userEarnedReward = [this] { HandleUserEarnedReward(); };
    auto& b = bannerAD->events;
    b.loaded = [this] { HandleBannerAdLoaded(); };
    b.failedToLoad = [this](const std::string& m) { HandleBannerAdFailedToLoad(m); };
    b.opening = [this] { HandleBannerAdOpened(); };
    b.closed = [this] { HandleBannerAdClosed(); };
}

void AdsHandler::Update() {
    if (!isInitSuccess) return;
    float dt = engine::Time::DeltaTime();
    for (auto& w : waitRequestList) w.Update(dt);
}

// Loading ---------------------------------------------------------------------------

void AdsHandler::LoadInterAD() { StartLoad(RequestType::Inter); }
void AdsHandler::LoadRewardAD() { StartLoad(RequestType::Reward); }
void AdsHandler::LoadBenner() { StartLoad(RequestType::Banner); }

// At most one load task per kind is waiting at a time; further calls are dropped while loadPending
// is set.
void AdsHandler::StartLoad(RequestType type) {
    std::size_t k = Index(type);
    // Before Init there is nothing to load into.
    if (!isInitSuccess || loadPending[k]) return;
    // Pending from here on, also while the first step runs inside Coroutine.
    loadPending[k] = true;
    // The order must match the values of RequestType, which serve as the index.
    static const char* names[] = {"CoLoadInter", "CoLoadReward", "CoLoadBanner"};
    std::weak_ptr<bool> alive = alive_;
    engine::TaskHandle handle = CoDelegator::Coroutine(
        [this, type, alive] { return alive.lock() ? LoadStep(type) : engine::Wait::Finished(); }, names[k]);
    // If the kind was free to request, the first step has already run IssueRequest, which cleared
    // the flag and the handle. Storing the handle then would leave a finished task in coLoad.
    if (loadPending[k]) coLoad[k] = handle;
}

// Returning NextFrame makes the task ask again in the next frame, so time added to the wait while
// the task is pending delays it too.
engine::Wait AdsHandler::LoadStep(RequestType type) {
    if (!waitRequestList[Index(type)].IsReadyRequest()) return engine::Wait::NextFrame();
    IssueRequest(type);
    return engine::Wait::Finished();
}

void AdsHandler::IssueRequest(RequestType type) {
    std::size_t k = Index(type);
    // Cleared before Load is called, so that from here on a new load of this kind can be started.
    loadPending[k] = false;
    coLoad[k] = {};
    services::AdRequest request;
    switch (type) {
        case RequestType::Inter:
            if (interAd) interAd->Load(request);
            Track("ad_Total_Interstitial_Request");
            break;
        case RequestType::Reward:
            if (rewardedAd) rewardedAd->Load(request);
            Track("ad_Total_Reward_Request");
            break;
        case RequestType::Banner:
            // A new request makes the old banner count as not loaded, so ShowBanner waits for the
            // new one.
            m_isBannerLoad = false;
            if (bannerAD) bannerAD->Load(request);
            break;
    }
    // The second is added to whatever wait is left: a kind with 2 s of back-off remaining now
    // waits 3 s. The requesting kind itself gets no delay here.
    for (auto& w : waitRequestList)
        if (w.CurType != type) w.AddDelayTime();
    static const char* lines[] = {"【RequestInterAD", "【RequestRewardAD】", "【RequestBannerAD"};
    VantoLog::Log(TAG, lines[k]);
}

// Showing ---------------------------------------------------------------------------

bool AdsHandler::IsInterstitialADReady() const { return interAd && interAd->IsLoaded(); }
bool AdsHandler::IsRewardADReady() const { return rewardedAd && rewardedAd->IsLoaded(); }

// With nothing loaded this only starts a load; the ad isn't shown later by itself, unlike a
// banner.
void AdsHandler::ShowInterstitialAD() {
    if (!IsInterstitialADReady()) {
        LoadInterAD();
        return;
    }
    interAd->Show();
}

void AdsHandler::ShowRewardAD() {
    if (!IsRewardADReady()) {
        LoadRewardAD();
        return;
    }
    rewardedAd->Show();
}

// Without a loaded banner the wish is kept in isWaitShowBanner, and HandleBannerAdLoaded calls
// this method again once the load succeeds.
void AdsHandler::ShowBanner() {
    if (!m_isBannerLoad) {
        LoadBenner();
        isWaitShowBanner = true;
        return;
    }
    isWaitShowBanner = false;
    if (bannerAD) bannerAD->Show();
    VantoLog::Log(TAG, "【bannerAD show");
    OnBannerShownEvent.Invoke();
}

// Clearing the wish keeps a banner that is still loading from appearing after it was hidden.
// Clearing the loaded flag makes the next ShowBanner load a fresh one, unless a load finishes in
// between.
void AdsHandler::HideBanner() {
    if (bannerAD) bannerAD->Hide();
    m_isBannerLoad = false;
    isWaitShowBanner = false;
}

// Interstitial events ---------------------------------------------------------------

void AdsHandler::HandleOnAdLoaded() {
    VantoLog::Log(TAG, "【HandleOnAdLoaded event received");
    OnInterLoadSucceedEvent.Invoke();
    Track("ad_Total_Interstitial_Loaded");
    // Success wipes the whole wait, including seconds added by other kinds' requests, and the next
    // failure counts as the first again.
    waitRequestList[Index(RequestType::Inter)].RemoveFailTime();
}

void AdsHandler::HandleOnAdFailedToLoad(const std::string& message) {
    VantoLog::Log(TAG, "【HandleOnAdFailedToLoad event received with message: " + message);
    OnInterLoadFailEvent.Invoke(message);
    Track("ad_Total_Interstitial_LoadFailed:" + message);
    LoadInterAD();
    // The retry is asked for before this time is added. If the kind is free, the retry goes out at
    // once and the added time holds back the one after it; if it is still waiting, the time
    // lengthens that wait.
    waitRequestList[Index(RequestType::Inter)].AddFailTime();
}

void AdsHandler::HandleOnAdOpened() {
    VantoLog::Log(TAG, "【HandleOnAdOpened event received");
    Track("ad_Total_Interstitial_Showed");
    services::Analytics().NewAdEvent(services::AdAction::Show, services::AdType::Interstitial, sdkName,
                                     "ad_Total_Interstitial_Showed");
    OnInterShownEvent.Invoke();
}

void AdsHandler::HandleOnAdFailedToShow(const std::string& message) {
    // The ad manager hears of it (an ad that never opened never closes), and the spent
    // interstitial is replaced, as after a close.
    OnInterFailedToShowEvent.Invoke(message);
    Track("ad_Total_Interstitial_FailedShow:" + message);
    LoadInterAD();
}

// Listeners hear of the close before the replacement is requested. Show() dropped the loaded flag,
// so a new load is needed before the next interstitial.
void AdsHandler::HandleOnAdClosed() {
    VantoLog::Log(TAG, "【HandleAdClosed event received");
    OnInterCloseEvent.Invoke();
    LoadInterAD();
}

// Rewarded events -------------------------------------------------------------------

void AdsHandler::HandleRewardedAdLoaded() {
    VantoLog::Log(TAG, "【HandleRewardedAdLoaded event received");
    OnRVLoadSucceedEvent.Invoke();
    Track("ad_Total_Reward_Loaded");
    waitRequestList[Index(RequestType::Reward)].RemoveFailTime();
}

void AdsHandler::HandleRewardedAdFailedToLoad(const std::string& message) {
    VantoLog::Log(TAG, "【HandleRewardedAdFailedToLoad event received with message: " + message);
    OnRVLoadFailedEvent.Invoke(message);
    Track("ad_Total_Reward_LoadFailed:" + message);
    LoadRewardAD();
    // The step doubles with each failure in a row: the first adds 0 s, the second 1 s, and the
    // fourth, with RequestCount at 3, adds 2 to the power 2, or 4 s.
    waitRequestList[Index(RequestType::Reward)].AddFailTime();
}

void AdsHandler::HandleRewardedAdOpening() {
    VantoLog::Log(TAG, "【HandleRewardedAdOpening event received");
    Track("ad_Total_Reward_Showed");
    services::Analytics().NewAdEvent(services::AdAction::Show, services::AdType::RewardedVideo, sdkName,
                                     "ad_Total_Reward_Showed");
    OnRVShownEvent.Invoke();
}

void AdsHandler::HandleRewardedAdFailedToShow(const std::string& message) {
    VantoLog::Log(TAG, "【HandleRewardedAdFailedToShow event received with message: " + message);
    // The ad manager runs the caller's failure callback inside this call, before the replacement
    // load is requested.
    OnRVFailedToShowEvent.Invoke(message);
    Track("ad_Total_Reward_FailedShow:" + message);
    LoadRewardAD();
}

void AdsHandler::HandleRewardedAdClosed() {
    VantoLog::Log(TAG, "【HandleRewardedAdClosed event received");
    OnRVCloseEvent.Invoke();
    LoadRewardAD();
}

// Starts no load: the ad is still open, and HandleRewardedAdClosed requests the next one. This
// event counts rewards over all placements, while the ad manager reports them by placement.
void AdsHandler::HandleUserEarnedReward() {
    VantoLog::Log(TAG, "【HandleUserEarnedReward event received");
    OnRVRewardUserEvent.Invoke();
    Track("ad_Total_Reward_Done");
}

// Banner events ---------------------------------------------------------------------

void AdsHandler::HandleBannerAdLoaded() {
    VantoLog::Log(TAG, "【HandleBannerAdLoaded event received");
    // Must be set before ShowBanner is called, which would otherwise see no loaded banner and
    // request another load.
    m_isBannerLoad = true;
    if (isWaitShowBanner) ShowBanner();
    OnBannerLoadSucceedEvent.Invoke();
    Track("ad_Total_Banner_Loaded");
    waitRequestList[Index(RequestType::Banner)].RemoveFailTime();
}

// isWaitShowBanner is left alone, so a banner the game is waiting for still appears when a later
// retry succeeds.
void AdsHandler::HandleBannerAdFailedToLoad(const std::string& message) {
    VantoLog::Log(TAG, "【HandleFailedToReceiveAd event received with message: " + message);
    OnBannerLoadFailEvent.Invoke(message);
    Track("ad_Total_Banner_LoadFailed:" + message);
    LoadBenner();
    waitRequestList[Index(RequestType::Banner)].AddFailTime();
}

// For a banner, opening means that the player tapped it, so it is relayed as a click and not as a
// showing; OnBannerShownEvent comes from ShowBanner.
void AdsHandler::HandleBannerAdOpened() {
    VantoLog::Log(TAG, "【HandleBannerAdOpened event received");
    OnBannerClickEvent.Invoke();
}

void AdsHandler::HandleBannerAdClosed() {
    VantoLog::Log(TAG, "【HandleAdClosed event received");
    OnBannerCloseEvent.Invoke();
    m_isBannerLoad = false;
    // The replacement is only loaded here. ShowBanner cleared isWaitShowBanner when it showed the
    // last banner, so the new one waits for another ShowBanner call.
    LoadBenner();
}

}  // namespace VantoGames
