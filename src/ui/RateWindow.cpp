#include "ui/RateWindow.h"

#include "core/Util.h"
#include "features/RateMgr.h"
#include "ui/ButtonBindings.h"

void RateWindow::InitCtrl() {
    btnYes = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnYes");
    btnNo = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    subs_ += BindClick(btnYes, [this] { OnYesClick(); });
    subs_ += BindClick(btnNo, [this] { OnNoClick(); });
}

void RateWindow::OnYesClick() {
    RateMgr::Instance().ShowRate();
    CloseWindow();
}
