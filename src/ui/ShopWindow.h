#pragma once
// The shop: time warps (cash worth hours or days of the current income, at once) and
// boosts (a coin multiplier that starts at once), bought with diamonds. It borrows the
// top bar's close button, so the balances stay in view above it. A time warp is worth
// the current income, so its figure follows the speed boost starting or ending.
#include <memory>

#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/ShopGroupView.h"

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    engine::RectTransform* groupParent = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::unique_ptr<TimeWarpGroup> timeWarpGroup;
    std::unique_ptr<BoostGroup> boostGroup;
    // Where diamonds come from, in the cells the time warps leave free (else below the
    // boosts): each button opens its window over the shop.
    engine::SceneObject* sources = nullptr;
    engine::Button* btnMissionSource = nullptr;
    engine::Button* btnAchievementSource = nullptr;
    engine::Button* btnSpinSource = nullptr;

    void RefreshGroups();

    void OnUseItemChange(const UseItemChangeArgs&) { RefreshGroups(); }
    void OnUnLockItemSuccess(const UnLockItemSuccessArgs&) { RefreshGroups(); }
    void OnDiamondChange(const PayloadOf<SendType::DiamondChange>&) { RefreshPrices(); }
    // Which prices the diamonds reach, for every card.
    void RefreshPrices();
    void OnSpeedBoostOpen(const SpeedBoostOpenArgs&) {
        if (timeWarpGroup) timeWarpGroup->RefreshList();
    }

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;

private:
    // Stacks the groups under each other and sizes the scrolling content to hold them.
    void LayoutGroups();
    void InitSources();
    bool PlaceSourcesBesideTimeWarps();
    void BindSources();
};
