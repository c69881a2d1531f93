#include "ui/TipPanelProxy.h"

#include "core/Send.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "features/TipInfo.h"
#include "refdata/RefTipGift.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

namespace {
constexpr const char* PANEL = "TipPanelProxy";

// The window behind a tip. The tip windows take their tip (and a chest its factory) once
// they are built; until then they open by name.
const char* WindowOf(const TipInfo& tip) {
    switch (tip.tipType) {
        case TipType::Gift: {
            const auto* gift = dynamic_cast<const TipGiftInfo*>(&tip);
            const RefTipGift* record = gift ? gift->refTipGift : nullptr;
            if (!record) return nullptr;
            if (record->TipGiftType == TipGiftType::GoldProduct) return "GoldItemWindow";
            if (record->TipGiftType == TipGiftType::Cash) return "TipGiftWindow";
            return nullptr;
        }
        case TipType::News: return "TipNewsWindow";
        case TipType::Guide: return "TipGuideWindow";
    }
    return nullptr;
}
}  // namespace

TipBtnView::TipBtnView(engine::SceneObject* _go, TipPanelProxy* owner) : go(_go), tipPanel(owner) {
    btnTip = panel::Control<engine::Button>(go, "BtnInformation", PANEL, "button");
    imgIcon = panel::Control<engine::Image>(go, "BtnInformation/Image", PANEL, "image");
    if (btnTip) btnTip->onClick.AddListener([this] { OnClick(); });
}

void TipBtnView::Show(TipInfo* _tipInfo) {
    tipInfo = _tipInfo;
    isShow = true;
    factoryID = FactoryMgr::Instance().CurFactoryID();
    std::string icon = tipInfo->GetIconStr(true, factoryID);
    if (imgIcon && imgIcon->SpriteName() != icon) Util::SetSprite(imgIcon, icon, "UI", false);
    go->SetAsLastSibling();
    Util::SetExpandActive(go, true);
}

void TipBtnView::OnClick() {
    if (tipInfo)
        if (const char* window = WindowOf(*tipInfo)) WindowMgr::Instance().OpenWindow(window);
    tipInfo = nullptr;
    isShow = false;
    tipPanel->Layout();
    Util::SetExpandActive(go, false);
}

TipPanelProxy::TipPanelProxy(engine::SceneObject* go) : root(go) {
    if (!root) return;
    rect = engine::RectTransform::Of(root);
    gridLayout = root->GetComponent<engine::GridLayoutGroup>();
    itemTemplate = panel::Child(root, "tip", PANEL);
    Util::SetExpandActive(itemTemplate, false);
}

TipPanelProxy::~TipPanelProxy() {
    if (subscribed_) Send::Instance().RemoveListener<SendType::ShowTip>(this, &TipPanelProxy::OnShowTip);
}

void TipPanelProxy::SetData() {
    Layout();
    Send::Instance().AddListener<SendType::ShowTip>(this, &TipPanelProxy::OnShowTip);
    subscribed_ = true;
}

void TipPanelProxy::ClearData() {
    Send::Instance().RemoveListener<SendType::ShowTip>(this, &TipPanelProxy::OnShowTip);
    subscribed_ = false;
}

TipBtnView* TipPanelProxy::TakeItem() {
    for (auto it = viewList.rbegin(); it != viewList.rend(); ++it)
        if (!(*it)->isShow) return it->get();
    if (!itemTemplate) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*itemTemplate, itemTemplate->Parent());
    viewList.push_back(std::make_unique<TipBtnView>(copy, this));
    return viewList.back().get();
}

void TipPanelProxy::OnShowTip(const ShowTipArgs& args) {
    if (!args.tip) return;
    TipBtnView* item = TakeItem();
    if (!item) return;
    item->Show(args.tip);
    Layout();
}

void TipPanelProxy::Layout() {
    int count = 0;
    for (const auto& v : viewList)
        if (v->isShow) ++count;
    if (count == activeCount) return;
    activeCount = count;
    panel::SetColumnRows(rect, gridLayout, count);
}
