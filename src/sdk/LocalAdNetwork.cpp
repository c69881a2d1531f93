/*
 * Simulates ad loads and shows with timed tasks. A load waits out the latency, then draws its
 * outcome and raises loaded or failedToLoad. Showing a full-screen ad uses it up and hands it to
 * the presenter, whose callbacks are passed on as the ad's own events; a banner is shown and
 * hidden through the presenter directly. Each ad, and the network itself, owns an alive_ token
 * that delayed callbacks watch weakly, so they do nothing once their owner is gone.
 */
#include "sdk/LocalAdNetwork.h"

#include "core/LookRandom.h"
#include "engine/time/Tasks.h"
#include "sdk/PlatformServices.h"

namespace services {

// Owned jointly by the network and its ads, so an ad can still read the settings after the network
// is destroyed.
struct LocalAdNetwork::Shared {
    LocalAdConfig config;
};

namespace {

// Every event reaches the game in a later frame; an ad object that is gone by then
// hears nothing.
void Later(const std::shared_ptr<bool>& alive, double realSeconds, std::function<void()> what) {
    // The task must not hold a strong reference, or the token would outlive its owner and the
    // check below would always pass.
    std::weak_ptr<bool> weak = alive;
    engine::Tasks().Start(engine::Sequence({
                              [realSeconds] {
                                  // A latency of 0 still answers in the next frame, so Load
                                  // returns before its event arrives.
                                  return realSeconds > 0 ? engine::Wait::RealSeconds(realSeconds)
                                                         : engine::Wait::NextFrame();
                              },
                              [weak, what = std::move(what)] {
                                  if (weak.lock() && what) what();
                                  return engine::Wait::Finished();
                              },
                          }),
                          "LocalTestAds");
}

// Decides a load's outcome when it is answered.
bool Fills(const LocalAdConfig& config) { return config.enabled && LookRandom::Unit() < config.fill; }
// The result refers to the settings or to the constant, so it is valid only as long as config is.
const std::string& FailText(const LocalAdConfig& config) {
    return config.enabled ? config.failMessage : ADS_OFF_MESSAGE;
}

// A successful load is good for one show; after that Show reports failedToShow until another load
// succeeds.
class LocalFullScreenAd : public FullScreenAd {
public:
    LocalFullScreenAd(std::shared_ptr<LocalAdNetwork::Shared> shared, AdFormat format, std::string unitId)
        : shared_(std::move(shared)), format_(format), unitId_(std::move(unitId)) {}

    AdFormat Format() const override { return format_; }
    const std::string& UnitId() const override { return unitId_; }
    bool IsLoaded() const override { return loaded_; }

    void Load(const AdRequest&) override {
        // Two loads in quick succession get the numbers 1 and 2. When the first is answered, 1 no
        // longer matches the counter and it ends silently, so only the newest load raises an
        // event.
        int generation = ++loadGeneration_;
        Later(alive_, shared_->config.latencySeconds, [this, generation] {
            if (generation != loadGeneration_) return;  // a newer load replaced this one
            // The draw happens here and not in Load, so a replaced load takes no number from the
            // generator. A switched-off network takes none either, because enabled is tested
            // first. With a fill of 0.9, a draw of 0.35 succeeds and 0.95 fails.
            if (Fills(shared_->config)) {
                // Set before the event, so a listener can call Show from inside it.
                loaded_ = true;
                if (events.loaded) events.loaded();
            } else {
                // A failed reload also gives up an ad that was loaded earlier and not yet shown.
                loaded_ = false;
                if (events.failedToLoad) events.failedToLoad(FailText(shared_->config));
            }
        });
    }

    void Show() override {
        if (!loaded_) {
            Later(alive_, 0, [this] {
                if (events.failedToShow) events.failedToShow("The ad is not ready yet");
            });
            return;
        }
        // Cleared before presenting, so a second Show while the ad runs cannot present the same
        // load again.
        loaded_ = false;
        AdPresentation ad;
        ad.format = format_;
        ad.unitId = unitId_;
        ad.durationSeconds =
            format_ == AdFormat::Rewarded ? shared_->config.rewardedSeconds : shared_->config.interstitialSeconds;
        // The presenter calls these directly and not through Later, so each callback has to check
        // the token before it touches this object.
        std::weak_ptr<bool> weak = alive_;
        AdPresentationEvents ev;
        ev.opened = [this, weak] {
            if (!weak.lock()) return;
            if (onPaid) onPaid(AdValue{0, "USD", "test"});  // test ads earn nothing
            if (events.opening) events.opening();
        };
        ev.rewardEarned = [this, weak] {
            if (weak.lock() && events.userEarnedReward) events.userEarnedReward();
        };
        ev.closed = [this, weak] {
            if (weak.lock() && events.closed) events.closed();
        };
        Presenter().Present(ad, std::move(ev));
    }

private:
    std::shared_ptr<LocalAdNetwork::Shared> shared_;
    AdFormat format_;
    std::string unitId_;
    bool loaded_ = false;
    int loadGeneration_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Unlike a full-screen ad, a banner stays loaded after it is shown and after a failed reload, so
// Show and Hide can alternate without another Load.
class LocalBannerView : public BannerView {
public:
    LocalBannerView(std::shared_ptr<LocalAdNetwork::Shared> shared, std::string unitId, AdSize size,
                    AdPosition position)
        : shared_(std::move(shared)), unitId_(std::move(unitId)), size_(size), position_(position) {}
    AdFormat Format() const override { return AdFormat::Banner; }
    const std::string& UnitId() const override { return unitId_; }

    void Load(const AdRequest&) override {
        int generation = ++loadGeneration_;
        Later(alive_, shared_->config.latencySeconds, [this, generation] {
            if (generation != loadGeneration_) return;
            if (Fills(shared_->config)) {
                loaded_ = true;
                if (events.loaded) events.loaded();
            } else {
                if (events.failedToLoad) events.failedToLoad(FailText(shared_->config));
            }
        });
    }
    void Show() override {
        // Showing too early or twice is ignored without an event, so onPaid is called once for
        // each change from hidden to shown.
        if (!loaded_ || shown_) return;
        shown_ = true;
        Presenter().ShowBanner(unitId_, size_, position_);
        if (onPaid) onPaid(AdValue{0, "USD", "test"});
    }
    void Hide() override {
        if (!shown_) return;
        shown_ = false;
        Presenter().HideBanner(unitId_);
    }

private:
    std::shared_ptr<LocalAdNetwork::Shared> shared_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool shown_ = false;
    int loadGeneration_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdConfig config) : shared_(std::make_shared<Shared>(Shared{std::move(config)})) {}

const LocalAdConfig& LocalAdNetwork::Config() const { return shared_->config; }

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    // Tied to the network's own token: if the network is destroyed before the next frame,
    // onComplete is not called.
    Later(alive_, 0, std::move(onComplete));
}

std::unique_ptr<FullScreenAd> LocalAdNetwork::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<LocalFullScreenAd>(shared_, AdFormat::Rewarded, unitId);
}

std::unique_ptr<FullScreenAd> LocalAdNetwork::CreateInterstitialAd(const std::string& unitId) {
    return std::make_unique<LocalFullScreenAd>(shared_, AdFormat::Interstitial, unitId);
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                             AdPosition position) {
    return std::make_unique<LocalBannerView>(shared_, unitId, size, position);
}

}  // namespace services
