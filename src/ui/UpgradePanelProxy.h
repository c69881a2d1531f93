#pragma once
// One tab of the research window (Common or Epic): its root, its tab button and a
// recycling list of research rows over the tab's research list. Rows are list items
// reused as they scroll; each gets its UpgradeView on first use. The tab's button is
// wired between SetData and ClearData, while the window is open.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "engine/controls/Button.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/ScrollRect.h"

class UpgradeInfo;
class UpgradeView;

class UpgradePanelProxy {
public:
    // onTab is called with the tab's type when its button is tapped.
    UpgradePanelProxy(engine::SceneObject* window, const std::string& rootPath, const std::string& btnPath,
                      UpgradeType type, std::function<void(UpgradeType)> onTab);
    UpgradePanelProxy(const UpgradePanelProxy&) = delete;
    UpgradePanelProxy& operator=(const UpgradePanelProxy&) = delete;
    ~UpgradePanelProxy();

    engine::SceneObject* root = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    UpgradeType upgradeType;
    engine::Button* btnTitle = nullptr;
    engine::RecyclingList* loopScroll = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    std::vector<UpgradeView*> viewList;  // every row view made so far
    std::vector<UpgradeInfo*> infoList;

    void SetData();
    void ClearData();
    void Show(bool show);
    // Refreshes the rows in view (a balance or a research level changed).
    void RefreshVisible();
    // The list goes back to its top once the tab was filled and the window is settled
    // (laid out, its opening animation over); the window calls this every frame.
    void Update(bool settled);

private:
    void FillItem(engine::SceneObject* item, int row);

    std::function<void(UpgradeType)> onTab_;
    engine::Subscription tab_;  // the title button, wired while the list is filled
    bool scrollTopPending_ = false;
    std::uint64_t filledFrame_ = 0;
};
