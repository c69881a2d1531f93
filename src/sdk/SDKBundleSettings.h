#pragma once
// The bundle's settings record, the resource "SDKBundle/Settings" (a JSON object).
// Fields marked "not read" carry what the outside services are configured with; the
// running game never reads them. Secret keys do not belong in this shipped file: the
// analytics SDK takes them from its own configuration.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/LocalAdConfig.h"

namespace VantoGames {

struct SDKBundleSettings {
    inline static const std::string RESOURCE = "SDKBundle/Settings";

    bool enableFPS = false;
    std::string analyticsAndroidGameKey;    // not read
    std::string analyticsAndroidSecretKey;  // not read
    std::string analyticsIosGameKey;        // not read
    std::string analyticsIosSecretKey;      // not read
    std::string socialAppId;                // not read
    bool enableAds = false;
    float interstitialIntervalTime = 60;
    std::string androidAdsAppID;  // not read
    std::string androidRewardAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string androidBannerAdUnitID;
    std::string iOSAdsAppID;              // not read
    std::string iOSRewardAdUnitID;        // not read
    std::string iOSInterstitialAdUnitID;  // not read
    std::string iOSBannerAdUnitID;        // not read
    std::string EditorIdfa;               // not read
    // The local test ad network's behaviour (object "localAds").
    services::LocalAdConfig localAds;

    // Reads the record from JSON text. Text that is not a JSON object gives nothing and
    // the reason in error. A field of the wrong type keeps its default and adds a line to
    // warnings; unknown fields are ignored.
    static std::optional<SDKBundleSettings> Parse(std::string_view json, std::string& error,
                                                  std::vector<std::string>& warnings);
    // Loads the resource; says what is wrong through the engine log.
    static std::optional<SDKBundleSettings> Load();
};

}  // namespace VantoGames
