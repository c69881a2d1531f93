#pragma once
// The treasure chest behind a chest tip: it sells for 10 to 29 times the income per
// second (times 3), paid at once, after which an interstitial ad may follow. Selling is
// the only way out; the chest goes back to its tip group when the window closes.
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ButtonBindings.h"

class TipGiftInfo;

class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
public:
    static constexpr int FLY_COINS = 10;

    engine::Button* btnSell = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Image* imgIcon = nullptr;
    TipGiftInfo* tipGiftInfo = nullptr;
    int factoryID = 0;
    double reward = 0;

    static void OpenWindow(TipGiftInfo* _info, int _factoryID);

    void Refresh();
    void OnSellClick();
    // Selling is the chest's only way out.
    engine::Button* BackKeyButton() override { return btnSell; }

protected:
    void InitCtrl() override;
    void OnPreOpen() override { Refresh(); }
    void OnPreClose() override;
    void InitMsg() override;

private:
};
