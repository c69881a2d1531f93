#pragma once
// A group of the shop (time warps, boosts): its title and one card per catalogue item of
// its type, in table order. Cards are copies of a hidden template, reused between
// openings; the group's height follows its rows of cards.
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "engine/ui/Text.h"
#include "ui/GroupItemView.h"

class ShopGroupView {
public:
    ShopGroupView(engine::SceneObject* go, ItemType type);
    ShopGroupView(const ShopGroupView&) = delete;
    ShopGroupView& operator=(const ShopGroupView&) = delete;
    virtual ~ShopGroupView() = default;

    engine::SceneObject* root = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<GroupItemView>> viewList;

    virtual void RefreshList();
    // The group's height with its cards laid out in rows.
    float Height() const;

protected:
    virtual std::unique_ptr<GroupItemView> MakeView(engine::SceneObject* go) = 0;

private:
    ItemType type_;
};

class TimeWarpGroup : public ShopGroupView {
public:
    explicit TimeWarpGroup(engine::SceneObject* go) : ShopGroupView(go, ItemType::TimeWarp) {}

protected:
    std::unique_ptr<GroupItemView> MakeView(engine::SceneObject* go) override {
        return std::make_unique<TimeWarpView>(go);
    }
};

class BoostGroup : public ShopGroupView {
public:
    explicit BoostGroup(engine::SceneObject* go) : ShopGroupView(go, ItemType::Boost) {}

protected:
    std::unique_ptr<GroupItemView> MakeView(engine::SceneObject* go) override { return std::make_unique<BoostView>(go); }
};
