#pragma once
// The outside services the game talks to, one of each kind. The program installs the
// implementations at start (the local stand-ins on the desktop); until then, and after
// ResetToDefaults, each kind is served by its local stand-in writing no files.
#include <memory>

#include "sdk/AdNetwork.h"
#include "sdk/AdPresenter.h"
#include "sdk/AdvertisingIdSource.h"
#include "sdk/AnalyticsService.h"
#include "sdk/SocialSdk.h"

namespace services {

AdNetwork& Ads();
AnalyticsService& Analytics();
SocialSdk& Social();
AdvertisingIdSource& AdvertisingId();
// Where the local test network shows its ads (the window installs its overlay here).
AdPresenter& Presenter();

void Install(std::unique_ptr<AdNetwork> network);
void Install(std::unique_ptr<AnalyticsService> analytics);
void Install(std::unique_ptr<SocialSdk> social);
void Install(std::unique_ptr<AdvertisingIdSource> advertisingId);
void Install(std::unique_ptr<AdPresenter> presenter);

void ResetToDefaults();

}  // namespace services
