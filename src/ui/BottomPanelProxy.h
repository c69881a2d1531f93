#pragma once
// The lower part of the main screen: the collect button with the current factory's
// unpaid coin, the mission and achievement buttons with their badges, research and shop,
// and the previous / next factory and world-portal buttons.
#include "core/SendType.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/ui/Text.h"

class BottomPanelProxy {
public:
    explicit BottomPanelProxy(engine::SceneObject* go);
    BottomPanelProxy(const BottomPanelProxy&) = delete;
    BottomPanelProxy& operator=(const BottomPanelProxy&) = delete;
    ~BottomPanelProxy();

    engine::SceneObject* root = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnMission = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnPre = nullptr;
    engine::Button* btnPortal = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Button* btnAchievement = nullptr;
    engine::Text* txtCoin = nullptr;
    engine::Text* txtAchTip = nullptr;
    engine::Text* txtMissionTip = nullptr;
    engine::SceneObject* achTipTR = nullptr;
    engine::SceneObject* missionTipTR = nullptr;
    engine::ParticleEffect* psCoin = nullptr;

    void OnOpen();
    void OnClose();
    void Refresh();
    void ShowBtn(bool show);

    void RefreshMissionTip();
    void RefreshAchievementTip();
    // The coin of the current factory; left as it is when there is none.
    void RefreshCoin();
    void RefreshPortal();
    // Previous and next look usable only when they lead somewhere.
    void RefreshNavigation();

    void OnBtnPreClick();
    void OnBtnNextClick();
    void OnBtnPortalClick();
    void OnBtnCollectClick();

    void OnWorldChange(const WorldChangeArgs&);
    void OnMissionTip(const NoArgs&) { RefreshMissionTip(); }
    void OnFloorUnlock(const NoArgs&);
    void OnFactoryChange(const NoArgs&);
    void OnUnlockAllView(const NoArgs&);
    void OnFactoryCoinChange(const FactoryCoinChangeArgs&) { RefreshCoin(); }
    void OnAchievementCanComplete(const NoArgs&) { RefreshAchievementTip(); }
    void OnAchievementProfitChange(const NoArgs&) { RefreshAchievementTip(); }

private:
    engine::Subscriptions subs_;  // the buttons and messages it follows while open
};
