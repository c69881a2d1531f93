/*
 * Static entry points that turn game moments into calls on the analytics service and SocialMgr,
 * with no state kept here. Initialize brings up the analytics service first and SocialMgr after
 * it; a later resume either activates the social service or starts its SDK. Level changes go out
 * as progression events, while custom events are flattened into colon-joined names before they are
 * sent and logged.
 */
#include "sdk/AnalyticsManager.h"

#include "sdk/PlatformServices.h"
#include "sdk/SocialMgr.h"
#include "sdk/VantoLog.h"
#include "sdk/VantoSDKBundleBehaviour.h"

namespace VantoGames {
namespace {
void LogSending(const std::string& name) {
    VantoLog::Log(AnalyticsManager::TAG, "Sending event " + name + " to " + services::Analytics().Name());
}
}  // namespace

void AnalyticsManager::Initialize(const SDKBundleSettings*, bool) {
    InstantiateAnalyticsService();
    SocialMgr::Instance().Init();
    VantoLog::Log(VantoSDKBundleBehaviour::TAG, "Initializing AnalyticsManager");
}

void AnalyticsManager::InstantiateAnalyticsService() {
    services::AnalyticsService& analytics = services::Analytics();
    analytics.Initialize();
    VantoLog::Log(VantoSDKBundleBehaviour::TAG, "Initializing analytics service " + analytics.Name());
}

void AnalyticsManager::OnApplicationResume() {
    SocialMgr& social = SocialMgr::Instance();
    // A resume that arrives while isInit is false does nothing.
    if (!social.isInit) return;
    if (services::Social().IsInitialized())
        services::Social().ActivateApp();
    else
        social.StartSdk();
}

void AnalyticsManager::TrackGameStarted(const std::string& level) {
    // A start has no score yet, so the optional stays empty; TrackGameFinished passes one for
    // failed levels too.
    services::Analytics().NewProgressionEvent(services::ProgressionStatus::Start, level, std::nullopt);
}

void AnalyticsManager::TrackGameFinished(bool levelComplete, const std::string& level, int score) {
    services::Analytics().NewProgressionEvent(
        levelComplete ? services::ProgressionStatus::Complete : services::ProgressionStatus::Fail, level, score);
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName,
                                        const std::optional<services::EventProperties>& eventValue) {
    services::AnalyticsService& analytics = services::Analytics();
    std::string logged = eventName;
    if (!eventValue) {
        analytics.NewDesignEvent(eventName);
    } else {
        // Sends one event per entry, in the order given: "shop" with item "hat" and price 3 gives
        // "shop:item:hat" and then "shop:price:3".
        for (const auto& [key, value] : *eventValue) {
            logged = eventName + ":" + key + ":" + value.Text();
            analytics.NewDesignEvent(logged);
        }
    }
    LogSending(logged);
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const services::EventValues& eventValue) {
    std::string name = eventName;
    // Here the values share a single name: "minutes" with {7, true} becomes "minutes:7:True", and
    // an empty list leaves the bare event name.
    for (const auto& value : eventValue) {
        name += ':';
        name += value.Text();
    }
    services::Analytics().NewDesignEvent(name);
    LogSending(name);
}

void AnalyticsManager::TrackSocialCustomEvent(const std::string& eventName,
                                              const std::optional<services::EventProperties>& eventProperties) {
    SocialMgr::Instance().LogSocialEvent(eventName, eventProperties);
}

void AnalyticsManager::TrackSpareCustomEvent(const std::string&, const std::optional<services::EventProperties>&) {}

}  // namespace VantoGames
