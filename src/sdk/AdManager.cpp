/*
 * Decides when ads may be shown, pays out rewards and keeps the watched-ad counts, while
 * AdsHandler does the loading and showing. A show request passes the readiness checks here and
 * goes to the handler, and the outcome comes back through the hooks that Init registers. A
 * rewarded ad's name and callbacks are held from the request until the reward, the failure or the
 * early close clears them. Update drives the interval between interstitials, which stands still
 * until Init has run.
 */
#include "sdk/AdManager.h"

#include <memory>

#include <fmt/format.h>

#include "core/CoDelegator.h"
#include "core/LocalSave.h"
#include "core/SaveLimits.h"
#include "engine/time/Time.h"
#include "sdk/AdsHandler.h"
#include "sdk/PlatformServices.h"
#include "sdk/RewardedAdStep.h"
#include "sdk/SDKBundle.h"
#include "sdk/VantoLog.h"

namespace VantoGames {
namespace {

void Track(const std::string& name) { services::Analytics().NewDesignEvent(name); }

}  // namespace

void AdManager::Init() {
    if (initialized_) {
        VantoLog::LogW(TAG, "Init called again; the ad manager is already running");
        return;
    }
    initialized_ = true;
    // Read without the setters: a restart must not report the counts again.
    m_rewardAdCount = LocalSave::GetSchemaInt(REWARD_AD_COUNT);
    m_interstitialAdCount = LocalSave::GetSchemaInt(INTERSTITIAL_AD_COUNT);
    // The first interstitial is allowed as soon as the first frame has run.
    curInterTime = SDKBundle::GetInterIntervalTime();

    // The handler's hooks and our tasks may outlast this component at the end of the
    // process; they check that it is still there.
    std::weak_ptr<bool> alive = alive_;
    AdsHandler& handler = AdsHandler::Instance();
    handler.OnInterCloseEvent.Add([this, alive] {
        if (alive.lock()) OnInterClose();
    });
    handler.OnInterFailedToShowEvent.Add([this, alive](const std::string& m) {
        if (alive.lock()) OnInterFailedToShow(m);
    });
    handler.OnRVCloseEvent.Add([this, alive] {
        if (alive.lock()) OnRVClose();
    });
    handler.OnRVRewardUserEvent.Add([this, alive] {
        if (alive.lock()) OnRVRewardUser();
    });
    handler.OnRVFailedToShowEvent.Add([this, alive](const std::string& m) {
        if (alive.lock()) OnRVFailedToShow(m);
    });
    // Started last, so the hooks above are in place before the handler can relay anything.
    handler.Init();
}

void AdManager::SetRewardAdCount(int value) {
    m_rewardAdCount = value;
    LocalSave::SetInt(REWARD_AD_COUNT, value);
    LogAdCount("Reward", value);
}

void AdManager::SetInterstitialAdCount(int value) {
    m_interstitialAdCount = value;
    LocalSave::SetInt(INTERSTITIAL_AD_COUNT, value);
    LogAdCount("Interstitial", value);
}

// Only exact hits on 1, 5 and 10 are reported: a count going from 4 to 5 sends
// "ad_Reward_Count_5", while 6 sends nothing. Both setters come through here, so setting one of
// these values a second time reports it again.
void AdManager::LogAdCount(const std::string& name, int count) {
    if (count != 1 && count != 5 && count != 10) return;
    std::string eventName = fmt::format("ad_{0}_Count_{1}", name, count);
    SDKBundle::TrackCustomEvent(eventName);
    SDKBundle::TrackSocialCustomEvent(eventName);
    SDKBundle::TrackSpareCustomEvent(eventName);
}

// Exists() is asked first, so the answer before the handler is there is simply false.
bool AdManager::IsRewardADReady() const { return AdsHandler::Exists() && AdsHandler::Instance().IsRewardADReady(); }

bool AdManager::IsInterstitialADReady() const {
    return AdsHandler::Exists() && AdsHandler::Instance().IsInterstitialADReady();
}

bool AdManager::IsBannerADReady() const { return AdsHandler::Exists() && AdsHandler::Instance().IsBannerLoad(); }
void AdManager::ShowBannerAD() {
    if (initialized_) AdsHandler::Instance().ShowBanner();
}
void AdManager::HideBannerAD() {
    if (initialized_) AdsHandler::Instance().HideBanner();
}

// Two gates apply in turn: the interval, then a loaded ad. A call stopped by the interval is only
// logged and doesn't count as a "not loaded" report.
void AdManager::ShowInterstitialAD() {
    if (!isReadyInterTime) {
        VantoLog::Log(TAG, "ShowInterstitialAD: the interval since the last ad has not passed yet");
        return;
    }
    if (IsInterstitialADReady()) {
        AdsHandler::Instance().ShowInterstitialAD();
        SetInterstitialAdCount(m_interstitialAdCount + 1);
        // The gate shuts at the request, so a second call in the same frame is refused.
        // OnInterClose sets the timer back again, which makes the interval run from the close and
        // not from the opening.
        isReadyInterTime = false;
        curInterTime = 0;
        m_isPlayingAD = true;
    } else if (interLogEvent.IsReadyLogEvent()) {
        interLogEvent.AddDelayTime();
        Track("ad_Total_Interstitial_Not_Load");
    }
}

// Without a loaded ad neither callback is stored or called, so callers should ask
// IsRewardADReady() first.
void AdManager::ShowRewardAD(const std::string& _adName, CallBack doneCallBack, CallBack failedCallBack) {
    Track("ad_" + _adName + "_Reward_BtnClick");
    if (IsRewardADReady()) {
        // The name and callbacks are stored before the handler is asked to show, because the
        // outcome handlers read them from these members.
        m_adName = _adName;
        rewardDoneCallBack = std::move(doneCallBack);
        rewardFailedCallBack = std::move(failedCallBack);
        Track("ad_" + _adName + "_Reward_Showed");
        AdsHandler::Instance().ShowRewardAD();
        m_isPlayingAD = true;
    } else if (rewardLogEvent.IsReadyLogEvent()) {
        rewardLogEvent.AddDelayTime();
        Track("ad_Total_Reward_Not_Load");
        Track("ad_" + _adName + "_Reward_Not_Load");
    }
}

void AdManager::OnRVRewardUser() {
    SetRewardAdCount(m_rewardAdCount + 1);
    Track("ad_" + m_adName + "_Reward_Done");
    m_adName.clear();
    // The payment is taken now, so that a second reward report cannot pay twice.
    auto done = std::make_shared<CallBack>(std::move(rewardDoneCallBack));
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; OnRVClose
    // takes an empty one to mean that nothing is owed.
    rewardDoneCallBack = nullptr;
    std::weak_ptr<bool> alive = alive_;
    CoDelegator::Coroutine(engine::Sequence({
                               [] { return engine::Wait::Seconds(REWARD_DELAY_SECONDS); },
                               [this, done, alive] {
                                   if (!alive.lock()) return engine::Wait::Finished();
                                   if (*done) (*done)();
                                   // Earning a reward restarts the interval, so an interstitial
                                   // doesn't follow straight after a rewarded ad.
                                   isReadyInterTime = false;
                                   curInterTime = 0;
                                   return engine::Wait::Finished();
                               },
                           }),
                           "AdManager.RewardDelay");
}

void AdManager::OnRVFailedToShow(const std::string&) {
    Track("ad_" + m_adName + "_Reward_FailedShow");
    // The callback is moved to a local and run last, after the members are cleared. It may
    // therefore call ShowRewardAD again without this method wiping the new request.
    CallBack failed = std::move(rewardFailedCallBack);
    rewardFailedCallBack = nullptr;
    rewardDoneCallBack = nullptr;
    m_adName.clear();
    // An ad that never opened never closes.
    m_isPlayingAD = false;
    if (failed) failed();
}

void AdManager::OnRVClose() {
    m_isPlayingAD = false;
    // The network reports the reward before the close, so a reward still owed here means
    // the player closed the ad early: say so, rather than let the button seem to do nothing.
    if (!rewardDoneCallBack) return;
    // An early close drops both callbacks uncalled; the tip is the player's only answer.
    rewardDoneCallBack = nullptr;
    rewardFailedCallBack = nullptr;
    m_adName.clear();
    ShowTip(AD_CLOSED_EARLY_TIP);
}

void AdManager::OnInterClose() {
    curInterTime = 0;
    m_isPlayingAD = false;
    isReadyInterTime = false;
}

void AdManager::OnInterFailedToShow(const std::string&) { m_isPlayingAD = false; }

// The report timers run even before Init. The interval timer stops once the gate is open: with an
// interval of 30 s, 29.99 plus a frame of 0.02 gives 30.01, which opens the gate and resets the
// timer to 0.
void AdManager::Update() {
    float dt = engine::Time::DeltaTime();
    interLogEvent.Update(dt);
    rewardLogEvent.Update(dt);
    if (!initialized_ || isReadyInterTime) return;
    curInterTime += dt;
    if (curInterTime >= SDKBundle::GetInterIntervalTime()) {
        isReadyInterTime = true;
        curInterTime = 0;
    }
}

}  // namespace VantoGames
