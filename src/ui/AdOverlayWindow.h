#pragma once
// The local test network's ad, as the player sees it with a window: a full-screen
// overlay clearly marked as a test ad, with its countdown and a close button. A rewarded
// ad earns its reward when the countdown ends; closing it earlier skips the reward.
#include <functional>
#include <string>

#include "engine/controls/Button.h"
#include "engine/ui/Text.h"
#include "sdk/AdPresenter.h"
#include "ui/BaseWindowWrapper.h"

class AdOverlayWindow : public BaseWindowWrapper<AdOverlayWindow> {
public:
    // Shows an ad; the events come in later frames (opened now, reward, closed).
    void Present(const services::AdPresentation& ad, services::AdPresentationEvents events);
    double SecondsLeft() const { return left_; }
    bool Rewarded() const { return rewarded_; }

    void Update() override;

protected:
    void InitCtrl() override;
    void InitMsg() override;
    void OnClose() override;

private:
    void ShowCountdown();
    void OnCloseClick();

    engine::Text* txtKind = nullptr;
    engine::Text* txtCountdown = nullptr;
    engine::Button* btnClose = nullptr;
    services::AdPresentationEvents events_;
    bool rewardedAd_ = false;
    bool rewarded_ = false;
    bool running_ = false;
    double left_ = 0;
};

// Puts the local network's ads on screen through the overlay window.
class WindowAdPresenter : public services::AdPresenter {
public:
    void Present(const services::AdPresentation& ad, services::AdPresentationEvents events) override;
    // The banner stays a headless one: no part of the screen is set aside for it.
    void ShowBanner(const std::string&, services::AdSize, services::AdPosition) override {}
    void HideBanner(const std::string&) override {}
};
