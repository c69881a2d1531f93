/*
 * Plays a test ad as a countdown in a window and reports its stages through the caller's
 * callbacks. `Present` stores the callbacks and the duration, opens the window and schedules the
 * opened event; `Update` counts down and grants the reward at zero; `OnClose` reports the closing.
 * `WindowAdPresenter` is the way in, and turns to the headless presenter when there is no overlay
 * window.
 */
#include "ui/AdOverlayWindow.h"

#include <cmath>

#include <fmt/format.h>

#include "core/CoDelegator.h"
#include "core/Util.h"
#include "engine/time/Time.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/WindowMgr.h"

void AdOverlayWindow::InitCtrl() {
    static const panel::Controls<AdOverlayWindow> controls = {
        {"Root/txtKind", &AdOverlayWindow::txtKind},
        {"Root/txtCountdown", &AdOverlayWindow::txtCountdown},
        {"Root/btnClose", &AdOverlayWindow::btnClose},
    };
    panel::FindControls(*this, gameObject(), controls, WindowName());
}

void AdOverlayWindow::InitMsg() {
    static const panel::Clicks<AdOverlayWindow> clicks = {
        {&AdOverlayWindow::btnClose, &AdOverlayWindow::OnCloseClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void AdOverlayWindow::Present(const services::AdPresentation& ad, services::AdPresentationEvents events) {
    events_ = std::move(events);
    rewardedAd_ = ad.format == services::AdFormat::Rewarded;
    rewarded_ = false;
    // The whole state is set before the window opens, because `Update` counts as soon as both
    // `running_` and `hasOpen` are true.
    running_ = true;
    left_ = ad.durationSeconds;
    WindowMgr::Instance().OpenWindow<AdOverlayWindow>();
    Util::SetText(txtKind, rewardedAd_ ? "Rewarded video" : "Interstitial");
    ShowCountdown();
    // Networks report the opening after the call that showed the ad has returned.
    auto opened = events_.opened;
    // The delayed step holds its own copy of the callback, so it does not depend on `events_`,
    // which `OnClose` empties.
    CoDelegator::Coroutine(engine::Sequence({[] { return engine::Wait::NextFrame(); },
                                             [opened] {
                                                 if (opened) opened();
                                                 return engine::Wait::Finished();
                                             }}));
}

void AdOverlayWindow::Update() {
    // `hasOpen` turns false when closing begins, so the countdown stands still during the closing
    // animation and cannot earn a reward late.
    if (!running_ || !hasOpen) return;
    left_ -= engine::Time::UnscaledDeltaTime();  // ads run on real time, whatever the game speed
    if (left_ <= 0) {
        left_ = 0;
        running_ = false;
        if (rewardedAd_ && !rewarded_) {
            // Set before the call, so a callback that asks `Rewarded()` already gets true.
            rewarded_ = true;
            if (events_.rewardEarned) events_.rewardEarned();
        }
    }
    // In the frame that reaches zero `running_` is already false, so this call puts up the closing
    // text; later frames return at the top.
    ShowCountdown();
}

void AdOverlayWindow::ShowCountdown() {
    // Rounded up: 4.2 seconds left reads 5 and 0.3 reads 1, so the figure does not drop to 0 while
    // time remains.
    if (running_)
        Util::SetText(txtCountdown, fmt::format("{}", static_cast<int>(std::ceil(left_))));
    else
        Util::SetText(txtCountdown, rewardedAd_ ? "Reward earned! Close the ad to go on." : "Close the ad to go on.");
}

void AdOverlayWindow::OnCloseClick() { CloseWindow(); }

void AdOverlayWindow::OnClose() {
    BaseWindowWrapper<AdOverlayWindow>::OnClose();
    running_ = false;
    // The callback is taken out and `events_` emptied before the call. If the callback presents
    // another ad, the events stored by that ad are not wiped afterwards.
    auto closed = std::move(events_.closed);
    events_ = {};
    if (closed) closed();
}

void WindowAdPresenter::Present(const services::AdPresentation& ad, services::AdPresentationEvents events) {
    if (AdOverlayWindow* w = AdOverlayWindow::Instance()) {
        w->Present(ad, std::move(events));
        return;
    }
    // Without the overlay's template the ad still completes, as it does headless.
    services::HeadlessAdPresenter().Present(ad, std::move(events));
}
