#pragma once
// The CEO window: every CEO in the CEO list's order as a card, and the hire area with the
// price of the next random hire ("Free" for the first). The hire area goes once every CEO
// is hired. Cards are copies of a hidden template, kept and reused between openings;
// while open, every CEO change rebuilds them. Each opening shows the cards from the top.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/CEOView.h"

class CEOWindow : public BaseWindowWrapper<CEOWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::SceneObject* hire = nullptr;
    engine::Text* txtHireCost = nullptr;
    engine::Button* btnHire = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<CEOView>> viewList;
    engine::ScrollRect* scrollCards = nullptr;  // the cards scroll when more than fit

    void Rebuild();
    void OnHireClick();
    void OnCEOUpgrade(const NoArgs&) { Rebuild(); }
    // The hire button in the look of a price the diamonds do or do not reach.
    void RefreshHirePrice();
    void RefreshPrices();
    void OnDiamondChange(const PayloadOf<SendType::DiamondChange>&) { RefreshPrices(); }

    void Update() override;

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

private:
    bool scrollTopPending_ = false;
    std::uint64_t openedFrame_ = 0;
};
