/*
 * Turns offered tips into buttons in a column and a tap into the matching window. A ShowTip
 * message reaches OnShowTip, which queues a second guide or passes the tip to Show; that takes a
 * free item, fills it and lays out the column again. On a tap the item opens its window, frees
 * itself, then has the panel lay out and bring in a waiting guide. An item's isShow flag says it
 * holds a tip, its object's active state that it takes up a place.
 */
#include "ui/TipPanelProxy.h"

#include "core/Send.h"
#include "core/Util.h"
#include "economy/FactoryMgr.h"
#include "features/TipInfo.h"
#include "refdata/RefTipGift.h"
#include "scene/Controls.h"
#include "ui/GoldItemWindow.h"
#include "ui/PanelControls.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"

namespace {
constexpr const char* PANEL = "TipPanelProxy";

// Opens the window behind a tip with the tip (a chest also with the factory it was
// offered in).
void OpenTipWindow(TipInfo& tip, int factoryID) {
    switch (tip.tipType) {
        case TipType::Gift: {
            auto* gift = dynamic_cast<TipGiftInfo*>(&tip);
            const RefTipGift* record = gift ? gift->refTipGift : nullptr;
            // A tip marked as a gift but of another class, or without its table row, opens
            // nothing.
            if (!record) return;
            if (record->TipGiftType == TipGiftType::GoldProduct)
                GoldItemWindow::OpenWindow(gift, factoryID);
            else if (record->TipGiftType == TipGiftType::Cash)
                TipGiftWindow::OpenWindow(&tip);
            return;
        }
        case TipType::News: TipNewsWindow::OpenWindow(&tip); return;
        case TipType::Guide: TipGuideWindow::OpenWindow(&tip); return;
    }
}
}  // namespace

TipBtnView::TipBtnView(engine::SceneObject* _go, TipPanelProxy* owner) : go(_go), tipPanel(owner) {
    using T = TipBtnView;
    static const panel::Controls<T> controls = {
        {"BtnInformation", &T::btnTip, "button"},
        {"BtnInformation/Image", &T::imgIcon, "image"},
    };
    panel::FindControls(*this, go, controls, PANEL);
    static const panel::Clicks<T> clicks = {{&T::btnTip, &T::OnClick}};
    panel::BindClicks(*this, clicks, clicks_);
}

void TipBtnView::Show(TipInfo* _tipInfo) {
    tipInfo = _tipInfo;
    isShow = true;
    // Kept from the moment of showing, so a chest opened after a change of factory still uses the
    // one it was offered in.
    factoryID = FactoryMgr::Instance().CurFactoryID();
    std::string icon = tipInfo->GetIconStr(true, factoryID);
    if (imgIcon && imgIcon->SpriteName() != icon) Util::SetSprite(imgIcon, icon, "UI", false);
    // A place kept open for a tapped button is filled where it is: nothing else moves.
    if (!go->ActiveSelf()) go->SetAsLastSibling();
    Util::SetExpandActive(go, true);
    if (btnTip) Util::SetExpandActive(btnTip->gameObject(), true);
}

void TipBtnView::OnClick() {
    // The window gets the tip before the pointer is cleared, and isShow must be false before
    // Layout, which would otherwise count this place as filled.
    if (tipInfo) OpenTipWindow(*tipInfo, factoryID);
    tipInfo = nullptr;
    isShow = false;
    if (btnTip) Util::SetExpandActive(btnTip->gameObject(), false);
    tipPanel->Layout();
    tipPanel->ShowWaiting();
}

TipPanelProxy::TipPanelProxy(engine::SceneObject* go) : root(go) {
    if (!root) return;
    rect = engine::RectTransform::Of(root);
    gridLayout = root->GetComponent<engine::GridLayoutGroup>();
    using T = TipPanelProxy;
    static const panel::Controls<T> controls = {
        {"tip", &T::itemTemplate, "object"},
    };
    panel::FindControls(*this, root, controls, PANEL);
    Util::SetExpandActive(itemTemplate, false);
}

TipPanelProxy::~TipPanelProxy() = default;

void TipPanelProxy::SetData() {
    Layout();
    subs_ += Send::Instance().Subscribe<SendType::ShowTip>(this, &TipPanelProxy::OnShowTip);
}

void TipPanelProxy::ClearData() {
    subs_.Reset();
}

TipBtnView* TipPanelProxy::TakeItem() {
    for (TipBtnView* v : InColumnOrder())
        if (!v->isShow && v->go->ActiveSelf()) return v;  // the highest place kept open
    // Otherwise a hidden item is reused, the newest first, and a copy is made only when each one
    // holds a tip.
    for (auto it = viewList.rbegin(); it != viewList.rend(); ++it)
        if (!(*it)->isShow) return it->get();
    if (!itemTemplate) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(*itemTemplate, itemTemplate->Parent());
    viewList.push_back(std::make_unique<TipBtnView>(copy, this));
    return viewList.back().get();
}

void TipPanelProxy::OnShowTip(const ShowTipArgs& args) {
    if (!args.tip) return;
    if (args.tip->tipType == TipType::Guide && GuideShowing()) {
        waitingGuides.push_back(args.tip);
        return;
    }
    Show(args.tip);
}

void TipPanelProxy::Show(TipInfo* tip) {
    TipBtnView* item = TakeItem();
    if (!item) return;
    item->Show(tip);
    Layout();
}

bool TipPanelProxy::GuideShowing() const {
    for (const auto& v : viewList)
        if (v->isShow && v->tipInfo && v->tipInfo->tipType == TipType::Guide) return true;
    return false;
}

void TipPanelProxy::ShowWaiting() {
    if (waitingGuides.empty() || GuideShowing()) return;
    TipInfo* next = waitingGuides.front();
    waitingGuides.erase(waitingGuides.begin());
    Show(next);
}

std::vector<TipBtnView*> TipPanelProxy::InColumnOrder() const {
    std::vector<TipBtnView*> out;
    if (!root) return out;
    // The order in viewList says nothing about position, as TipBtnView::Show moves items to the
    // end; the children of root give the real order.
    for (const auto& child : root->Children())
        for (const auto& v : viewList)
            if (v->go == child.get()) out.push_back(v.get());
    return out;
}

void TipPanelProxy::Layout() {
    // A tapped button keeps its place, empty, while a button below it still shows, so that
    // a second tap lands where the player aimed; the empty places at the end close.
    std::vector<TipBtnView*> column = InColumnOrder();
    bool below = false;
    // Going up from the bottom, below turns true at the first filled place and keeps the places
    // above it. With A, B and C filled, a tap on B leaves it as a gap and the count at 3; a tap on
    // C then closes both C and B, and the count drops to 1.
    for (auto it = column.rbegin(); it != column.rend(); ++it) {
        below = below || (*it)->isShow;
        if (!below && (*it)->go->ActiveSelf()) Util::SetExpandActive((*it)->go, false);
    }
    int count = 0;
    for (TipBtnView* v : column)
        if (v->isShow || v->go->ActiveSelf()) ++count;
    // activeCount starts at -1, so the first layout sizes the column even when it is empty.
    if (count == activeCount) return;
    activeCount = count;
    panel::SetColumnRows(rect, gridLayout, count);
}
