#pragma once
// The social network's app events. Until the social SDK is up, events are kept (plain
// ones and those with parameters in separate lists) and sent in that order once it is.
// A failed start leaves them kept; the next return from the background tries again.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "sdk/EventValue.h"

namespace VantoGames {

class SocialMgr : public Singleton<SocialMgr> {
public:
    inline static const std::string LOCALE = "en_US";

    bool isInit = false;  // the SDK's start has completed, successfully or not
    std::vector<std::string> storedEvent;
    std::vector<std::pair<std::string, services::EventProperties>> storedComplexEvent;

    void Init();
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void LogSocialEvent(const std::string& eventName, const std::optional<std::string>& param,
                        const std::optional<services::EventValue>& obj);
    void LogSocialEvent(const std::string& eventName, const std::optional<services::EventProperties>& dic);
    void TrackEvent(const std::string& eventName, const std::optional<services::EventProperties>& eventParam);
    void TrackStoredEvent();

    // Asks the social SDK to start, exactly as Init does when it is not up yet.
    void StartSdk();

private:
    friend class Singleton<SocialMgr>;
    SocialMgr() = default;
};

}  // namespace VantoGames
