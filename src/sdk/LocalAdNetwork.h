#pragma once
// The local test ad network: stands in for a real network on machines without one.
// Loads answer after the configured latency and fill with the configured chance (drawn
// from the game's random generator, so seeded runs repeat); a shown ad is handed to the
// ad presenter, which reports opening, reward and closing. Switched off, every load
// fails, so the game's "ad not ready" path can be seen.
#include <memory>

#include "sdk/AdNetwork.h"
#include "sdk/AdPresenter.h"
#include "sdk/LocalAdConfig.h"

namespace services {

class LocalAdNetwork : public AdNetwork {
public:
    static constexpr const char* NAME = "LocalTestAds";

    explicit LocalAdNetwork(LocalAdConfig config);
    const LocalAdConfig& Config() const;

    std::string Name() const override { return NAME; }
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<FullScreenAd> CreateRewardedAd(const std::string& unitId) override;
    std::unique_ptr<FullScreenAd> CreateInterstitialAd(const std::string& unitId) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
