#pragma once
// The bundle's façade for the game: the settings getters and the three custom-event
// channels (the analytics service's named events, the social network's app events, and
// a spare channel that accepts and discards).
#include <optional>
#include <string>

#include "sdk/EventValue.h"
#include "sdk/SDKBundleSettings.h"

class SDKBundle {
public:
    inline static const std::string Version = "1.0.7";
    static constexpr int maxEventCount = 4;  // the most values a custom event should carry

    enum class AnalyticsProvider { Own = 0, AnalyticsService = 1 };

    // The settings record, loaded on first use; nothing when there is none.
    static const VantoGames::SDKBundleSettings* SDKSettings();

    // Without a settings record these answer the record's defaults.
    static float GetInterIntervalTime();
    static bool IsEnableAds();
    static std::string GetRewardUnitID();
    static std::string GetInterUnitID();
    static std::string GetBannerUnitID();

    static void TrackCustomEvent(const std::string& eventName,
                                 const std::optional<services::EventProperties>& eventProperties = std::nullopt);
    static void TrackCustomEvent(const std::string& eventName, const services::EventValues& _objs);
    static void TrackSocialCustomEvent(const std::string& eventName,
                                       const std::optional<services::EventProperties>& eventProperties = std::nullopt);
    static void TrackSpareCustomEvent(const std::string& eventName,
                                      const std::optional<services::EventProperties>& eventProperties = std::nullopt);

    static void GameLevelEvent(int worldID, int level);
    static void GameProductionEvent(int worldID, int index);
    static void OnGameStarted(const std::string& level);
    static void GameSuccess(const std::string& level, int score);
    static void GameFailed(const std::string& level, int score);

    // Tests: use this record instead of the resource, or forget the cached one.
    static void SetSettingsForTests(const VantoGames::SDKBundleSettings& settings);
    static void ResetForTests();

private:
    static inline std::optional<VantoGames::SDKBundleSettings> settings_;
};
