/*
 * Takes a guide tip from its button to a window and, for some guides, onward to the feature it is
 * about. OpenWindow stores the tip on the window instance and then asks the window manager to open
 * it; the base class calls Refresh before opening, which reads those fields. One lookup by guide
 * type decides both the button's label and where it leads, so the two agree.
 */
#include "ui/TipGuideWindow.h"

#include "engine/base/Log.h"
#include "features/TipInfo.h"
#include "refdata/RefTipGuide.h"
#include "scene/Controls.h"

namespace {
constexpr const char* NAME = "TipGuideWindow";

// The window a guide leads to, or nothing for a guide that only informs.
const char* TargetOf(TipGuideType type) {
    switch (type) {
        case TipGuideType::Research: return "UpgradeWindow";
        case TipGuideType::Shop: return "ShopWindow";
        case TipGuideType::Spin: return "SpinWindow";
        default: return nullptr;
    }
}
}  // namespace

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    static const panel::Controls<TipGuideWindow> controls = {
        {"Root/BG/txtDesc", &TipGuideWindow::txtDesc, "label"},
    };
    panel::FindControls(*this, gameObject(), controls, NAME);
}

void TipGuideWindow::OpenWindow(TipInfo* _tipInfo) {
    TipGuideWindow* w = Instance();
    if (!w) return;  // the window manager has logged why
    w->tipInfo = _tipInfo;
    w->tipGuideInfo = dynamic_cast<TipGuideInfo*>(_tipInfo);
    if (!w->tipGuideInfo || !w->tipGuideInfo->refTipGuide) {
        engine::Log::Error("tipGuideInfo cant be null");
        return;
    }
    WindowMgr::Instance().OpenWindow<TipGuideWindow>();
}

void TipGuideWindow::Refresh() {
    if (!tipGuideInfo) return;
    const RefTipGuide& row = *tipGuideInfo->refTipGuide;
    Util::SetText(txtDesc, row.Desc);
    Util::SetSprite(imgIcon, tipGuideInfo->GetIconStr(false, 0), "UI", false);
    Util::SetText(txtBtn, TargetOf(row.TipGuideType) ? "GO" : "OK");
}

void TipGuideWindow::OnOKClick() {
    // The target is a string literal, so it outlives the guide pointer that closing clears.
    const char* target = tipGuideInfo ? TargetOf(tipGuideInfo->refTipGuide->TipGuideType) : nullptr;
    if (target) WindowMgr::Instance().OpenWindow(target);
    CloseWindow();
}

void TipGuideWindow::OnPreClose() {
    // The base gives the tip back through tipInfo; this second pointer to the same tip must be
    // dropped as well.
    TipInfoWindow::OnPreClose();
    tipGuideInfo = nullptr;
}
