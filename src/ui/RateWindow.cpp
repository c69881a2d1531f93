/*
 * Connects the two buttons to their handlers: InitMsg keeps the ids that AddListener returns, and
 * ClearMsg needs them to remove exactly those listeners; a button that was not found is skipped in
 * both.
 */
#include "ui/RateWindow.h"

#include "core/Util.h"
#include "features/RateMgr.h"

void RateWindow::InitCtrl() {
    btnYes = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnYes");
    btnNo = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    if (btnYes) yesListener_ = btnYes->onClick.AddListener([this] { OnYesClick(); });
    if (btnNo) noListener_ = btnNo->onClick.AddListener([this] { OnNoClick(); });
}

void RateWindow::ClearMsg() {
    if (btnYes) btnYes->onClick.RemoveListener(yesListener_);
    if (btnNo) btnNo->onClick.RemoveListener(noListener_);
}

void RateWindow::OnYesClick() {
    RateMgr::Instance().ShowRate();
    CloseWindow();
}
