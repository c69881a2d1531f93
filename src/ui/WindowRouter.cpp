/*
 * Connects messages posted through Send to the windows that show them, so the senders need not
 * know any window class. Init has to run first, since until then no handler is subscribed. The
 * handlers keep nothing between messages: each passes its arguments on to WindowMgr or to a
 * window's own static function, and the subscriptions are the one thing held here.
 */
#include "ui/WindowRouter.h"

#include "core/Send.h"
#include "features/GameStateMgr.h"
#include "ui/FlyRewardWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/WindowMgr.h"

// Dropping the earlier subscriptions first keeps a repeated call from leaving each handler
// subscribed twice, which would, for example, show a tip twice for one message.
void WindowRouter::Init() {
    subs_.Reset();
    Send& send = Send::Instance();
    subs_ += send.Subscribe<SendType::StateSwitched>(this, &WindowRouter::OnStateSwitched);
    subs_ += send.Subscribe<SendType::SaveProblem>(this, &WindowRouter::OnSaveProblem);
    subs_ += send.Subscribe<SendType::SaveNotice>(this, &WindowRouter::OnSaveNotice);
    subs_ += send.Subscribe<SendType::ShowOfflineOffer>(this, &WindowRouter::OnShowOffline);
    subs_ += send.Subscribe<SendType::ShowRatePrompt>(this, &WindowRouter::OnShowRate);
    subs_ += send.Subscribe<SendType::ShowNewFloorGreeting>(this, &WindowRouter::OnShowNewFloor);
    subs_ += send.Subscribe<SendType::ShowNewWorldScreen>(this, &WindowRouter::OnShowNewWorld);
    subs_ += send.Subscribe<SendType::HideNewWorldScreen>(this, &WindowRouter::OnHideNewWorld);
    subs_ += send.Subscribe<SendType::ShowPrestigeOffer>(this, &WindowRouter::OnShowResetFloor);
    subs_ += send.Subscribe<SendType::ShowFlyRewardOffer>(this, &WindowRouter::OnShowFlyReward);
}

void WindowRouter::OnStateSwitched(const StateSwitchedArgs& args) {
    WindowMgr& windows = WindowMgr::Instance();
    // One window group per game state.
    for (int group = 0; group < 5; ++group) windows.CloseGroupWindow(group);
    // Opening comes after the closing loop, which would otherwise close a new window whose group
    // is 0 to 4. A state without a case here ends with those groups closed and nothing opened.
    switch (args.state) {
        case GameState::Loading: windows.OpenWindow("LoadingWindow"); break;
        case GameState::Main:
            windows.OpenWindow("MainWindow");
            windows.OpenWindow("TopDataWindow");
            break;
        default: break;
    }
}

void WindowRouter::OnSaveProblem(const SaveProblemArgs& args) {
    MsgTipWindow::ShowTip("Progress not saved: {0}", args.error);
}

// The text goes in as the value for {0}, not as the pattern, so braces inside it are not taken for
// the pattern's placeholders.
void WindowRouter::OnSaveNotice(const SaveNoticeArgs& args) { MsgTipWindow::ShowTip("{0}", args.text); }

void WindowRouter::OnShowOffline(const ShowOfflineOfferArgs& args) { OfflineWindow::OpenWindow(args.seconds); }

void WindowRouter::OnShowRate(const NoArgs&) { WindowMgr::Instance().OpenWindow<RateWindow>(); }

void WindowRouter::OnShowNewFloor(const ShowNewFloorGreetingArgs& args) { NewFloorWindow::Show(args.floor); }

void WindowRouter::OnShowNewWorld(const NoArgs&) { WindowMgr::Instance().OpenWindow<NewWorldWindow>(); }

void WindowRouter::OnHideNewWorld(const NoArgs&) { WindowMgr::Instance().CloseWindow<NewWorldWindow>(); }

// WindowMgr creates a window on first use, so the window is opened before its instance is looked
// up. With no instance the floor is dropped.
void WindowRouter::OnShowResetFloor(const ShowPrestigeOfferArgs& args) {
    WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
    if (ResetFloorWindow* window = ResetFloorWindow::Instance()) window->SetData(args.floor);
}

void WindowRouter::OnShowFlyReward(const ShowFlyRewardOfferArgs& args) {
    FlyRewardWindow::OpenWindow(args.type, args.reward);
}
