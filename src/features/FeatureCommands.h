#pragma once
// The player's actions in the feature windows: research, CEOs, the shop, the spin wheel,
// missions and achievements. Each checks first, then goes through the feature's own
// operation, which pays, stores and posts.
#include "features/CommandResult.h"

class AchievementData;
class CEOInfo;
class MissionInfo;
class ShopItemInfo;
class SpinInfo;
class UpgradeInfo;

namespace commands {

// One level of research for its price: cash for common research, diamonds for epic.
CommandResult BuyResearch(UpgradeInfo* research);
// One level for free, the reward of a watched ad.
CommandResult FreeResearch(UpgradeInfo* research);
// Hires one of the CEOs not hired yet, for the hiring price in diamonds; `hired` is who.
CommandResult HireCEO(CEOInfo** hired = nullptr);
// One level of a hired CEO for its price in diamonds.
CommandResult LevelCEO(CEOInfo* ceo);
// Buys a shop item: free, for enough cash held, a finished task or its diamond price.
CommandResult BuyShopItem(ShopItemInfo* item);
// Draws the prize of a paid spin (after its ad); the wheel turns to it, then it is
// collected. `index` is the prize's record index.
CommandResult Spin(int* index);
// Pays the drawn prize once.
CommandResult CollectSpinPrize(SpinInfo** prize = nullptr);
// Collects a finished mission's diamonds; the slot takes the next mission.
CommandResult CollectMission(MissionInfo* mission);
// Collects a reached achievement: the world's profit multiplier rises.
CommandResult CollectAchievement(AchievementData* achievement);

}  // namespace commands
