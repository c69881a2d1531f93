#pragma once
// The prestige offer of one floor at its last level: from stage p to p + 1, which doubles
// what the floor earns for good and starts it again at level 1. The reset is paid for
// with a rewarded ad. The floor label only offers it for a floor that can take it.
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

class FloorInfo;

class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    engine::Text* txtCurStage = nullptr;
    engine::Text* txtNextStage = nullptr;
    engine::Text* txtProfit = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnReset = nullptr;
    FloorInfo* floorInfo = nullptr;

    // Right after the window was opened: shows this floor's offer.
    void SetData(FloorInfo* _info);
    void OnResetClick();
    void OnCloseClick() { CloseWindow(); }

protected:
    void InitCtrl() override;
    void InitMsg() override;

private:
};
