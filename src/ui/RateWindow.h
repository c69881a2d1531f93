#pragma once
// The rating prompt: Yes hands over to the store's rating dialog and closes, No only
// closes. Nothing is stored; the prompt's trigger decides whether it comes again.
#include "engine/controls/Button.h"
#include "ui/BaseWindowWrapper.h"

class RateWindow : public BaseWindowWrapper<RateWindow> {
public:
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;

    void OnYesClick();
    void OnNoClick() { CloseWindow(); }
    // Backing out of the question is saying No.
    engine::Button* BackKeyButton() override { return btnNo; }

protected:
    void InitCtrl() override;
    void InitMsg() override;

private:
};
