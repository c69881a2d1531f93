#pragma once
// The greeting of a floor that has just been built. The template holds one display model
// per floor number under "Root/Model/toilet" (child i is floor number i + 1); the one of
// the greeted floor is shown. Inside a model the kinds of building may each have their own
// art ("Toilet", "Cow", "Sheep"): the kind of the greeted floor's building is shown.
// OK asks for an interstitial ad from a factory's second floor on (the ad manager's pacing
// decides whether one shows), except after a floor opened through an ad; the first floor
// of a factory never leads to one.
#include <vector>

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "ui/BaseWindowWrapper.h"

class FloorInfo;

class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
public:
    engine::SceneObject* animalModelParent = nullptr;
    engine::Button* btnOK = nullptr;
    std::vector<engine::SceneObject*> toiletModelList;
    FloorInfo* floorInfo = nullptr;
    int FloorID = 0;

    // Opens the greeting, then hands it its floor (what the scene does on a new floor).
    static void Show(FloorInfo* floor);

    // Without a floor: "FloorInfo is null!" is logged and the models stay as they were.
    void SetData(FloorInfo* _floorInfo);
    void OnOKClick();
    // OK is the greeting's only way out.
    engine::Button* BackKeyButton() override { return btnOK; }

protected:
    void InitCtrl() override;
    void InitMsg() override;

private:
};
