#pragma once
// The upper part of the main screen: the spin-wheel and shop (boost multiplier) buttons,
// the button that flies the camera up to the next floor to build, and the left column
// with the CEO strip, the pop-up tip buttons and the bonus timers. It stays hidden until
// the player first earns, and hides while the world portal shows.
#include <cstdint>
#include <memory>

#include "core/SendType.h"
#include "core/Util.h"
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/ui/Text.h"
#include "ui/CEOPanelProxy.h"
#include "ui/TimePanelProxy.h"
#include "ui/TipPanelProxy.h"

class TopPanelProxy {
public:
    explicit TopPanelProxy(engine::SceneObject* go);
    TopPanelProxy(const TopPanelProxy&) = delete;
    TopPanelProxy& operator=(const TopPanelProxy&) = delete;
    ~TopPanelProxy();

    engine::SceneObject* root = nullptr;
    engine::Button* btnSpin = nullptr;
    engine::Button* btnNewFloor = nullptr;
    engine::Button* btnMultiple = nullptr;
    engine::Text* txtMultiple = nullptr;
    // The time left of the shop's boosts: the soonest to end, as that is how long the
    // multiplier on the rocket holds.
    engine::SceneObject* multipleTimer = nullptr;
    engine::Text* txtMultipleTime = nullptr;
    std::unique_ptr<CEOPanelProxy> ceoPanelProxy;
    std::unique_ptr<TipPanelProxy> tipPanelProxy;
    std::unique_ptr<TimePanelProxy> timePanelProxy;

    void OnOpen();
    void OnClose();
    void Update();
    void ShowBtn(bool show);
    // Shown while a floor can be built, the camera is far below the top and no portal shows.
    void RefreshNewFloor();
    void RefreshMultiple();
    void RefreshMultipleTime();
    // Seconds until the first running shop boost ends; 0 while none runs.
    static std::int64_t SoonestBoostLeft();

    void OnGoldChange(const GoldChangeArgs&) { RefreshNewFloor(); }
    void OnFloorUnlock(const NoArgs&) { RefreshNewFloor(); }
    void OnFactoryChange(const NoArgs&) { RefreshNewFloor(); }
    void OnShowTopPanel(const NoArgs&) { Util::SetExpandActive(root, true); }
    void OnHideTopPanel(const NoArgs&) { Util::SetExpandActive(root, false); }
    void OnUnlockAllView(const NoArgs&) { Util::SetExpandActive(root, true); }
    void OnCameraClosetChange(const NoArgs&) { RefreshNewFloor(); }
    void OnTotalBoostMulChange(const NoArgs&) { RefreshMultiple(); }
    void OnBoostTime(const BoostTimeArgs&) { RefreshMultipleTime(); }

private:
    engine::Subscriptions subs_;  // the buttons and messages it follows while open
};
