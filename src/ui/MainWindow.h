#pragma once
// The window over the factory scene during play. It holds the three parts of the main
// screen, built on its template's "Root/Top", "Root/Bottom" and "Root/FlyReward": the
// top panel, the bottom panel and the flying bonus. They are wired while the window is
// open. The top panel and the shop button wait until the player first has income; from
// then on they stay (this rule never hides them again). The settings gear
// ("Root/btnSettings") is there from the start and opens the settings panel. Over them
// all, on "Root/Guide", the first-time guide points a new player through the opening,
// and after it the next goal and the next factory's price stay in view.
#include <memory>

#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "scene/FlyRewardProxy.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/BottomPanelProxy.h"
#include "ui/ButtonBindings.h"
#include "ui/FirstGuideProxy.h"
#include "ui/NextGoalProxy.h"
#include "ui/TopPanelProxy.h"

class MainWindow : public BaseWindowWrapper<MainWindow> {
public:
    bool isShowBtn = false;
    std::unique_ptr<TopPanelProxy> topPanelProxy;
    std::unique_ptr<FlyRewardProxy> flyRewardProxy;
    std::unique_ptr<BottomPanelProxy> bottomPanelProxy;
    engine::Button* btnSettings = nullptr;
    std::unique_ptr<FirstGuideProxy> firstGuideProxy;
    std::unique_ptr<NextGoalProxy> nextGoalProxy;

    void ShowBtn();
    void OnFloorUnlock(const NoArgs&) { ShowBtn(); }

    void Update() override;

protected:
    void InitCtrl() override;
    void OnPreOpen() override { ShowBtn(); }
    void OnOpen() override;
    void OnClose() override;
    void InitMsg() override;

private:
};
