#include "ui/CEOPanelProxy.h"

#include "core/Send.h"
#include "core/Util.h"
#include "features/CEOMgr.h"
#include "ui/ButtonBindings.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "CEOPanelProxy";
}

CEOPanelBtnView::CEOPanelBtnView(engine::SceneObject* go) : root(go) {
    btnClick = panel::Control<engine::Button>(go, "BtnCeo", PANEL, "button");
    imgIcon = panel::Control<engine::Image>(go, "BtnCeo/Image", PANEL, "image");
    if (btnClick) clicks_ += btnClick->onClick.Subscribe([this] { OnClick(); });
}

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
    btnCEO = panel::Control<engine::Button>(root, "Ceo00/BtnCeo", PANEL, "button");
    itemTemplate = panel::Child(root, "Ceo00 (1)", PANEL);
    Util::SetExpandActive(itemTemplate, false);
}

CEOPanelProxy::~CEOPanelProxy() = default;

void CEOPanelProxy::SetData() {
    Rebuild();
    subs_ += BindClick(btnCEO, [] { WindowMgr::Instance().OpenWindow("CEOWindow"); });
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
        if (shown >= viewList.size()) {
            if (!itemTemplate) break;
            engine::SceneObject* copy = engine::Instantiate(*itemTemplate, itemTemplate->Parent());
            viewList.push_back(std::make_unique<CEOPanelBtnView>(copy));
        }
        viewList[shown++]->SetData(info.get());
    }
    for (std::size_t i = shown; i < viewList.size(); ++i) viewList[i]->Hide();
    int hired = static_cast<int>(shown);
    if (hired != ceoCount) {
        ceoCount = hired;
        // One row per hired CEO, and one for the button of the CEO window.
        panel::SetColumnRows(rect, gridLayout, ceoCount + 1);
    }
}
