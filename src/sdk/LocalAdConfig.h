#pragma once
// Settings of the local test ad network: how often a load fills, how long loads take,
// what a failed load says and how long an ad runs. They come from the bundle's settings
// record and can be overridden on the command line with
//   --ads off            (nothing ever loads)
//   --ads fill=0.8,latency=2,fail-message=No fill,rewarded-duration=15,interstitial-duration=5
#include <string>

namespace services {

struct LocalAdConfig {
    bool enabled = true;
    double fill = 0.9;                   // chance that a load succeeds, 0 to 1
    double latencySeconds = 2;           // real seconds from a load to its answer
    std::string failMessage = "No fill";
    double rewardedSeconds = 15;         // real seconds a rewarded ad runs
    double interstitialSeconds = 5;
};

// The message of every failed load while the network is switched off.
inline const std::string ADS_OFF_MESSAGE = "Ads are switched off";

// Applies an override text; on a mistake nothing is changed and error says what is wrong.
bool ApplyLocalAdOverrides(const std::string& text, LocalAdConfig& config, std::string& error);

}  // namespace services
