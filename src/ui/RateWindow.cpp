/*
 * Binds the two answers of the rating question: Yes asks RateMgr for the rating and closes the
 * window, No just closes it.
 */
#include "ui/RateWindow.h"

#include "core/Util.h"
#include "features/RateMgr.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"

void RateWindow::InitCtrl() {
    static const panel::Controls<RateWindow> controls = {
        {"Root/BG/btnYes", &RateWindow::btnYes},
        {"Root/BG/btnNo", &RateWindow::btnNo},
    };
    panel::FindControls(*this, gameObject(), controls, WindowName());
}

void RateWindow::InitMsg() {
    static const panel::Clicks<RateWindow> clicks = {
        {&RateWindow::btnYes, &RateWindow::OnYesClick},
        {&RateWindow::btnNo, &RateWindow::OnNoClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void RateWindow::OnYesClick() {
    // The window closes straight after the request, whatever comes of the rating.
    RateMgr::Instance().ShowRate();
    CloseWindow();
}
