#pragma once
// The shop catalogue by item type, in table order, and the permanently unlocked item in
// use. Purchases run through the items; an unlock asked for on the bus (TryUnLockItem)
// or earned by a finished task (TaskComplete) is carried out here.
#include <map>
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/ShopItemInfo.h"

class ShopMgr : public Singleton<ShopMgr> {
public:
    void Init();
    void Clear();

    // Stored under "UseItemID"; setting it posts UseItemChange.
    int UseItemId() const { return m_useItemId; }
    void SetUseItemId(int value);

    // That type's items, or an empty list.
    std::vector<ShopItemInfo*> GetTypeList(ItemType type) const;
    ShopItemInfo* GetItemInfo(int itemId) const;
    // Unlocks the item when its condition holds; logs why not otherwise.
    void TryUnLockItem(int itemId);
    bool HasNewItem() const;

    void OnUnLockItem(const TryUnLockItemArgs& args) { TryUnLockItem(args.itemId); }
    void OnTaskComplete(const TaskCompleteArgs& args);

private:
    friend class Singleton<ShopMgr>;
    ShopMgr() = default;
    int m_useItemId = 0;
    std::map<ItemType, std::vector<std::unique_ptr<ShopItemInfo>>> itemInfoDic;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
