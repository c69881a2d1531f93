/*
 * Greets a new floor by showing the one display model that matches its number, in the art of its
 * building's kind. Show opens the window and then passes the floor to SetData, which picks from
 * the models gathered in InitCtrl. OK may ask for an ad, forgets the floor and closes.
 */
#include "ui/NewFloorWindow.h"

#include "core/EnumNames.h"
#include "core/Util.h"
#include "economy/FloorInfo.h"
#include "engine/base/Log.h"
#include "scene/Controls.h"
#include "sdk/AdManager.h"
#include "ui/ButtonBindings.h"
#include "ui/WindowMgr.h"

void NewFloorWindow::Show(FloorInfo* floor) {
    WindowMgr::Instance().OpenWindow<NewFloorWindow>();
    if (NewFloorWindow* w = Instance()) w->SetData(floor);
}

void NewFloorWindow::InitCtrl() {
    static const panel::Controls<NewFloorWindow> controls = {
        {"Root/Model/toilet", &NewFloorWindow::animalModelParent},
        {"Root/btnOK", &NewFloorWindow::btnOK},
    };
    panel::FindControls(*this, gameObject(), controls, WindowName());
    // The order of the children is what ties a model to its floor number, so it must not change in
    // the template.
    if (animalModelParent)
        for (auto& child : animalModelParent->Children()) toiletModelList.push_back(child.get());
}

void NewFloorWindow::InitMsg() {
    static const panel::Clicks<NewFloorWindow> clicks = {
        {&NewFloorWindow::btnOK, &NewFloorWindow::OnOKClick},
    };
    panel::BindClicks(*this, clicks, subs_);
}

void NewFloorWindow::SetData(FloorInfo* _floorInfo) {
    if (!_floorInfo) {
        engine::Log::Error("FloorInfo is null!");
        return;
    }
    floorInfo = _floorInfo;
    FloorID = floorInfo->GetFloorID();
    // The art is found by name, so an art child must be called exactly what EnumName returns.
    const std::string kind = EnumName(floorInfo->FactoryType);
    for (std::size_t i = 0; i < toiletModelList.size(); ++i) {
        engine::SceneObject* model = toiletModelList[i];
        // Floor 3 shows index 2. A number beyond the list leaves all models hidden.
        const bool shown = static_cast<int>(i) + 1 == FloorID;
        model->SetActive(shown);
        if (!shown) continue;
        // A model drawn once for every kind keeps its single art; one with art per kind
        // shows the building's own.
        bool perKind = false;
        // A first pass looks for the kind's name; hiding children without it would blank a model
        // with a single art.
        for (auto& art : model->Children()) perKind = perKind || art->Name() == kind;
        if (perKind)
            for (auto& art : model->Children()) art->SetActive(art->Name() == kind);
    }
}

void NewFloorWindow::OnOKClick() {
    // Without ads enabled there is no ad manager to ask.
    using VantoGames::AdManager;
    if (FloorID > 1 && floorInfo && !floorInfo->IsAdUnlock && AdManager::Exists())
        AdManager::Instance().ShowInterstitialAD();
    // Cleared after the ad test has read it, so a further tap would ask for no second ad.
    floorInfo = nullptr;
    CloseWindow();
}
