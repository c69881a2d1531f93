#include "sdk/LocalServices.h"

#include <memory>

#include "sdk/LocalAdNetwork.h"
#include "sdk/LocalAnalyticsService.h"
#include "sdk/LocalSocialSdk.h"
#include "sdk/PlatformServices.h"
#include "sdk/SDKBundle.h"

namespace services {

bool InstallLocalServices(const LocalServicesOptions& options, std::string& error) {
    const auto* settings = SDKBundle::SDKSettings();
    // A copy, so the overrides do not alter the cached settings record.
    LocalAdConfig ads = settings ? settings->localAds : LocalAdConfig{};
    if (!options.adsOverride.empty() && !ApplyLocalAdOverrides(options.adsOverride, ads, error)) return false;
    Install(std::make_unique<LocalAdNetwork>(ads));
    Install(std::make_unique<LocalAnalyticsService>(options.saveDir / LocalAnalyticsService::FILE_NAME));
    Install(std::make_unique<LocalSocialSdk>(options.saveDir / LocalSocialSdk::FILE_NAME));
    return true;
}

}  // namespace services
