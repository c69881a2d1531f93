/*
 * Shows a news tip's title and text, read from its table row when the window opens, and drops the
 * tip on closing.
 */
#include "ui/TipNewsWindow.h"

#include "engine/base/Log.h"
#include "features/TipInfo.h"
#include "refdata/RefTipNews.h"
#include "scene/Controls.h"

namespace {
constexpr const char* NAME = "TipNewsWindow";
}

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    static const panel::Controls<TipNewsWindow> controls = {
        {"Root/BG/txtTitle", &TipNewsWindow::txtNewsTitle, "label"},
        {"Root/BG/txtDesc", &TipNewsWindow::txtNewsDesc, "label"},
    };
    panel::FindControls(*this, gameObject(), controls, NAME);
}

void TipNewsWindow::OpenWindow(TipInfo* _tipInfo) {
    TipNewsWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    // Both pointers are set before the open call, because opening runs Refresh, which reads
    // tipNewsInfo.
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
    // The base hands the tip back first; then the typed pointer to it is dropped, so Refresh does
    // nothing until a new tip is set.
    TipInfoWindow::OnPreClose();
    tipNewsInfo = nullptr;
}
