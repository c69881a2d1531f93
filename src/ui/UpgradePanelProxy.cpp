#include "ui/UpgradePanelProxy.h"

#include "core/Util.h"
#include "engine/time/Time.h"
#include "features/UpgradeMgr.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/UpgradeView.h"

UpgradePanelProxy::UpgradePanelProxy(engine::SceneObject* window, const std::string& rootPath,
                                     const std::string& btnPath, UpgradeType type,
                                     std::function<void(UpgradeType)> onTab)
    : upgradeType(type), onTab_(std::move(onTab)) {
    // One window holds a tab per kind of upgrade, each at its own paths.
    root = panel::Child(window, rootPath, {});
    btnTitle = panel::Control<engine::Button>(window, btnPath, {}, {});
    using T = UpgradePanelProxy;
    static const panel::Controls<T> controls = {
        {"panel", &T::scrollRect},
        {"panel", &T::loopScroll},
        {"panel/upgrades/upgrade", &T::itemTemplate},
    };
    panel::FindControls(*this, root, controls, {});
    Util::SetExpandActive(itemTemplate, false);
    if (loopScroll) loopScroll->onFill = [this](engine::SceneObject* item, int row) { FillItem(item, row); };
}

// The tab's controls are children of the window and are gone by the time the window's
// components are destroyed: nothing of them is touched here.
UpgradePanelProxy::~UpgradePanelProxy() = default;

void UpgradePanelProxy::SetData() {
    infoList = UpgradeMgr::Instance().GetTypeList(upgradeType);
    if (loopScroll) loopScroll->SetCount(static_cast<int>(infoList.size()));
    if (!tab_.Active()) tab_ = BindClick(btnTitle, [this] {
        if (onTab_) onTab_(upgradeType);
    });
    scrollTopPending_ = true;
    filledFrame_ = engine::Time::FrameCount();
}

void UpgradePanelProxy::ClearData() {
    tab_.Reset();
}

void UpgradePanelProxy::Show(bool show) { Util::SetExpandActive(root, show); }

void UpgradePanelProxy::RefreshVisible() {
    if (loopScroll) loopScroll->RefreshVisible();
}

void UpgradePanelProxy::Update(bool settled) {
    // A window opened this frame is laid out at the start of the next one; one that is
    // still growing in has no size to measure the list by.
    if (!scrollTopPending_ || !settled || engine::Time::FrameCount() == filledFrame_ || !root ||
        !root->ActiveInHierarchy())
        return;
    scrollTopPending_ = false;
    if (loopScroll) loopScroll->ScrollToTop();
}

void UpgradePanelProxy::FillItem(engine::SceneObject* item, int row) {
    if (!item || row < 1 || row > static_cast<int>(infoList.size())) return;
    UpgradeView* view = item->GetComponent<UpgradeView>();
    if (!view) {
        view = item->AddComponent<UpgradeView>();
        viewList.push_back(view);
    }
    view->SetData(item, infoList[static_cast<std::size_t>(row - 1)]);
}
