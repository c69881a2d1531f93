#pragma once
// The welcome-back offer: after an absence of a minute or more it offers the total income
// per second times the seconds away, on top of what the factories credited themselves.
// Watching an ad pays it twice, 50 diamonds pay it three times, closing pays nothing.
// The offer is fixed when the window is filled; with no income it does not open.
#include <cstdint>

#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    static constexpr int AD_MUL = 2;
    static constexpr int DIAMOND_MUL = 3;
    static constexpr int FLY_COINS = 20;

    engine::Button* btnClose = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Button* btnAD = nullptr;
    engine::Button* btnDiamond = nullptr;
    engine::Text* txtCost = nullptr;
    int diamondCost = 50;
    double reward = 0;

    static void OpenWindow(std::int64_t _offlineTime);

    void OnCloseClick() { CloseWindow(); }
    void OnADClick();
    void OnDiamondClick();
    void Collect(int mul);

protected:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override { buttons_.UnbindAll(); }

private:
    ButtonBindings buttons_;
};
