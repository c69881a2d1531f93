/*
 * Gives the game static access to one cached settings record and passes its events on to
 * AnalyticsManager. The getters read through SettingsOrDefaults, so whichever is called first also
 * loads the record. The level and production helpers build an event name from two numbers, while
 * start, success and failure go to the manager's own game calls.
 */
#include "sdk/SDKBundle.h"

#include <fmt/format.h>

#include "sdk/AnalyticsManager.h"
#include "sdk/VantoLog.h"

using VantoGames::AnalyticsManager;

const VantoGames::SDKBundleSettings* SDKBundle::SDKSettings() {
    // Only a successful load is cached. While there is no readable record, each call tries again,
    // and a record that fails to parse is logged each time.
    if (!settings_) settings_ = VantoGames::SDKBundleSettings::Load();
    // The pointer leads into the static cache: it must not be used after ResetForTests, and
    // SetSettingsForTests changes the values behind it.
    return settings_ ? &*settings_ : nullptr;
}

namespace {
const VantoGames::SDKBundleSettings& SettingsOrDefaults() {
    // Static, so that the returned reference stays valid after the call.
    static const VantoGames::SDKBundleSettings defaults;
    const auto* s = SDKBundle::SDKSettings();
    return s ? *s : defaults;
}
}  // namespace

float SDKBundle::GetInterIntervalTime() { return SettingsOrDefaults().interstitialIntervalTime; }
bool SDKBundle::IsEnableAds() { return SettingsOrDefaults().enableAds; }
std::string SDKBundle::GetRewardUnitID() { return SettingsOrDefaults().androidRewardAdUnitID; }
std::string SDKBundle::GetInterUnitID() { return SettingsOrDefaults().androidInterstitialAdUnitID; }
std::string SDKBundle::GetBannerUnitID() { return SettingsOrDefaults().androidBannerAdUnitID; }

void SDKBundle::TrackCustomEvent(const std::string& eventName,
                                 const std::optional<services::EventProperties>& eventProperties) {
    AnalyticsManager::TrackCustomEvent(eventName, eventProperties);
}

void SDKBundle::TrackCustomEvent(const std::string& eventName, const services::EventValues& _objs) {
    // Going over the limit only logs: with 5 values the error is written and all 5 are still
    // passed on.
    if (static_cast<int>(_objs.size()) > maxEventCount)
        VantoGames::VantoLog::LogE("Event Error",
                                   fmt::format("More than  {0} events count, please use other methods!", maxEventCount));
    AnalyticsManager::TrackCustomEvent(eventName, _objs);
}

void SDKBundle::TrackSocialCustomEvent(const std::string& eventName,
                                       const std::optional<services::EventProperties>& eventProperties) {
    AnalyticsManager::TrackSocialCustomEvent(eventName, eventProperties);
}

void SDKBundle::TrackSpareCustomEvent(const std::string& eventName,
                                      const std::optional<services::EventProperties>& eventProperties) {
    AnalyticsManager::TrackSpareCustomEvent(eventName, eventProperties);
}

void SDKBundle::GameLevelEvent(int worldID, int level) {
    // World 2 and level 15 give "level_2_15". The typed empty EventValues selects the overload for
    // values rather than the one for optional properties.
    AnalyticsManager::TrackCustomEvent(fmt::format("level_{0}_{1}", worldID, level), services::EventValues{});
}

void SDKBundle::GameProductionEvent(int worldID, int index) {
    AnalyticsManager::TrackCustomEvent(fmt::format("production_{0}_{1}", worldID, index), services::EventValues{});
}

void SDKBundle::OnGameStarted(const std::string& level) { AnalyticsManager::TrackGameStarted(level); }
void SDKBundle::GameSuccess(const std::string& level, int score) {
    AnalyticsManager::TrackGameFinished(true, level, score);
}
void SDKBundle::GameFailed(const std::string& level, int score) {
    AnalyticsManager::TrackGameFinished(false, level, score);
}

void SDKBundle::SetSettingsForTests(const VantoGames::SDKBundleSettings& settings) { settings_ = settings; }
void SDKBundle::ResetForTests() { settings_.reset(); }
