/*
 * Sends app events to the social SDK, or holds them in two lists while it is not initialised. Init
 * starts the SDK, whose completion callback activates the app and then sends what was held. Events
 * pass through LogSocialEvent, which asks the SDK itself, not isInit, whether it can send.
 */
#include "sdk/SocialMgr.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "sdk/PlatformServices.h"
#include "sdk/VantoLog.h"
#include "sdk/VantoSDKBundleBehaviour.h"

namespace VantoGames {

void SocialMgr::Init() {
    if (!services::Social().IsInitialized())
        StartSdk();
    else
        services::Social().ActivateApp();
}

void SocialMgr::StartSdk() {
    services::Social().Init(
        LOCALE, [](bool isGameShown) { SocialMgr::Instance().OnHideGame(isGameShown); },
        [] { SocialMgr::Instance().InitCallback(); });
}

void SocialMgr::InitCallback() {
    isInit = true;
    services::SocialSdk& sdk = services::Social();
    // Completion alone does not mean success, so the SDK is asked again. Returning here leaves the
    // stored events untouched for a later start.
    if (!sdk.IsInitialized()) {
        engine::Log::Error("Failed to Initialize the Social SDK");
        return;
    }
    sdk.ActivateApp();
    TrackStoredEvent();
    VantoLog::Log(VantoSDKBundleBehaviour::TAG, "Social SDK initialized");
}

// A time scale of 0 also halts whatever counts scaled frame time. Coming back sets 1, whatever the
// scale was before.
void SocialMgr::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.f : 0.f); }

void SocialMgr::LogSocialEvent(const std::string& eventName, const std::optional<std::string>& param,
                               const std::optional<services::EventValue>& obj) {
    std::optional<services::EventProperties> parameters;
    // Both halves are needed: a name without a value, or the reverse, goes out as a plain event.
    if (param && obj) parameters = services::EventProperties{{*param, *obj}};
    LogSocialEvent(eventName, parameters);
}

void SocialMgr::LogSocialEvent(const std::string& eventName, const std::optional<services::EventProperties>& dic) {
    services::SocialSdk& sdk = services::Social();
    if (!sdk.IsInitialized()) {
        if (dic)
            storedComplexEvent.emplace_back(eventName, *dic);
        else
            storedEvent.push_back(eventName);
        return;
    }
    sdk.LogAppEvent(eventName, std::nullopt, dic);
}

void SocialMgr::TrackEvent(const std::string& eventName, const std::optional<services::EventProperties>& eventParam) {
    LogSocialEvent(eventName, eventParam);
}

void SocialMgr::TrackStoredEvent() {
    // Take the lists first: sending may store again if the SDK went away meanwhile.
    auto plain = std::move(storedEvent);
    // A moved-from vector has no guaranteed content, so it is emptied before sending can add to
    // it.
    storedEvent.clear();
    for (const auto& name : plain) TrackEvent(name, std::nullopt);
    auto complex = std::move(storedComplexEvent);
    storedComplexEvent.clear();
    for (const auto& [name, parameters] : complex) TrackEvent(name, parameters);
}

}  // namespace VantoGames
