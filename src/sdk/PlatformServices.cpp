#include "sdk/PlatformServices.h"

#include "core/DesignEvents.h"

#include "sdk/LocalAdNetwork.h"
#include "sdk/LocalAdvertisingId.h"
#include "sdk/LocalAnalyticsService.h"
#include "sdk/LocalSocialSdk.h"

namespace services {
namespace {

struct Registry {
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<AdvertisingIdSource> advertisingId;
    std::unique_ptr<AdPresenter> presenter;
};

// Never destroyed: ad objects and pending callbacks may still reach it while the
// process ends.
Registry& TheRegistry() {
    static Registry* registry = new Registry();
    return *registry;
}

// T is the interface the slot holds, Local the default-constructible class that fills it.
template <class T, class Local>
T& Get(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<Local>();
    return *slot;
}

}  // namespace

AdNetwork& Ads() {
    auto& slot = TheRegistry().ads;
    // Built here because Get cannot pass a constructor argument. The config holds the plain
    // defaults, not the values of the settings record.
    if (!slot) slot = std::make_unique<LocalAdNetwork>(LocalAdConfig{});
    return *slot;
}
AnalyticsService& Analytics() { return Get<AnalyticsService, LocalAnalyticsService>(TheRegistry().analytics); }
SocialSdk& Social() { return Get<SocialSdk, LocalSocialSdk>(TheRegistry().social); }
AdvertisingIdSource& AdvertisingId() { return Get<AdvertisingIdSource, LocalAdvertisingId>(TheRegistry().advertisingId); }
AdPresenter& Presenter() { return Get<AdPresenter, HeadlessAdPresenter>(TheRegistry().presenter); }

void Install(std::unique_ptr<AdNetwork> network) { TheRegistry().ads = std::move(network); }
// The sink set here looks the service up at each event instead of capturing it, so it stays valid
// after a later install or a reset.
void Install(std::unique_ptr<AnalyticsService> analytics) {
    TheRegistry().analytics = std::move(analytics);
    // The game's progression events ("FloorUnlock:0002") go to whichever service is in.
    DesignEvents::SetSink([](const std::string& name) { Analytics().NewDesignEvent(name); });
}
void Install(std::unique_ptr<SocialSdk> social) { TheRegistry().social = std::move(social); }
void Install(std::unique_ptr<AdvertisingIdSource> advertisingId) {
    TheRegistry().advertisingId = std::move(advertisingId);
}
void Install(std::unique_ptr<AdPresenter> presenter) { TheRegistry().presenter = std::move(presenter); }

void ResetToDefaults() {
    Registry& r = TheRegistry();
    r.ads.reset();
    r.analytics.reset();
    r.social.reset();
    r.advertisingId.reset();
    r.presenter.reset();
}

}  // namespace services
