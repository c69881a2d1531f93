/*
 * Drives the loading bar, its percentage, the running dots and the tip. Progress messages raise
 * target_, and Update moves the shown share towards the larger of that target and a slow creep
 * based on the time since opening. On closing, a tween takes the bar to full.
 */
#include "ui/LoadingWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Send.h"
#include "core/Util.h"
#include "engine/animation/Tween.h"
#include "engine/time/Time.h"
#include "scene/Controls.h"

namespace {
// While nothing is reported the bar creeps towards this share, slower and slower.
constexpr float CREEP_LIMIT = 0.9f;
constexpr float CREEP_RATE = 0.8f;  // of the remaining way per second
}  // namespace

void LoadingWindow::InitCtrl() {
    static const panel::Controls<LoadingWindow> controls = {
        {"Root/Bar/imgFill", &LoadingWindow::imgFill},
        {"Root/Bar/txtPercent", &LoadingWindow::txtPercent},
        {"Root/txtLoading", &LoadingWindow::txtLoading},
        {"Root/Tip/txtTip", &LoadingWindow::txtTip},
    };
    panel::FindControls(*this, gameObject(), controls, WindowName());
}

void LoadingWindow::OnPreOpen() {
    // Reports can only raise target_, so without this reset a second opening would start from the
    // old progress.
    target_ = 0;
    clock_ = 0;
    Show(0);
    if (!tips.empty()) {
        // The remainder wraps the counter: with three tips, the fourth opening shows the first
        // again.
        Util::SetText(txtTip, tips[nextTip_ % tips.size()]);
        ++nextTip_;
    }
}

void LoadingWindow::InitMsg() {
    subs_ += Send::Instance().Subscribe<SendType::LoadingProgress>(this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::OnLoadingProgress(const LoadingProgressArgs& args) {
    // The old target is the lower bound, so the bar's goal never falls: 0.3 reported after 0.5
    // leaves 0.5.
    target_ = std::clamp(args.progress, target_, 1.f);
}

void LoadingWindow::OnPreClose() {
    // Loading is over: the bar runs to the end while the screen fades.
    float from = shown_;
    // The fill takes 60% of the window's animation, 0.3 s for 0.5 s, and at least 0.05 s.
    float time = std::max(0.05f, windowInfo()->animTime * 0.6f);
    engine::tween::Value(gameObject(), from, 1.f, time, [this](float v) { Show(v); }).SetUnscaled(true);
}

void LoadingWindow::Update() {
    float dt = engine::Time::UnscaledDeltaTime();
    clock_ += dt;
    if (hasOpen) {
        // One second in, the creep gives 0.9 * (1 - e^-0.8), about 0.5; a reported 0.7 would win.
        float goal = std::max(target_, CREEP_LIMIT * (1 - std::exp(-CREEP_RATE * clock_)));
        // Covers a share of the gap each frame, about a tenth at 60 frames per second. The cap at
        // 1 stops a frame longer than a sixth of a second from overshooting.
        Show(shown_ + (goal - shown_) * std::min(1.f, dt * 6));
    }
    if (txtLoading) {
        // Gives 0 to 3 dots, changing three times a second.
        int dots = static_cast<int>(clock_ * 3) % 4;
        Util::SetText(txtLoading, std::string("Loading").append(static_cast<std::size_t>(dots), '.'));
    }
}

void LoadingWindow::Show(float progress) {
    shown_ = std::clamp(progress, 0.f, 1.f);
    if (imgFill) imgFill->fillAmount = shown_;
    // Adding 0.5 before the floor rounds to the nearest percent: 0.456 shows 46%.
    Util::SetText(txtPercent, "{0}%", static_cast<int>(std::floor(shown_ * 100 + 0.5f)));
}
