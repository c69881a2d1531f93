/*
 * Runs the feature windows' actions, each in the same order: open a journal Entry, stop if it is
 * refused, check the preconditions, then call the feature's own operation. The Entry comes before
 * the checks, so an attempt that fails a check is noted as well, even one with a null target. It
 * is a named local so that it lasts to the end of the function and commands issued inside count as
 * nested. Spin and CollectSpinPrize are the two halves of one action and share the drawn index
 * through PendingOffers.
 */
#include "features/FeatureCommands.h"

#include "features/AchievementData.h"
#include "features/CEOMgr.h"
#include "features/MissionInfo.h"
#include "features/PendingOffers.h"
#include "features/ShopItemInfo.h"
#include "features/SpinMgr.h"
#include "features/UpgradeInfo.h"
#include "refdata/RefShop.h"
#include "refdata/RefUpgrade.h"
#include "features/CommandJournal.h"

namespace commands {

namespace {
PendingOffers& Offers() { return PendingOffers::Instance(); }
}

CommandResult BuyResearch(UpgradeInfo* research) {
    const CommandJournal::Entry journal({CommandKind::BuyResearch, research});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!research) return CommandResult::NoOffer;
    if (!research->IsUnLock()) return CommandResult::Locked;
    if (research->IsMax()) return CommandResult::AtMax;
    // The reason follows the currency of the research: Epic is short of diamonds, the other types
    // are short of cash.
    if (!research->CanUpgrade())
        return research->refUpgrade->UpgradeType == UpgradeType::Epic ? CommandResult::NotEnoughDiamonds
                                                                       : CommandResult::NotEnoughCash;
    research->Upgrade(false);
    return CommandResult::Done;
}

CommandResult FreeResearch(UpgradeInfo* research) {
    const CommandJournal::Entry journal({CommandKind::FreeResearch, research});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!research) return CommandResult::NoOffer;
    // The price is not asked about here, since the level is free; the top level still stops it.
    if (research->IsMax()) return CommandResult::AtMax;
    research->Upgrade(true);
    return CommandResult::Done;
}

CommandResult HireCEO(CEOInfo** hired) {
    const CommandJournal::Entry journal({CommandKind::HireCEO});
    if (journal.Refused()) return CommandResult::NoOffer;
    CEOMgr& ceos = CEOMgr::Instance();
    // RandomHire answers null both when nobody is left and when diamonds are short, so the two
    // cases are told apart here first. With everyone hired the player gets AtMax, however few
    // diamonds there are.
    if (!ceos.HasCEOLock()) return CommandResult::AtMax;
    if (!ceos.CanHire(0)) return CommandResult::NotEnoughDiamonds;
    CEOInfo* ceo = ceos.RandomHire(false);
    // The earlier refusals return before this point and leave the caller's pointer as it was.
    if (hired) *hired = ceo;
    return ceo ? CommandResult::Done : CommandResult::NoOffer;
}

CommandResult LevelCEO(CEOInfo* ceo) {
    const CommandJournal::Entry journal({CommandKind::LevelCEO, ceo});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!ceo) return CommandResult::NoOffer;
    // Level 0 means not hired, and the first level comes from HireCEO. Levels 1 to 4 can rise; 5
    // answers AtMax.
    if (ceo->Lv() <= 0) return CommandResult::Locked;
    if (ceo->IsMax()) return CommandResult::AtMax;
    if (!ceo->CanUpgrade()) return CommandResult::NotEnoughDiamonds;
    ceo->Upgrade(false);
    return CommandResult::Done;
}

CommandResult BuyShopItem(ShopItemInfo* item) {
    const CommandJournal::Entry journal({CommandKind::BuyShopItem, item});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!item) return CommandResult::NoOffer;
    if (!item->CanUnLock()) {
        // CanUnLock only says no, so the reason is derived from how the item is unlocked; ways
        // without a price answer NotReady.
        switch (item->refShop->UnLockType) {
            case UnLockType::Diamond: return CommandResult::NotEnoughDiamonds;
            case UnLockType::Gold: return CommandResult::NotEnoughCash;
            default: return CommandResult::NotReady;
        }
    }
    item->UnLock();
    return CommandResult::Done;
}

CommandResult Spin(int* index) {
    const CommandJournal::Entry journal({CommandKind::Spin});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!SpinMgr::Exists()) return CommandResult::NoOffer;
    // The draw is only remembered here. CollectSpinPrize looks the prize up again by this index
    // and pays it.
    Offers().spinIndex = SpinMgr::Instance().GetSpinIndex();
    Offers().spin.Put(0);
    if (index) *index = Offers().spinIndex;
    return CommandResult::Done;
}

CommandResult CollectSpinPrize(SpinInfo** prize) {
    const CommandJournal::Entry journal({CommandKind::CollectSpinPrize});
    if (journal.Refused()) return CommandResult::NoOffer;
    CashOffer& spin = Offers().spin;
    // A closed offer that was made before has been collected; one never made is simply missing.
    if (!spin.open) return spin.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    // Closed before the reward is paid, so a second collect, even one set off by GetReward itself,
    // finds nothing open and cannot pay twice.
    spin.open = false;
    SpinInfo* info = SpinMgr::Exists() ? SpinMgr::Instance().GetSpinInfo(Offers().spinIndex) : nullptr;
    if (prize) *prize = info;
    if (!info) return CommandResult::NoOffer;
    info->GetReward();
    return CommandResult::Done;
}

CommandResult CollectMission(MissionInfo* mission) {
    const CommandJournal::Entry journal({CommandKind::CollectMission, mission});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!mission) return CommandResult::NoOffer;
    // An unfinished mission is left unchanged, so the same call can be made again later.
    if (!mission->CanComplete()) return CommandResult::NotReady;
    mission->CompleteMission();
    return CommandResult::Done;
}

CommandResult CollectAchievement(AchievementData* achievement) {
    const CommandJournal::Entry journal({CommandKind::CollectAchievement, achievement});
    if (journal.Refused()) return CommandResult::NoOffer;
    if (!achievement) return CommandResult::NoOffer;
    if (!achievement->CanComplete()) return CommandResult::NotReady;
    achievement->Complete();
    return CommandResult::Done;
}

}  // namespace commands
