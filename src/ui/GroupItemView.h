#pragma once
// One card of the shop: a main label, an icon with a secondary label, and the buy button
// with its diamond price. Time warps show the cash they would pay now; boosts show their
// multiplier and what they last. Buying checks the price first: too few diamonds shows
// "Not much diamonds"; a free item is always taken.
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BoostInfo;
class ShopItemInfo;

class GroupItemView {
public:
    explicit GroupItemView(engine::SceneObject* go);
    GroupItemView(const GroupItemView&) = delete;
    GroupItemView& operator=(const GroupItemView&) = delete;
    virtual ~GroupItemView() = default;

    engine::SceneObject* root = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtMul = nullptr;
    engine::Button* button = nullptr;
    engine::Text* txtCost = nullptr;
    ShopItemInfo* info = nullptr;

    virtual void SetData(ShopItemInfo* row);
    virtual void Clear();
    virtual void Refresh() {}
    virtual void OnClick();
    // The buy button in the look of a price that can or cannot be paid now.
    void ShowPrice();

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};

class TimeWarpView : public GroupItemView {
public:
    using GroupItemView::GroupItemView;
    static constexpr int FLY_COUNT = 20;

    void SetData(ShopItemInfo* row) override;
    void Refresh() override;
    void OnClick() override;
};

class BoostView : public GroupItemView {
public:
    using GroupItemView::GroupItemView;
    BoostInfo* boostInfo = nullptr;

    void SetData(ShopItemInfo* row) override;
    void Refresh() override;
};
