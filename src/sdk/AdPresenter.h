#pragma once
// How the local test network puts an ad in front of the player. The window layer shows
// a full-screen overlay marked as a test ad, with a countdown and a close button; the
// headless presenter just lets the countdown run out. Either way the events come in
// later frames: opened, then for a rewarded ad the reward when the countdown ends, then
// closed (closing early skips the reward).
#include <functional>
#include <string>

#include "sdk/AdNetwork.h"

namespace services {

struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    double durationSeconds = 5;  // real time
};

struct AdPresentationEvents {
    std::function<void()> opened;
    std::function<void()> rewardEarned;
    std::function<void()> closed;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(const AdPresentation& ad, AdPresentationEvents events) = 0;
    virtual void ShowBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
};

// Without a window: the ad opens in the next frame and completes after its duration.
class HeadlessAdPresenter : public AdPresenter {
public:
    void Present(const AdPresentation& ad, AdPresentationEvents events) override;
    void ShowBanner(const std::string&, AdSize, AdPosition) override {}
    void HideBanner(const std::string&) override {}
};

}  // namespace services
