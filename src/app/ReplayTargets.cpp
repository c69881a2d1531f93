/*
 * Turns the object behind a player command into a number and back, so that the command can be
 * repeated in another run. TargetKey picks a search by command kind; IssueCommand does the reverse
 * lookup and calls the matching function in commands with the object, the number or the amount.
 * The two switches and the paired helpers must agree on each key's format. Keys built from places
 * depend on list order, so the lists must stand in the same order when the command is played as
 * when its key was taken.
 */
#include "app/ReplayTargets.h"

#include <fmt/format.h>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "features/AchievementInfo.h"
#include "features/AchievementMgr.h"
#include "features/CEOMgr.h"
#include "features/Commands.h"
#include "features/MissionMgr.h"
#include "features/ShopMgr.h"
#include "features/TipMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefShop.h"
#include "refdata/RefUpgrade.h"

using commands::CommandKind;

namespace {

// Also the result of a search that finds nothing, so TargetKey gives the same key for a null
// target and for one its lists do not hold.
constexpr std::int64_t NONE = -1;

// Compares addresses, not contents. Dereferencing the element and taking its address again lets
// the same code serve lists of raw and of smart pointers, but an empty element would break it. The
// target must have become a void pointer from the list's own element type, or the addresses could
// differ.
template <typename List>
std::int64_t IndexIn(const List& list, const void* target) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<const void*>(&*list[i]) == target) return static_cast<std::int64_t>(i);
    return NONE;
}
// The reverse of IndexIn. The sign is tested before the cast to size_t, and a place past the end
// gives null, so a key from a recording cannot index outside the list.
template <typename List>
auto* AtIndex(const List& list, std::int64_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &*list[static_cast<std::size_t>(i)] : nullptr;
}

// The casts give the three branches one common type. Any other number gives null, which TipAt
// relies on; the loops that count g from 0 to 2 use the result unchecked, so their limit has to
// match the groups listed here.
TipGroup* TipGroupAt(std::int64_t g) {
    TipMgr& tips = TipMgr::Instance();
    return g == 0 ? static_cast<TipGroup*>(&tips.tipGift) : g == 1 ? static_cast<TipGroup*>(&tips.tipGuide)
                                                    : g == 2 ? static_cast<TipGroup*>(&tips.tipNews) : nullptr;
}

// Tips: the group (gift, guide, news) times 100000 plus the place in it.
std::int64_t TipKey(const void* target) {
    // The second tip of the guide group gets 1 * 100000 + 1 = 100001. The key can only be taken
    // while the tip is still in its list; afterwards the search gives NONE.
    for (std::int64_t g = 0; g < 3; ++g)
        if (std::int64_t i = IndexIn(TipGroupAt(g)->infoList, target); i != NONE) return g * 100000 + i;
    return NONE;
}
TipInfo* TipAt(std::int64_t key) {
    // Integer division truncates toward zero, so -1 would otherwise pick group 0. For a valid key
    // such as 200004, the division gives group 2 and the remainder gives place 4.
    if (key < 0) return nullptr;
    TipGroup* group = TipGroupAt(key / 100000);
    return group ? AtIndex(group->infoList, key % 100000) : nullptr;
}

// Searches the floors of all factories and keeps only the floor's own ID, not its factory. FloorAt
// returns the first floor with that ID, so the way back is exact only while IDs are unique across
// factories.
std::int64_t FloorKey(const void* target) {
    for (const auto& f : FactoryMgr::Instance().Factories())
        for (const auto& floor : f->Floors())
            if (static_cast<const void*>(floor.get()) == target) return floor->RefFloorID();
    return NONE;
}
FloorInfo* FloorAt(std::int64_t key) {
    for (const auto& f : FactoryMgr::Instance().Factories())
        for (const auto& floor : f->Floors())
            if (floor->RefFloorID() == key) return floor.get();
    return nullptr;
}

// Achievements: the world's place times 1000 plus the row's place.
std::int64_t AchievementKey(const void* target) {
    // World place 2 and row 15 give 2015, which AchievementAt splits again into 2015 / 1000 = 2
    // and 2015 % 1000 = 15. This holds while a world has at most 1000 rows; row 1000 of one world
    // would share its key with row 0 of the next.
    const auto& worlds = AchievementMgr::Instance().InfoDic();
    for (std::size_t w = 0; w < worlds.size(); ++w)
        if (std::int64_t i = IndexIn(worlds[w]->DataList(), target); i != NONE)
            return static_cast<std::int64_t>(w) * 1000 + i;
    return NONE;
}
AchievementData* AchievementAt(std::int64_t key) {
    if (key < 0) return nullptr;
    auto* world = AtIndex(AchievementMgr::Instance().InfoDic(), key / 1000);
    return world ? AtIndex(world->DataList(), key % 1000) : nullptr;
}

}  // namespace

std::int64_t TargetKey(CommandKind kind, const void* target) {
    // Needed before the search for gifts below: there the cast gives null for a tip that is not a
    // gift, and a null target would match the first such tip.
    if (!target) return NONE;
    switch (kind) {
        case CommandKind::BuildFloor:
        case CommandKind::LevelFloor:
        case CommandKind::SkipCountdown:
        case CommandKind::PrestigeFloor: return FloorKey(target);
        case CommandKind::CollectFactory:
            for (const auto& f : FactoryMgr::Instance().Factories())
                if (static_cast<const void*>(f.get()) == target) return f->FactoryID;
            return NONE;
        case CommandKind::OfferGift:
        case CommandKind::OfferChest:
            // Passed as the gift; the lists hold the tip it is.
            for (std::int64_t g = 0; g < 3; ++g)
                for (std::size_t i = 0; i < TipGroupAt(g)->infoList.size(); ++i)
                    if (static_cast<const void*>(dynamic_cast<TipGiftInfo*>(TipGroupAt(g)->infoList[i].get())) == target)
                        return g * 100000 + static_cast<std::int64_t>(i);
            return NONE;
        case CommandKind::DismissTip: return TipKey(target);
        case CommandKind::BuyResearch:
        case CommandKind::FreeResearch: return IndexIn(UpgradeMgr::Instance().All(), target);
        case CommandKind::LevelCEO: return IndexIn(CEOMgr::Instance().InfoList(), target);
        // The cast is unchecked: for this kind the caller must have passed a ShopItemInfo pointer,
        // and its refShop must be set.
        case CommandKind::BuyShopItem: return static_cast<const ShopItemInfo*>(target)->refShop->ItemId;
        case CommandKind::CollectMission: return IndexIn(MissionMgr::Instance().CurMissionList(), target);
        case CommandKind::CollectAchievement: return AchievementKey(target);
        // Kinds that act on no object, such as Spin or GoToFactory, end here.
        default: return NONE;
    }
}

bool IssueCommand(CommandKind kind, std::int64_t target, std::int64_t number, double amount, std::string& error) {
    // Stays alive until the function returns, so it is in place while the command below runs,
    // whichever branch is taken.
    const commands::CommandJournal::Replaying playing;
    auto missing = [&](const char* what) {
        error = fmt::format("{} {} is not in this run", what, target);
        return false;
    };
    switch (kind) {
        case CommandKind::BuildFloor:
        case CommandKind::LevelFloor:
        case CommandKind::SkipCountdown:
        case CommandKind::PrestigeFloor: {
            FloorInfo* floor = FloorAt(target);
            // The pattern for all object commands here: a real key that finds nothing is an error
            // and the command is not run, while NONE passes on as a null pointer, just as the
            // command was recorded.
            if (!floor && target != NONE) return missing("the floor");
            if (kind == CommandKind::BuildFloor) commands::BuildFloor(floor);
            else if (kind == CommandKind::LevelFloor) commands::LevelFloor(floor);
            else if (kind == CommandKind::PrestigeFloor) commands::PrestigeFloor(floor);
            else commands::SkipCountdown(floor, static_cast<UnLockType>(number));
            return true;
        }
        case CommandKind::CollectFactory: {
            FactoryInfo* factory = nullptr;
            for (const auto& f : FactoryMgr::Instance().Factories())
                if (f->FactoryID == target) factory = f.get();
            if (!factory && target != NONE) return missing("the factory");
            commands::CollectFactory(factory);
            return true;
        }
        case CommandKind::GoToFactory: commands::GoToFactory(static_cast<int>(number)); return true;
        case CommandKind::EnterNextWorld: commands::EnterNextWorld(); return true;
        case CommandKind::OpenOfflineOffer: commands::OpenOfflineOffer(number); return true;
        case CommandKind::TakeOfflineOffer:
            commands::TakeOfflineOffer(static_cast<commands::OfflineChoice>(number));
            return true;
        case CommandKind::OfferGift:
        case CommandKind::OfferChest: {
            TipInfo* tip = TipAt(target);
            if (!tip && target != NONE) return missing("the tip");
            // A null tip stays null through the cast, and a tip of another type becomes null too,
            // so the command gets either a gift or nothing.
            auto* gift = dynamic_cast<TipGiftInfo*>(tip);
            if (kind == CommandKind::OfferGift) commands::OfferGift(gift);
            else commands::OfferChest(gift);
            return true;
        }
        case CommandKind::TakeGift: commands::TakeGift(static_cast<commands::GiftChoice>(number)); return true;
        case CommandKind::SellChest: commands::SellChest(); return true;
        case CommandKind::DismissTip: {
            TipInfo* tip = TipAt(target);
            if (!tip && target != NONE) return missing("the tip");
            commands::DismissTip(tip);
            return true;
        }
        case CommandKind::ChooseFlyReward: commands::ChooseFlyReward(); return true;
        case CommandKind::OpenFlyOffer:
            // The only command that uses the amount; the number holds the reward's type.
            commands::OpenFlyOffer({static_cast<FlyRewardType>(number), amount});
            return true;
        case CommandKind::TakeFlyReward: commands::TakeFlyReward(); return true;
        case CommandKind::BuyResearch:
        case CommandKind::FreeResearch: {
            UpgradeInfo* research = AtIndex(UpgradeMgr::Instance().All(), target);
            if (!research && target != NONE) return missing("the research");
            if (kind == CommandKind::BuyResearch) commands::BuyResearch(research);
            else commands::FreeResearch(research);
            return true;
        }
        case CommandKind::HireCEO: commands::HireCEO(); return true;
        case CommandKind::LevelCEO: {
            CEOInfo* ceo = AtIndex(CEOMgr::Instance().InfoList(), target);
            if (!ceo && target != NONE) return missing("the CEO");
            commands::LevelCEO(ceo);
            return true;
        }
        case CommandKind::BuyShopItem: {
            // NONE is answered here without asking the shop, as -1 is not an item ID to look up.
            ShopItemInfo* item = target == NONE ? nullptr : ShopMgr::Instance().GetItemInfo(static_cast<int>(target));
            if (!item && target != NONE) return missing("the shop item");
            commands::BuyShopItem(item);
            return true;
        }
        case CommandKind::Spin: {
            // Only gives Spin a place to write its result, which is not used here.
            int index = 0;
            commands::Spin(&index);
            return true;
        }
        case CommandKind::CollectSpinPrize: commands::CollectSpinPrize(); return true;
        case CommandKind::CollectMission: {
            MissionInfo* mission = AtIndex(MissionMgr::Instance().CurMissionList(), target);
            if (!mission && target != NONE) return missing("the mission");
            commands::CollectMission(mission);
            return true;
        }
        case CommandKind::CollectAchievement: {
            AchievementData* achievement = AchievementAt(target);
            if (!achievement && target != NONE) return missing("the achievement");
            commands::CollectAchievement(achievement);
            return true;
        }
    }
    // Reached only for a kind without a case, since each case returns. A new kind needs a case
    // above and, when it acts on an object, one in TargetKey as well.
    error = fmt::format("an unknown command {}", static_cast<int>(kind));
    return false;
}
