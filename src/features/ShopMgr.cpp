/*
 * Builds one ShopItemInfo per RefShop record and routes unlocks to them. Init needs
 * RefShop::cacheMap filled beforehand and subscribes to the bus; from then on requests pass
 * through TryUnLockItem, which tests the condition, while finished tasks unlock their items
 * directly.
 */
#include "features/ShopMgr.h"

#include <string>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "refdata/RefShop.h"

void ShopMgr::Init() {
    m_useItemId = LocalSave::GetInt(SaveKeys::UseItemID, 0);
    // Destroys the items of an earlier Init, so pointers handed out by GetTypeList or GetItemInfo
    // must not be kept across it. The new items point into cacheMap, whose records must outlive
    // them.
    itemInfoDic.clear();
    for (const auto& [key, record] : RefShop::cacheMap)
        itemInfoDic[record.ItemType].push_back(std::make_unique<ShopItemInfo>(&record));
    Send& bus = Send::Instance();
    subs_ += bus.Subscribe<SendType::TryUnLockItem>(this, &ShopMgr::OnUnLockItem);
    subs_ += bus.Subscribe<SendType::TaskComplete>(this, &ShopMgr::OnTaskComplete);
}

// Ends the subscriptions only; the items and the item in use stay readable.
void ShopMgr::Clear() { subs_.Reset(); }

void ShopMgr::SetUseItemId(int value) {
    m_useItemId = value;
    LocalSave::SetInt(SaveKeys::UseItemID, value);
    Send::Instance().SendMsg<SendType::UseItemChange>({value});
}

std::vector<ShopItemInfo*> ShopMgr::GetTypeList(ItemType type) const {
    std::vector<ShopItemInfo*> out;
    auto it = itemInfoDic.find(type);
    if (it != itemInfoDic.end())
        for (auto& item : it->second) out.push_back(item.get());
    return out;
}

ShopItemInfo* ShopMgr::GetItemInfo(int itemId) const {
    const RefShop* record = RefShop::GetRef(itemId);
    if (!record) return nullptr;
    // The record supplies the type, so only that type's list is searched.
    for (ShopItemInfo* item : GetTypeList(record->ItemType))
        if (item->refShop->ItemId == itemId) return item;
    return nullptr;
}

void ShopMgr::TryUnLockItem(int itemId) {
    ShopItemInfo* item = GetItemInfo(itemId);
    if (!item) {
        engine::Log::Error(fmt::format("iteminfo is null:{}", itemId));
        return;
    }
    // Tested again here because UnLock takes the price without checking, and this method can be
    // called without going through the item.
    if (!item->CanUnLock()) {
        engine::Log::Error(fmt::format("Condition is Fail:{}", itemId));
        return;
    }
    item->UnLock();
}

bool ShopMgr::HasNewItem() const {
    for (auto& [type, items] : itemInfoDic)
        for (auto& item : items)
            if (item->HasNewItem()) return true;
    return false;
}

void ShopMgr::OnTaskComplete(const TaskCompleteArgs& args) {
    // Goes through the whole catalogue without stopping at a match, as several items may wait for
    // the same task. CanUnLock is not asked, since the message itself reports the task as
    // complete.
    for (auto& [type, items] : itemInfoDic)
        for (auto& item : items)
            if (item->refShop->UnLockType == UnLockType::Task && item->refShop->Param == args.taskId) item->UnLock();
}
