#include "ui/MsgTipWindow.h"

#include "core/GameSounds.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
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
    txtTitle = Util::GetChildControl<engine::Text>(gameObject(), "Root/imgBG/txtTitle");
    m_anim = Util::GetChildControl<engine::Animator>(gameObject(), "Root/imgBG");
    btnClose = Util::GetChildControl<engine::Button>(gameObject(), "Root/btnClose");
}

void MsgTipWindow::OnOpen() {
    if (m_anim) m_anim->Rebind();
    if (coDelay.Valid()) StopCoroutine(coDelay);
    coDelay = {};
}

void MsgTipWindow::InitMsg() {
    subs_ += BindClick(btnClose, [this] { OnCloseClick(); });
}

void MsgTipWindow::OnCloseClick() {
    if (!IsClosing()) curTime = closeTime;
}

void MsgTipWindow::Update() {
    if (IsClosing()) return;
    curTime += engine::Time::DeltaTime();
    if (curTime >= closeTime) StartClosing();
}

void MsgTipWindow::StartClosing() {
    curTime = 0;
    if (m_anim) m_anim->SetTrigger("Close");
    coDelay = StartCoroutine(engine::Sequence({[] { return engine::Wait::Seconds(CLOSE_ANIM_TIME); },
                                               [this] {
                                                   coDelay = {};
                                                   CloseWindow();
                                                   return engine::Wait::Finished();
                                               }}),
                             "MsgTipWindow.Close");
}
