#pragma once
// The panel floating in front of the next floor to build: its price and buy button, or,
// while the floor is being built, the countdown with two ways to finish at once (a
// rewarded ad or diamonds). Hidden once every floor of the factory is built.
#include <string>

#include "engine/base/Subscription.h"

namespace engine {
class SceneObject;
class Text;
class Button;
class Image;
}  // namespace engine
class FactoryView;
class FactoryInfo;
class FloorInfo;

class FactoryUI {
public:
    explicit FactoryUI(engine::SceneObject* go);

    engine::SceneObject* ItemGO = nullptr;
    ::FactoryView* FactoryView = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    ::FloorInfo* FloorInfo = nullptr;
    engine::SceneObject* Lock = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Button* btnUnlock = nullptr;
    engine::Image* imgUnlock = nullptr;  // the buy buttons' faces: green, or grey without the cash
    engine::Image* imgBuilding = nullptr;
    engine::SceneObject* TimeLock = nullptr;
    engine::SceneObject* BuildingPermit = nullptr;
    engine::Text* txtBuildingCost = nullptr;
    engine::Button* btnBuilding = nullptr;
    engine::SceneObject* BuildingPermitPending = nullptr;
    engine::Text* txtTime = nullptr;
    engine::Text* txtSkipCost = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Button* btnSkip = nullptr;

    void SetData(::FactoryView* view);
    void ClearData();
    void RefreshUI();
    void RefreshUnlock();
    void OnUnlockClick() { Unlock(false); }
    void OnBuildingUnlockClick() { Unlock(true); }
    void OnADClick();
    void OnSkipClick();
    // The offer of the next floor is in view, whole: nothing needs to lead the player to it.
    bool OfferInView() const;

    // "1:02:05": whole hours (not padded), then minutes and seconds as two digits.
    static std::string FormatCountdown(double seconds);
    // Diamonds shown for finishing now: five per whole remaining minute, plus five.
    static double SkipCostShown(float progress, float totalMinutes);
    static constexpr const char* BTN_AFFORD = "btn_green";
    static constexpr const char* BTN_SHORT = "btn_off";

private:
    bool IsCanRefresh();
    void RefreshWaitCutDown();
    void RefreshAffordable();
    void Unlock(bool isBuilding);
    void SuccessAD();

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};
