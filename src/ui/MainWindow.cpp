/*
 * Builds the main screen from five proxies, each given its own object of the template, and hands
 * the window's opening, closing and frame updates on to them. ShowBtn runs before an opening and
 * again on a floor unlock, until the player has income.
 */
#include "ui/MainWindow.h"

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "scene/Controls.h"
#include "ui/MsgTipWindow.h"
#include "ui/SettingsWindow.h"

void MainWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    engine::SceneObject* top = panel::Child(o, "Root/Top", "MainWindow");
    engine::SceneObject* bottom = panel::Child(o, "Root/Bottom", "MainWindow");
    engine::SceneObject* fly = panel::Child(o, "Root/FlyReward", "MainWindow");
    flyRewardProxy = std::make_unique<FlyRewardProxy>(fly);
    topPanelProxy = std::make_unique<TopPanelProxy>(top);
    bottomPanelProxy = std::make_unique<BottomPanelProxy>(bottom);
    static const panel::Controls<MainWindow> controls = {
        {"Root/btnSettings", &MainWindow::btnSettings, "button"},
    };
    panel::FindControls(*this, o, controls, "MainWindow");
    // The hand lies under the same "Root/Guide" object that the next goal is built on.
    firstGuideProxy = std::make_unique<FirstGuideProxy>(panel::Child(o, "Root/Guide/Hand", "MainWindow"));
    nextGoalProxy = std::make_unique<NextGoalProxy>(panel::Child(o, "Root/Guide", "MainWindow"));
    // From the main screen on, refusals of the lower layers show as the message tip.
    MsgTipWindow::InstallAsTipHook();
}

void MainWindow::ShowBtn() {
    // Once set, the flag ends the income question for good, so neither panel is told to hide
    // again. Until then each call passes false on to them.
    if (isShowBtn) return;
    isShowBtn = FactoryMgr::Instance().HasIncome();
    topPanelProxy->ShowBtn(isShowBtn);
    bottomPanelProxy->ShowBtn(isShowBtn);
}

void MainWindow::OnOpen() {
    topPanelProxy->OnOpen();
    bottomPanelProxy->OnOpen();
    flyRewardProxy->OnOpen();
    firstGuideProxy->OnOpen();
    nextGoalProxy->OnOpen();
}

void MainWindow::OnClose() {
    topPanelProxy->OnClose();
    bottomPanelProxy->OnClose();
    flyRewardProxy->OnClose();
    firstGuideProxy->OnClose();
    nextGoalProxy->OnClose();
    BaseWindowWrapper<MainWindow>::OnClose();
}

void MainWindow::InitMsg() {
    subs_ += Send::Instance().Subscribe<SendType::FloorUnlock>(this, &MainWindow::OnFloorUnlock);
    static const panel::Clicks<MainWindow> clicks = {
        {&MainWindow::btnSettings, [](MainWindow&) { SettingsWindow::OpenWindow(); }},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void MainWindow::Update() {
    flyRewardProxy->Update();
    topPanelProxy->Update();
    firstGuideProxy->Update();
    // The guide is updated first, so IsOver answers for this frame.
    nextGoalProxy->Update(firstGuideProxy->IsOver());
}
