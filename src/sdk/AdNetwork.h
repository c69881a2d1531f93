#pragma once
// What the game needs from an ad network's SDK: initialisation, one rewarded and one
// interstitial object per unit identifier, and a banner view. A real network's SDK is
// wrapped behind these classes; the local test network implements them for the desktop.
//
// Contract for implementations: every event is delivered on the main thread, in a later
// frame than the call that caused it (through the task runner), never from inside the
// call itself. Show() drops the loaded flag at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace services {

// The default ad request; targeting options would live here.
struct AdRequest {};

enum class AdFormat { Rewarded, Interstitial, Banner };

// The value of a paid impression, as networks report it.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    std::string precision;
};

class AdObject {
public:
    virtual ~AdObject() = default;
    virtual AdFormat Format() const = 0;
    virtual const std::string& UnitId() const = 0;
    // A paid impression; the analytics service's revenue listener sets this.
    std::function<void(const AdValue&)> onPaid;
};

// A rewarded ad or an interstitial.
class FullScreenAd : public AdObject {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> userEarnedReward;  // rewarded ads only
    };
    Events events;

    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

struct AdSize {
    int width = 320;
    int height = 50;
};
enum class AdPosition { Top, Bottom };

class BannerView : public AdObject {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;  // the player tapped it
        std::function<void()> closed;
    };
    Events events;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // The network's name, reported with every ad event.
    virtual std::string Name() const = 0;
    // Calls back once when the SDK is ready to load ads.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateRewardedAd(const std::string& unitId) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitialAd(const std::string& unitId) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                         AdPosition position) = 0;
};

}  // namespace services
