/*
 * Writes both labels from the FactoryInfo of the view handed to SetData. The view is stored before
 * the refreshes because they read it; once ClearData has dropped it, they return without touching
 * the text.
 */
#include "scene/FactoryCollectUI.h"

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/Text.h"
#include "features/BoostMgr.h"
#include "scene/FactoryView.h"

FactoryCollectUI::FactoryCollectUI(engine::SceneObject* go) : ItemGO(go) {
    txtCurCoin = Util::GetChildControl<engine::Text>(go, "Canvas/txtCurCoin");
    txtEarn = Util::GetChildControl<engine::Text>(go, "Canvas/txtEarn");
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
    const FactoryMgr& mgr = FactoryMgr::Instance();
    // BoostMul counts only while BoostOpen is set, and BoostMgr's total multiplies on top: 100 per
    // second with a BoostMul of 2 and a total of 3 comes to 600.
    const double b = mgr.BoostOpen ? static_cast<double>(mgr.BoostMul) : 1.0;
    const double income = b * FactoryView->FactoryInfo->FloorsPerSecondIncome() *
                          static_cast<double>(BoostMgr::Instance().GetTotalMul());
    Util::SetText(txtEarn, "{0}/s", ToolMgr::Instance().ACNum(income, false, 3));
}

void FactoryCollectUI::ClearData() {
    FactoryView = nullptr;
    if (ItemGO) ItemGO->SetActive(false);
}
