/*
 * Decides whether a shop item can be had, hands it over and words its condition for the shop
 * window. The item's UnLockType selects the condition and the texts, while its ItemType selects
 * what UnLock gives. A purchase starts in TryUnLockItem, which only posts a request; ShopMgr
 * receives it, checks the condition again and calls UnLock. The state is derived from LocalSave
 * and ShopMgr's item in use, so Refresh must run after either changes.
 */
#include "features/ShopItemInfo.h"

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "features/BoostMgr.h"
#include "features/DescFormat.h"
#include "features/ShopMgr.h"
#include "features/TaskMgr.h"
#include "refdata/RefShop.h"
#include "refdata/RefTask.h"
#include "sdk/RewardedAdStep.h"

namespace {

void LogUndefined(UnLockType type) { engine::Log::Error(fmt::format("not define type:{}", EnumName(type))); }

std::string ProgressText(bool reached, const std::string& value, int goal) {
    return reached ? FormatDesc("<color=#00FF00>{0}</color>/{1}", value, goal)
                   : FormatDesc("<color=#FF0000>{0}</color>/{1}", value, goal);
}

}  // namespace

ShopItemInfo::ShopItemInfo(const RefShop* record) : refShop(record) { Refresh(); }

void ShopItemInfo::Refresh() {
    itemState = LocalSave::GetBool(SaveKeys::UnLockItemId(refShop->ItemId), false) ? ShopItemState::CanUse
                                                                                   : ShopItemState::Lock;
    // Comes last so that being in use overrides both Lock and CanUse.
    if (ShopMgr::Instance().UseItemId() == refShop->ItemId) itemState = ShopItemState::InUse;
}

bool ShopItemInfo::CanUnLock() const {
    switch (refShop->UnLockType) {
        case UnLockType::None: return true;
        // Holding exactly the threshold is enough. This is a test of the balance only; UnLock
        // takes no cash for it.
        case UnLockType::Gold: return refShop->Param <= CurrencyMgr::Instance().Gold();
        case UnLockType::Diamond: return refShop->Param <= CurrencyMgr::Instance().Diamond();
        case UnLockType::Task: return TaskMgr::Instance().TaskHasComplete(refShop->Param);
        default: LogUndefined(refShop->UnLockType); return false;
    }
}

// With an income of 50 per second and a Value of 3600, the warp pays 180,000. The income is read
// at each call, so the amount shown earlier can differ from the amount paid.
double ShopItemInfo::TimeWarpCash() const { return FactoryMgr::Instance().FactorysPerSecondIncome * refShop->Value; }

void ShopItemInfo::UnLock() {
    // A boost without its record would take the price and give nothing.
    if (refShop->ItemType == ItemType::Boost && !BoostMgr::Instance().GetInfo(refShop->Value)) {
        engine::Log::Error("BoostInfo is null!");
        return;
    }
    // Diamonds are the one price that is deducted, and this happens without looking at the
    // balance, so callers test CanUnLock beforehand.
    if (refShop->UnLockType == UnLockType::Diamond) CurrencyMgr::Instance().MinusDiamond(refShop->Param);
    switch (refShop->ItemType) {
        case ItemType::Boost:
            BoostMgr::Instance().AddBoost(refShop->Value, true, true);
            VantoGames::ShowTip(FormatDesc("Get {0} Boost!", refShop->Desc));
            break;
        case ItemType::TimeWarp: {
            // Computed once, so the tip names the same amount that was added.
            double cash = TimeWarpCash();
            CurrencyMgr::Instance().AddCoin(cash);
            VantoGames::ShowTip(FormatDesc("Get {0} Cash!", ToolMgr::Instance().ACNum(cash, false, 3)));
            break;
        }
        default:
            // The flag must be stored before Refresh, which reads it back to move the item from
            // Lock to CanUse. Boosts and time warps store no flag, which keeps them locked and so
            // open to being bought again.
            LocalSave::SetBool(SaveKeys::UnLockItemId(refShop->ItemId), true);
            Refresh();
            break;
    }
    // For a boost or a time warp this carries the state from before the purchase, since no Refresh
    // ran.
    Send::Instance().SendMsg<SendType::UnLockItemSuccess>({itemState});
}

std::string ShopItemInfo::GetDesc() const {
    switch (refShop->UnLockType) {
        case UnLockType::None: return refShop->Desc;
        case UnLockType::Gold: return FormatDesc(refShop->Desc, refShop->Param);
        case UnLockType::Task: {
            TaskInfo* task = TaskMgr::Instance().GetTaskInfo(refShop->Param);
            if (!task) {
                engine::Log::Error(fmt::format("taskinfo is null:{}", refShop->Param));
                return {};
            }
            // The text's placeholder takes the task's target, not the task id held in Param.
            return FormatDesc(refShop->Desc, task->refTask->Condition);
        }
        case UnLockType::Diamond: return {};
        default: LogUndefined(refShop->UnLockType); return {};
    }
}

std::string ShopItemInfo::GetProgress() const {
    switch (refShop->UnLockType) {
        case UnLockType::Gold:
            // The balance is shortened by ACNum while the threshold is written out in full; the
            // colour comes from CanUnLock, so it agrees with what a purchase would decide.
            return ProgressText(CanUnLock(), ToolMgr::Instance().ACNum(CurrencyMgr::Instance().Gold(), false, 3),
                                refShop->Param);
        case UnLockType::Task: {
            TaskInfo* task = TaskMgr::Instance().GetTaskInfo(refShop->Param);
            if (!task) {
                engine::Log::Error(fmt::format("taskinfo is null:{}", refShop->Param));
                return {};
            }
            return ProgressText(CanUnLock(), std::to_string(task->CurValue()), task->refTask->Condition);
        }
        case UnLockType::None: return {};
        default: LogUndefined(refShop->UnLockType); return {};
    }
}

UnLockItemResult ShopItemInfo::TryUnLockItem() {
    // Permanent items that are already unlocked or in use stop here, before a second request could
    // charge for them again.
    if (itemState != ShopItemState::Lock) return UnLockItemResult::Unlocked;
    if (!CanUnLock()) return UnLockItemResult::Fail;
    Send::Instance().SendMsg<SendType::TryUnLockItem>({refShop->ItemId});
    // Success means that the request was posted; the item itself is given by ShopMgr's handler.
    return UnLockItemResult::Success;
}

bool ShopItemInfo::HasNewItem() const {
    // A missing flag reads as 1, so an item counts as new from its unlock until another value is
    // stored. A locked item or the one in use does not count.
    return itemState == ShopItemState::CanUse && LocalSave::GetInt(SaveKeys::NewItemId(refShop->ItemId), 1) == 1;
}
