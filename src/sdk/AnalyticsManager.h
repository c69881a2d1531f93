#pragma once
// Turns the bundle's custom events into analytics named events and social app events.
// A dictionary event sends one named event per entry ("e:key:value"); a list event sends
// one named event with the values joined by colons ("minutes:7").
#include <optional>
#include <string>

#include "sdk/EventValue.h"
#include "sdk/SDKBundleSettings.h"

namespace VantoGames {

class AnalyticsManager {
public:
    inline static const std::string TAG = "VantoGamesAnalytics";

    // Both arguments are accepted for the services' sake and not used here.
    static void Initialize(const SDKBundleSettings* settings, bool consent);
    static void InstantiateAnalyticsService();
    static void OnApplicationResume();

    static void TrackGameStarted(const std::string& level);
    static void TrackGameFinished(bool levelComplete, const std::string& level, int score);
    static void TrackCustomEvent(const std::string& eventName,
                                 const std::optional<services::EventProperties>& eventValue);
    static void TrackCustomEvent(const std::string& eventName, const services::EventValues& eventValue);
    static void TrackSocialCustomEvent(const std::string& eventName,
                                       const std::optional<services::EventProperties>& eventProperties);
    static void TrackSpareCustomEvent(const std::string& eventName,
                                      const std::optional<services::EventProperties>& eventProperties);
};

}  // namespace VantoGames
