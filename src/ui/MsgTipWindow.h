#pragma once
// The short message every refusal uses ("Not much cash", "Not much diamonds", "Please
// wait, AD not ready"): shown for 1.5 s, then its "Close" animation plays for 0.5 s and
// the window closes. A tap on it starts the closing at once. A second message while one
// is shown only replaces the text; the time shown is not restarted. Every message shown
// is also logged ("Tip: " and the text).
#include <string>

#include "core/Util.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Button.h"
#include "engine/time/Tasks.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"

class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    static constexpr float CLOSE_ANIM_TIME = 0.5f;

    engine::Text* txtTitle = nullptr;
    engine::Animator* m_anim = nullptr;
    engine::Button* btnClose = nullptr;
    float curTime = 0;
    float closeTime = 1.5f;

    // Shows the text with the values put in for {0}, {1} … (see Util::SetText).
    template <class... Objs>
    static void ShowTip(const std::string& titleStr, const Objs&... objs) {
        MsgTipWindow* w = Instance();
        if (!w) return;  // the window manager has logged why
        Util::SetText(w->txtTitle, titleStr, objs...);
        w->Show();
    }
    // Routes the ad step's "not ready" message and the other refusals of the lower layers
    // to this window.
    static void InstallAsTipHook();

    bool IsClosing() const { return coDelay.Valid() && engine::Tasks().IsRunning(coDelay); }
    void OnCloseClick();

    void Update() override;
    // It passes: the back key and the camera belong to what lies below it.
    bool IsNotice() const override { return true; }

protected:
    void InitCtrl() override;
    void OnPreOpen() override { curTime = 0; }
    void OnOpen() override;
    void InitMsg() override;

private:
    // Opens with the text set; the text also goes to the log, for runs without a screen.
    void Show();
    void StartClosing();

    engine::TaskHandle coDelay;
};
