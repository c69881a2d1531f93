#pragma once
// The lifecycle every window follows. A window is a component on the root of its
// template's copy ("Win_" + its class name), created once by the window manager and
// never destroyed; closing hides it.
//
// - Created (once): AddClose, then InitCtrl (find the controls), then the canvas group.
// - DoOpen: hasOpen; ResetWindow; OnPreOpen; InitMsg (subscribe, attach button handlers,
//   keeping every token in subs_); shown; the open animation; AddMask. OnOpen when the
//   animation ends (at once without).
// - DoClose: hasOpen cleared; ClearMsg; subs_ reset (every token of InitMsg, so nothing
//   is left to unsubscribe by hand); OnPreClose; the close animation, whose end calls
//   OnClose (at once without). The base OnClose releases the mask and hides the window;
//   a window that overrides it calls the base.
// Animations run on real time. Starting one stops the one running without finishing it,
// so closing during the opening animation means no OnOpen, and opening again during the
// closing one means no OnClose.
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/base/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/WindowInfo.h"

namespace engine {
class Button;
}
class MaskItemView;
class WindowMgr;

class BaseWindow : public engine::Component {
public:
    engine::SceneObject* emptyClose = nullptr;  // the full-screen close area of closeOnEmpty
    MaskItemView* mask = nullptr;
    bool hasOpen = false;
    engine::Tween tweener;  // the running open or close animation
    engine::CanvasGroup* canvasGroup = nullptr;

    WindowInfo* windowInfo();
    // The window's name: its class name ("MainWindow").
    const std::string& WindowName() const { return winName_; }

    void Awake() override;
    void OnDestroy() override { OnDestory(); }
    void OnDestory() { DestroyUI(); }

    void DoOpen();
    void DoClose(bool needPlay);
    // Closes this window through the window manager.
    virtual void CloseWindow();
    void ResetWindow();
    void AddClose();
    void AddMask();
    // A pop-up (modal) window: it whooshes open and closed. The main screen, the top bar,
    // the message tip (which has its own sound) and the loading screen do not.
    bool IsPopUp();
    // A passing notice (the message tip): it leaves the back key to the windows below it
    // and does not hold the camera still.
    virtual bool IsNotice() const { return false; }
    // What the back key (Escape, a phone's back key) presses in a window that has no
    // close: its one way out, such as a greeting's OK. Nothing by default: then the key
    // passes such a window by.
    virtual engine::Button* BackKeyButton() { return nullptr; }

protected:
    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}

    engine::Subscriptions subs_;  // what the window listens to while it is open

private:
    friend class WindowMgr;
    // The open or close animation of the window's kind (ui/WindowAnims.h); OnOpen or
    // OnClose when it ends.
    void PlayAnim(bool opening);
    void StopAnim();
    void ReleaseMask();

    WindowInfo* m_windowInfo = nullptr;
    std::string winName_;
    std::vector<engine::Tween> running_;  // every tween of the current animation
    engine::Subscription emptyCloseClick_;  // the close area, for the window's whole life
};
