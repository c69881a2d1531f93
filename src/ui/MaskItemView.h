#pragma once
// One dimming mask: a full-screen copy of "ui/Prefab/WindowMask" that stands directly
// behind the masked window it serves. Masks are never destroyed; a released one waits
// hidden for the next masked window.
#include "engine/scene/SceneObject.h"
#include "ui/WindowEnums.h"

class MaskItemView {
public:
    explicit MaskItemView(engine::SceneObject* itemGO) : ItemGO(itemGO) {}

    engine::SceneObject* const ItemGO;
    UIMaskState State = UIMaskState::None;

    // Puts the mask beside the window (same parent and layer), directly behind it, shown.
    void SetData(engine::SceneObject* winTR);
    void ClearData();
};
