#pragma once
// One shop item and what it takes to get it: free, holding enough cash (nothing is
// spent), a finished task, or a diamond price. Time warps pay seconds of the current
// income at once and boosts start at once; both can be bought again and again. Other
// item types are permanent unlocks kept in the store.
#include <string>

#include "core/EnumNames.h"
#include "core/GameEnums.h"

class RefShop;

enum class UnLockItemResult { Unlocked = 0, Fail = 1, Success = 2 };

template <>
struct EnumTraits<UnLockItemResult> {
    static constexpr const char* typeName = "UnLockItemResult";
    static constexpr std::pair<UnLockItemResult, const char*> members[] = {
        {UnLockItemResult::Unlocked, "Unlocked"}, {UnLockItemResult::Fail, "Fail"}, {UnLockItemResult::Success, "Success"}};
};

class ShopItemInfo {
public:
    explicit ShopItemInfo(const RefShop* record);

    const RefShop* refShop;
    ShopItemState itemState = ShopItemState::Lock;

    // Lock or CanUse from the stored unlock flag; InUse when it is the shop's item in use.
    void Refresh();
    bool CanUnLock() const;
    // The purchase, without checking CanUnLock: pays the price, then gives the item and
    // shows "Get {0} Cash!" or "Get {0} Boost!"; posts UnLockItemSuccess.
    void UnLock();
    std::string GetDesc() const;
    // "<color=#00FF00>cash</color>/threshold" (red while not reached) for Gold and Task items.
    std::string GetProgress() const;
    UnLockItemResult TryUnLockItem();
    bool HasNewItem() const;
    // The cash a time warp pays now.
    double TimeWarpCash() const;
};
