#pragma once
// What each stored value may be. The game only ever writes values inside these ranges;
// anything outside comes from an edited or damaged save and is held to the nearest
// usable value as it is read (LocalSave::GetIntIn, GetMoney, GetStamp), with a warning
// naming the key. The key is not rewritten until its owner changes the value in play, so
// opening a save changes nothing in it.
//
//   Key                              Usable range                       Held by
//   Gold, Diamond, Factory_*         0 .. LocalSave::MAX_MONEY          CurrencyMgr, FactoryInfo
//   MissionCur_*, MissionTarget_*,
//   mission progress counts          0 .. LocalSave::MAX_MONEY          MissionInfo, MissionMgr
//   MissionReward_*                  0 .. MAX_COUNTER                   MissionInfo
//   CUR_WORLD_ID_KEY                 a world of the world table         FactoryMgr (the stored factory's
//                                                                      world, else the nearest)
//   CURRENT_FACTORY_ID_KEY           a factory of the current world     FactoryMgr (its nearest end)
//   FLOOR_LEVEL_*                    0 .. FactoryInfo::MAX_FLOOR_LEVEL  FloorInfo
//   FLOOR_PRESTIGE_LEVEL_*           0 .. the floor's number (1 .. 10)  FloorInfo
//   FLOOR_UNLOCK_TIME_*              0 .. now                           FloorInfo
//   OfflineDate                      0 .. now                           OfflineMgr
//   BoostLastTime_*                  0 .. now                           BoostTimer
//   BoostTotalTime_*                 0 .. the calendar's end            BoostTimer
//   BoostBackpack_*                  0 .. MAX_BOOST_BACKPACK            BoostInfo
//   *_UpgradeLv                      0 .. the research's Max            UpgradeInfo
//   CEOLv_*                          0 .. MAX_CEO_LEVEL                 CEOInfo
//   HireCEOCount                     0 .. the number of CEOs            CEOMgr
//   Grade                            1 .. MAX_GRADE                     GradeMgr
//   AchievementCurValue_*            0 .. INT_MAX                       AchievementData
//   MissionType_*, MissionState_*,
//   AchievementState_*               a member of the enumeration        LocalSave::GetEnum (the default)
//   CountMinute, CountDay, PLAYER_AD_COUNT, PLAYER_INTERSTITIAL_AD_COUNT,
//   VantoSDK_COUNT_*                 (default) .. MAX_COUNTER           their owners
namespace SaveLimits {

// Counters that grow by one now and then (minutes played, ads shown): a billion is
// centuries of play, and holding them there keeps every later increment inside an int.
inline constexpr int MAX_COUNTER = 1'000'000'000;
inline constexpr int MAX_CEO_LEVEL = 5;
// FactoryInfo::MAX_FLOOR_LEVEL, for the save schema below the economy.
inline constexpr int MAX_FLOOR_LEVEL = 25;
inline constexpr int MAX_BOOST_BACKPACK = 1'000'000;
// Nothing in play raises the grade; the bound keeps the experience it needs inside an int.
inline constexpr int MAX_GRADE = 1'000'000;

}  // namespace SaveLimits
