#pragma once
// The bar at the top of the main screen: cash and diamonds with their add buttons (both
// open the shop), a close button that another window may borrow (ShowTopClose with its
// name), and the reward icons that fly into the balances (ShowFlyCoin). It stays open for
// the whole main state; the balances themselves change only through the currencies.
#include <memory>
#include <string>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/NumberPanelProxy.h"

class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
public:
    static constexpr const char* COIN_ICON = "coin_02";
    static constexpr const char* DIAMOND_ICON = "diamond_11";
    static constexpr float FLY_RADIUS = 0.75f;
    static constexpr float FLY_SIZE = 1.0f;

    engine::Text* txtCurrency = nullptr;
    engine::Text* txtDiamond = nullptr;
    engine::Image* imgCoin = nullptr;
    engine::Image* imgDiamond = nullptr;
    engine::Button* btnAddMoney = nullptr;
    engine::Button* btnAddDiamond = nullptr;
    engine::Button* btnClose = nullptr;
    std::string closeWindowName;
    // A tap on the cash shows it in full, with the suffixes explained.
    engine::Button* btnCoin = nullptr;
    std::unique_ptr<NumberPanelProxy> numberPanel;

    void RefreshCurrency();
    void OnCloseClick();

    void OnGoldChange(const GoldChangeArgs&) { RefreshCurrency(); }
    void OnDiamondChange(const PayloadOf<SendType::DiamondChange>&) { RefreshCurrency(); }
    void OnShowTopClose(const ShowTopCloseArgs& args);
    void OnShowFlyCoin(const ShowFlyCoinArgs& args);

protected:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshCurrency(); }
    void InitMsg() override;

private:
    void InitNumberPanel();
    void BindNumberPanel();
};
