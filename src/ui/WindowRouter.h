#pragma once
// Decides which window opens when the model or the scene asks: the windows of each game
// state (StateSwitched closes every group, then Loading opens LoadingWindow and Main
// opens MainWindow and TopDataWindow), the save-problem tip ("Progress not saved: {0}"),
// the save notice (a damaged store restored from a backup) as a tip,
// the offline offer, the rating prompt, the new-floor greeting, the new-world window
// (opened and closed with the portal), the prestige window of a floor and the bonus
// window of a flying reward. app/ calls Init once, before the start-up runs.
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"

class WindowRouter : public Singleton<WindowRouter> {
public:
    void Init();

private:
    friend class Singleton<WindowRouter>;
    WindowRouter() = default;

    void OnStateSwitched(const StateSwitchedArgs& args);
    void OnSaveProblem(const SaveProblemArgs& args);
    void OnSaveNotice(const SaveNoticeArgs& args);
    void OnShowOffline(const ShowOfflineOfferArgs& args);
    void OnShowRate(const NoArgs&);
    void OnShowNewFloor(const ShowNewFloorGreetingArgs& args);
    void OnShowNewWorld(const NoArgs&);
    void OnHideNewWorld(const NoArgs&);
    void OnShowResetFloor(const ShowPrestigeOfferArgs& args);
    void OnShowFlyReward(const ShowFlyRewardOfferArgs& args);

    engine::Subscriptions subs_;
};
