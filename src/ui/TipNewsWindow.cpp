#include "ui/TipNewsWindow.h"

#include "engine/base/Log.h"
#include "features/TipInfo.h"
#include "refdata/RefTipNews.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* NAME = "TipNewsWindow";
}

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtNewsTitle = panel::Control<engine::Text>(gameObject(), "Root/BG/txtTitle", NAME, "label");
    txtNewsDesc = panel::Control<engine::Text>(gameObject(), "Root/BG/txtDesc", NAME, "label");
}

void TipNewsWindow::OpenWindow(TipInfo* _tipInfo) {
    TipNewsWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->tipInfo = _tipInfo;
    w->tipNewsInfo = dynamic_cast<TipNewsInfo*>(_tipInfo);
    if (!w->tipNewsInfo || !w->tipNewsInfo->refTipNews) {
        engine::Log::Error("tipGiftInfo cant be null");
        return;
    }
    WindowMgr::Instance().OpenWindow<TipNewsWindow>();
}

void TipNewsWindow::Refresh() {
    if (!tipNewsInfo) return;
    Util::SetText(txtNewsTitle, tipNewsInfo->refTipNews->Title);
    Util::SetText(txtNewsDesc, tipNewsInfo->refTipNews->Desc);
}

void TipNewsWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    tipNewsInfo = nullptr;
}
