/*
 * Shows a short message and closes it by itself. ShowTip sets the text and Show opens the window;
 * Update then counts curTime up to closeTime, and StartClosing plays the animation and closes the
 * window from a coroutine. The handle coDelay tells whether that closing is running.
 */
#include "ui/MsgTipWindow.h"

#include "core/GameSounds.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "scene/Controls.h"
#include "sdk/RewardedAdStep.h"
#include "ui/ButtonBindings.h"

void MsgTipWindow::InstallAsTipHook() {
    VantoGames::SetShowTipHook([](const std::string& text) { ShowTip(text); });
}

void MsgTipWindow::Show() {
    if (txtTitle) engine::Log::Info("Tip: " + txtTitle->text);
    GameSounds::Play(GameSounds::REFUSE);
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
}

void MsgTipWindow::InitCtrl() {
    static const panel::Controls<MsgTipWindow> controls = {
        {"Root/imgBG/txtTitle", &MsgTipWindow::txtTitle},
        {"Root/imgBG", &MsgTipWindow::m_anim},
        {"Root/btnClose", &MsgTipWindow::btnClose},
    };
    panel::FindControls(*this, gameObject(), controls, WindowName());
}

void MsgTipWindow::OnOpen() {
    if (m_anim) m_anim->Rebind();
    // A closing left over from the last showing would otherwise shut the newly opened tip.
    if (coDelay.Valid()) StopCoroutine(coDelay);
    coDelay = {};
}

void MsgTipWindow::InitMsg() {
    static const panel::Clicks<MsgTipWindow> clicks = {
        {&MsgTipWindow::btnClose, &MsgTipWindow::OnCloseClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void MsgTipWindow::OnCloseClick() {
    // The tap only moves the clock to its limit; the next Update starts the closing, so there is
    // one way into it.
    if (!IsClosing()) curTime = closeTime;
}

void MsgTipWindow::Update() {
    // Without this the count would go on and could start a second closing.
    if (IsClosing()) return;
    curTime += engine::Time::DeltaTime();
    if (curTime >= closeTime) StartClosing();
}

void MsgTipWindow::StartClosing() {
    curTime = 0;
    if (m_anim) m_anim->SetTrigger("Close");
    coDelay = StartCoroutine(engine::Sequence({[] { return engine::Wait::Seconds(CLOSE_ANIM_TIME); },
                                               [this] {
                                                   // Cleared before CloseWindow, so IsClosing is
                                                   // already false while the window closes.
                                                   coDelay = {};
                                                   CloseWindow();
                                                   return engine::Wait::Finished();
                                               }}),
                             "MsgTipWindow.Close");
}
