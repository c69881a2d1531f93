/*
 * Writes a factory's coin and its earnings per second into two labels. SetData binds the view,
 * fills both texts and only then shows the object. The refreshes read the figures through the
 * bound view each time, and return early while there is no view or it has no factory info.
 * ClearData unbinds and hides, so a refresh that arrives later changes nothing until the next
 * SetData.
 */
#include "scene/FactoryCollectUI.h"

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FactoryInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "scene/Controls.h"
#include "scene/FactoryView.h"

FactoryCollectUI::FactoryCollectUI(engine::SceneObject* go) : ItemGO(go) {
    static const panel::Controls<FactoryCollectUI> controls = {
        {"Canvas/txtCurCoin", &FactoryCollectUI::txtCurCoin},
        {"Canvas/txtEarn", &FactoryCollectUI::txtEarn},
    };
    panel::FindControls(*this, go, controls, "FactoryCollectUI");
}

void FactoryCollectUI::SetData(::FactoryView* view) {
    FactoryView = view;
    RefreshCoin();
    RefreshIncome();
    if (ItemGO) ItemGO->SetActive(true);
}

void FactoryCollectUI::RefreshCoin() {
    if (!FactoryView || !FactoryView->FactoryInfo) return;
    Util::SetText(txtCurCoin, ToolMgr::Instance().ACNum(FactoryView->FactoryInfo->Coin(), false, 3));
}

void FactoryCollectUI::RefreshIncome() {
    if (!FactoryView || !FactoryView->FactoryInfo) return;
    // The floors' income already counts a running speed boost; multiplying by it here
    // again showed nine times the calm figure while one ran.
    Util::SetText(txtEarn, "{0}/s", ToolMgr::Instance().ACNum(FactoryView->FactoryInfo->EarnPerSecond(), false, 3));
}

void FactoryCollectUI::ClearData() {
    FactoryView = nullptr;
    if (ItemGO) ItemGO->SetActive(false);
}
