#include "ui/MaskItemView.h"

void MaskItemView::SetData(engine::SceneObject* winTR) {
    if (!ItemGO || !winTR) return;
    ItemGO->layer = winTR->layer;
    ItemGO->SetName("Mask");
    ItemGO->SetParent(winTR->Parent());
    // Last first, so that taking the window's place moves the window one step up.
    ItemGO->SetAsLastSibling();
    ItemGO->SetSiblingIndex(winTR->SiblingIndex());
    State = UIMaskState::Use;
    ItemGO->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    if (ItemGO) ItemGO->SetActive(false);
}
