/*
 * Pairs each enumeration with a table of its member names, which EnumName and EnumFromName search
 * from first to last. The enumerations come first; GAME_ENUM_TRAITS then specialises EnumTraits
 * for each, with M building the entries. Both the number and the spelling of a member can end up
 * in stored data, so a new member needs an unused value and its own table entry. Without that
 * entry EnumName falls back to the decimal number and EnumFromName does not find the name.
 */
#pragma once
// Enumerations shared across the game's subsystems, with their stored values.
#include "core/EnumNames.h"

// Starts at 1, as ProductType does, so a zero-initialised value matches no member and EnumName
// gives "0" for it.
enum class FactoryType { Toilet = 1, Cow = 2, Sheep = 3 };
enum class ProductType { Egg = 1, Milk = 2, Wool = 3 };
enum class FloorState { Lock = 0, Unlock = 1, WaitCutDown = 2, CompleteCutDown = 3 };
enum class ItemState { None = 0, InUse = 1 };
enum class CurrencyType { Cash = 0, Diamond = 1 };
enum class FlyRewardType { Coin = 0, AutoCollect = 1, Boost = 2 };
enum class AchievementType { Product = 0 };
// The value is a position, not the multiplier: Boost_x10 is 3 and Boost_x1000 is 8.
enum class BoostType {
    Boost_x2 = 0, Boost_x4 = 1, Boost_x5 = 2, Boost_x10 = 3, Boost_x20 = 4,
    Boost_x50 = 5, Boost_x100 = 6, Boost_x500 = 7, Boost_x1000 = 8
};
enum class CEOSkillType {
    AwayTime = 0, AwayProfit = 1, UpgradePrice1 = 2, UpgradePrice2 = 3, Profits = 4, FactorTime = 5, FloorTime = 6
};
// The values have gaps: 4 belongs to no member, so EnumName turns it into "4", which EnumFromName
// cannot read back.
enum class MissionType { Null = 0, UnlockFactory = 1, ReachFloor = 2, ReachFloorAny = 3, PlayTime = 100, Earn = 200, Spend = 300 };
enum class MissionMethod { Global = 0, Single = 1 };
// Diamond is 2 here, 1 in CurrencyType and 4 in UnLockType, so convert between them case by case,
// not by casting the number.
enum class RewardType { Coin = 0, Item = 1, Diamond = 2 };
enum class UnLockType { None = 0, Gold = 1, Task = 2, AD = 3, Diamond = 4 };
enum class ItemType { TimeWarp = 0, Boost = 1 };
enum class TaskType { Nothing = 0, SignInDay = 1, GradeNum = 2, BestScore = 3, GameTimes = 4, ReliveTimes = 5 };
enum class TipGiftType { None = 0, Cash = 1, GoldProduct = 2 };
enum class TipGuideType { Upgrade = 0, Research = 1, Achievement = 2, Mission = 3, Farm = 4, Shop = 5, GoldItem = 6, Spin = 7 };
enum class TipGuildShowType { Sigle = 0, Random = 1 };
enum class UpgradeType { Common = 0, Epic = 1 };
enum class ProfitType {
    ConveyorSpeed = 0, ProductPrice = 1, Efficiency = 2, Revenue = 3, AutoCollectTime = 4,
    BoostTime = 5, ResearchCost = 6, GoldProduct = 7, FreeCash = 8
};
// InUse is 0 here but 1 in ItemState; the two are not interchangeable as integers.
enum class ShopItemState { InUse = 0, CanUse = 1, Lock = 2 };

// Variadic because the entries are themselves separated by commas; the array takes its length from
// them, so the list cannot be empty. Use it at global scope, where EnumTraits is declared. The
// texts are the stringised identifiers, so renaming a member changes what EnumName returns and
// EnumFromName accepts, and a key stored under the old name is no longer found. It stays defined
// after this header because GameStateMgr.h uses it too.
#define GAME_ENUM_TRAITS(E, ...)                                                   \
    template <>                                                                    \
    struct EnumTraits<E> {                                                         \
        static constexpr const char* typeName = #E;                                \
        static constexpr std::pair<E, const char*> members[] = {__VA_ARGS__};      \
    };
// One argument supplies both value and text, so the two cannot drift apart: M(ItemType, Boost)
// gives {ItemType::Boost, "Boost"}. It is undefined after the last table to keep so short a macro
// name out of the including files.
#define M(E, m) std::pair<E, const char*>{E::m, #m}

GAME_ENUM_TRAITS(FactoryType, M(FactoryType, Toilet), M(FactoryType, Cow), M(FactoryType, Sheep))
GAME_ENUM_TRAITS(ProductType, M(ProductType, Egg), M(ProductType, Milk), M(ProductType, Wool))
GAME_ENUM_TRAITS(FloorState, M(FloorState, Lock), M(FloorState, Unlock), M(FloorState, WaitCutDown),
                 M(FloorState, CompleteCutDown))
GAME_ENUM_TRAITS(ItemState, M(ItemState, None), M(ItemState, InUse))
GAME_ENUM_TRAITS(CurrencyType, M(CurrencyType, Cash), M(CurrencyType, Diamond))
GAME_ENUM_TRAITS(FlyRewardType, M(FlyRewardType, Coin), M(FlyRewardType, AutoCollect), M(FlyRewardType, Boost))
GAME_ENUM_TRAITS(AchievementType, M(AchievementType, Product))
GAME_ENUM_TRAITS(BoostType, M(BoostType, Boost_x2), M(BoostType, Boost_x4), M(BoostType, Boost_x5),
                 M(BoostType, Boost_x10), M(BoostType, Boost_x20), M(BoostType, Boost_x50),
                 M(BoostType, Boost_x100), M(BoostType, Boost_x500), M(BoostType, Boost_x1000))
GAME_ENUM_TRAITS(CEOSkillType, M(CEOSkillType, AwayTime), M(CEOSkillType, AwayProfit), M(CEOSkillType, UpgradePrice1),
                 M(CEOSkillType, UpgradePrice2), M(CEOSkillType, Profits), M(CEOSkillType, FactorTime),
                 M(CEOSkillType, FloorTime))
GAME_ENUM_TRAITS(MissionType, M(MissionType, Null), M(MissionType, UnlockFactory), M(MissionType, ReachFloor),
                 M(MissionType, ReachFloorAny), M(MissionType, PlayTime), M(MissionType, Earn), M(MissionType, Spend))
GAME_ENUM_TRAITS(MissionMethod, M(MissionMethod, Global), M(MissionMethod, Single))
GAME_ENUM_TRAITS(RewardType, M(RewardType, Coin), M(RewardType, Item), M(RewardType, Diamond))
GAME_ENUM_TRAITS(UnLockType, M(UnLockType, None), M(UnLockType, Gold), M(UnLockType, Task), M(UnLockType, AD),
                 M(UnLockType, Diamond))
GAME_ENUM_TRAITS(ItemType, M(ItemType, TimeWarp), M(ItemType, Boost))
GAME_ENUM_TRAITS(TaskType, M(TaskType, Nothing), M(TaskType, SignInDay), M(TaskType, GradeNum),
                 M(TaskType, BestScore), M(TaskType, GameTimes), M(TaskType, ReliveTimes))
GAME_ENUM_TRAITS(TipGiftType, M(TipGiftType, None), M(TipGiftType, Cash), M(TipGiftType, GoldProduct))
GAME_ENUM_TRAITS(TipGuideType, M(TipGuideType, Upgrade), M(TipGuideType, Research), M(TipGuideType, Achievement),
                 M(TipGuideType, Mission), M(TipGuideType, Farm), M(TipGuideType, Shop), M(TipGuideType, GoldItem),
                 M(TipGuideType, Spin))
GAME_ENUM_TRAITS(TipGuildShowType, M(TipGuildShowType, Sigle), M(TipGuildShowType, Random))
GAME_ENUM_TRAITS(UpgradeType, M(UpgradeType, Common), M(UpgradeType, Epic))
GAME_ENUM_TRAITS(ProfitType, M(ProfitType, ConveyorSpeed), M(ProfitType, ProductPrice), M(ProfitType, Efficiency),
                 M(ProfitType, Revenue), M(ProfitType, AutoCollectTime), M(ProfitType, BoostTime),
                 M(ProfitType, ResearchCost), M(ProfitType, GoldProduct), M(ProfitType, FreeCash))
GAME_ENUM_TRAITS(ShopItemState, M(ShopItemState, InUse), M(ShopItemState, CanUse), M(ShopItemState, Lock))

#undef M
