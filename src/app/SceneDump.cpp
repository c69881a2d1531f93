/*
 * Builds a JSON picture of what the factory view and the camera hold right now, reading live view
 * objects without changing them. Counts come from the view's lists and label texts are copied as
 * shown, so they can be compared with the model's figures.
 */
#include "app/SceneDump.h"

#include "core/EnumNames.h"
#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "scene/CameraViewMgr.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "scene/FloorView.h"

namespace {

// Three plain numbers in braces become a JSON array, [x, y, z].
nlohmann::json Vec(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// What a label shows, so a run can set it beside the model's figure.
std::string Shown(const engine::Text* label) { return label ? label->text : std::string(); }

}  // namespace

nlohmann::json DumpScene() {
    nlohmann::json s;
    FactoryView* view = FactoryViewMgr::Instance().CurrentFactoryView();
    // Without a view or its factory info the ID is 0, and without a view the keys set inside the
    // block below are absent.
    s["factory"] = view && view->FactoryInfo ? view->FactoryInfo->FactoryID : 0;
    s["template"] = view && view->ItemGO ? view->ItemGO->Name() : "";
    s["inChange"] = FactoryViewMgr::Instance().InChange();
    if (view) {
        s["coinPiles"] = view->curMoneyCount;
        s["flyingCoins"] = view->flyMoneyList.size();
        s["passersBy"] = view->randomMoveList.size();
        s["office"] = {{"coin", Shown(view->FactoryCollectUI.txtCurCoin)}, {"earn", Shown(view->FactoryCollectUI.txtEarn)}};
        s["nextFloorPrice"] = Shown(view->FactoryUI.txtCost);
        // Made an array from the start, so a factory without floor views gives [] and not null.
        nlohmann::json floors = nlohmann::json::array();
        for (auto& [id, floor] : view->floorViewDic) {
            // Pairs that begin with a string make nlohmann build an object. A floor view without
            // its info gets an empty state.
            floors.push_back({{"floorId", id},
                              {"state", floor->FloorInfo ? EnumName(floor->FloorInfo->State) : std::string()},
                              {"queuing", floor->productToWaitList.size() + floor->productWaitList.size()},
                              {"served", floor->productToiletList.size()},
                              {"leaving", floor->productLeaveList.size()},
                              {"parked", floor->productPool.size()},
                              {"popUps", floor->earnProxyList.size()},
                              {"incomeLabel", Shown(floor->floorUI.txtIncome)},
                              {"costLabel", Shown(floor->floorUI.txtCost)}});
        }
        s["floors"] = floors;
    }
    CameraViewMgr& cam = CameraViewMgr::Instance();
    engine::Camera* camera = cam.MainCamera();
    // A missing camera gives false, a default position and a field of view of 0, so these keys are
    // present either way. The position is relative to the parent object.
    s["camera"] = {{"enabled", camera && camera->enabled},
                   {"position", camera && camera->gameObject() ? Vec(camera->gameObject()->localPosition) : Vec({})},
                   {"target", Vec(cam.TargetPos())},
                   {"highest", cam.Highest()},
                   {"fieldOfView", camera ? camera->fieldOfView : 0.f},
                   {"isClosest", cam.IsClosest()}};
    return s;
}
