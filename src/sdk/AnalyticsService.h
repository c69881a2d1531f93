#pragma once
// What the game needs from an analytics service: named events whose parts are joined by
// colons, progression events, ad events and a revenue listener for ad objects. The
// service takes its keys from its own configuration, never from game code.
#include <optional>
#include <string>

#include "sdk/AdNetwork.h"

namespace services {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Show };
enum class AdType { Interstitial, RewardedVideo };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual std::string Name() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& level,
                                     std::optional<int> score) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& network,
                            const std::string& placement) = 0;
    // Reports the paid impressions of this ad object from now on.
    virtual void ListenForImpressionRevenue(AdObject& ad) = 0;
};

}  // namespace services
