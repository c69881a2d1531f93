/*
 * Fills a strip of portrait buttons from the CEO list and keeps it in step with hiring. SetData
 * builds the strip, then wires the window button and the CEOUpgrade message into subs_; from there
 * each message runs Rebuild until ClearData drops the subscriptions. Rebuild hands the hired CEOs
 * to the pooled views in list order, so a view may stand for another CEO afterwards.
 */
#include "ui/CEOPanelProxy.h"

#include "core/Send.h"
#include "core/Util.h"
#include "features/CEOMgr.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "CEOPanelProxy";
}

CEOPanelBtnView::CEOPanelBtnView(engine::SceneObject* go) : root(go) {
    using T = CEOPanelBtnView;
    static const panel::Controls<T> controls = {
        {"BtnCeo", &T::btnClick, "button"},
        {"BtnCeo/Image", &T::imgIcon, "image"},
    };
    panel::FindControls(*this, go, controls, PANEL);
    static const panel::Clicks<T> clicks = {{&T::btnClick, &T::OnClick}};
    panel::BindClicks(*this, clicks, clicks_);
}

// The click was wired once in the constructor and reads info when it fires, so pointing the view
// at another CEO needs no new binding.
void CEOPanelBtnView::SetData(CEOInfo* _info) {
    info = _info;
    if (info) Util::SetSprite(imgIcon, info->GetCEOIcon(), "UI", false);
    Util::SetExpandActive(root, true);
}

void CEOPanelBtnView::Hide() {
    info = nullptr;
    Util::SetExpandActive(root, false);
}

void CEOPanelBtnView::OnClick() {
    if (info) CEOUpgradeWindow::OpenWindow(info);
}

CEOPanelProxy::CEOPanelProxy(engine::SceneObject* go) : root(go) {
    if (!root) return;
    rect = engine::RectTransform::Of(root);
    gridLayout = root->GetComponent<engine::GridLayoutGroup>();
    static const panel::Controls<CEOPanelProxy> controls = {
        {"Ceo00/BtnCeo", &CEOPanelProxy::btnCEO, "button"},
        {"Ceo00 (1)", &CEOPanelProxy::itemTemplate, "object"},
    };
    panel::FindControls(*this, root, controls, PANEL);
    Util::SetExpandActive(itemTemplate, false);
}

CEOPanelProxy::~CEOPanelProxy() = default;

// Subscriptions are added to subs_, so ClearData has to run before the next SetData.
void CEOPanelProxy::SetData() {
    Rebuild();
    static const panel::Clicks<CEOPanelProxy> clicks = {
        {&CEOPanelProxy::btnCEO, [](CEOPanelProxy&) { WindowMgr::Instance().OpenWindow("CEOWindow"); }},
    };
    panel::BindClicks(*this, clicks, subs_);
    subs_ += Send::Instance().Subscribe<SendType::CEOUpgrade>(this, &CEOPanelProxy::OnCEOUpgrade);
    Util::SetExpandActive(root, true);
}

void CEOPanelProxy::ClearData() {
    subs_.Reset();
    Util::SetExpandActive(root, false);
}

void CEOPanelProxy::Rebuild() {
    std::size_t shown = 0;
    for (const auto& info : CEOMgr::Instance().InfoList()) {
        if (info->Lv() <= 0) continue;
        // The pool grows only when it is too short: with 3 views and 4 hired CEOs, one copy is
        // made.
        if (shown >= viewList.size()) {
            if (!itemTemplate) break;
            engine::SceneObject* copy = engine::Instantiate(*itemTemplate, itemTemplate->Parent());
            viewList.push_back(std::make_unique<CEOPanelBtnView>(copy));
        }
        viewList[shown++]->SetData(info.get());
    }
    for (std::size_t i = shown; i < viewList.size(); ++i) viewList[i]->Hide();
    int hired = static_cast<int>(shown);
    // The strip is resized only when the number changes: 3 hired CEOs give 4 rows, and a plain
    // level-up leaves the layout alone.
    if (hired != ceoCount) {
        ceoCount = hired;
        // One row per hired CEO, and one for the button of the CEO window.
        panel::SetColumnRows(rect, gridLayout, ceoCount + 1);
    }
}
