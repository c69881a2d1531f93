#pragma once
// Every key of the save format. Keys are case-sensitive and kept exactly as earlier
// versions wrote them, mixed styles included, so that stored progress stays readable.
#include <string>

#include <fmt/format.h>

#include "core/GameEnums.h"

namespace SaveKeys {

// Currencies
inline const std::string Gold = "Gold";
inline const std::string Diamond = "Diamond";

// Factories and floors
inline std::string FactoryCoin(int factoryId) { return fmt::format("Factory_{}", fmt::format("FACTORY_COIN_KEY{}", factoryId)); }
inline const std::string CurrentFactoryId = "CURRENT_FACTORY_ID_KEY";
inline const std::string CurWorldId = "CUR_WORLD_ID_KEY";
inline std::string FloorLevel(int floorId, int factoryId) { return fmt::format("{}_{}_{}", "FLOOR_LEVEL", floorId, factoryId); }
inline std::string FloorPrestigeLevel(int floorId, int factoryId) {
    return fmt::format("{}_{}_{}", "FLOOR_PRESTIGE_LEVEL", floorId, factoryId);
}
inline std::string FloorUnlockTime(int floorId, int factoryId) {
    return fmt::format("{}_{}_{}", "FLOOR_UNLOCK_TIME", floorId, factoryId);
}
inline const std::string OfflineDate = "OfflineDate";

// Research, CEOs, boosts
inline std::string UpgradeLv(int researchIndex) { return fmt::format("{}_UpgradeLv", researchIndex); }
inline std::string CEOLv(int ceoIndex) { return "CEOLv_" + std::to_string(ceoIndex); }
inline const std::string HireCEOCount = "HireCEOCount";
inline std::string BoostBackpack(int boostIndex) { return "BoostBackpack_" + std::to_string(boostIndex); }
inline std::string BoostTotalTime(BoostType type) { return "BoostTotalTime_" + EnumName(type); }
inline std::string BoostLastTime(BoostType type) { return "BoostLastTime_" + EnumName(type); }

// Missions
inline std::string MissionDataID(int slot) { return "MissionDataID_" + std::to_string(slot); }
inline std::string MissionCur(int slot) { return "MissionCur_" + std::to_string(slot); }
inline std::string MissionTarget(int slot) { return "MissionTarget_" + std::to_string(slot); }
inline std::string MissionReward(int slot) { return "MissionReward_" + std::to_string(slot); }
inline std::string MissionTypeKey(int slot) { return "MissionType_" + std::to_string(slot); }
// Accumulated progress of a counted mission type, per factory when the factory is not 0.
inline std::string MissionProgress(MissionType type, int factoryId) {
    return factoryId != 0 ? EnumName(type) + "_" + std::to_string(factoryId) : EnumName(type);
}
inline std::string MissionState(int missionId) { return "MissionState_" + std::to_string(missionId); }

// Achievements
inline std::string AchievementCurValue(int index) { return fmt::format("AchievementCurValue_{}", index); }
inline std::string AchievementState(int index) { return fmt::format("AchievementState_{}", index); }

// Shop
inline const std::string UseItemID = "UseItemID";
inline std::string UnLockItemId(int itemId) { return "UnLockItemId" + std::to_string(itemId); }
inline std::string NewItemId(int itemId) { return "NewItemId" + std::to_string(itemId); }

// Settings and dormant services
inline const std::string OpenMusic = "OpenMusic";
inline const std::string OpenVirate = "OpenVirate";
inline const std::string Grade = "Grade";
inline const std::string LastSignedTime = "LastSignedTime";
inline std::string TaskCompleteKey(int taskId) { return "TaskComplete" + std::to_string(taskId); }
// BestScore, SignInDay and the task progress keys are TaskType member names.
inline std::string TaskTypeKey(TaskType type) { return EnumName(type); }

// Time
inline const std::string CountMinute = "CountMinute";
inline const std::string CountDay = "CountDay";

// Ads and analytics
inline const std::string PlayerAdCount = "PLAYER_AD_COUNT";
inline const std::string PlayerInterstitialAdCount = "PLAYER_INTERSTITIAL_AD_COUNT";
inline const std::string VantoSdkCountDay = "VantoSDK_COUNT_DAY_KEY";
inline const std::string VantoSdkCountMinute = "VantoSDK_COUNT_MINUTE_KEY";
inline const std::string VantoSdkCountRealMinute = "VantoSDK_COUNT_REAL_MINUTE_KEY";
inline const std::string VantoSdkFirstTime = "VantoSDK_FIRST_TIME_KEY";
inline const std::string AnalyticsServer = "AnalyticsServer";
inline const std::string RemoteConfigServer = "RemoteConfigServer";

// The first-time guide: how many of its steps the player has done (4 once it is over).
inline const std::string FirstGuideStep = "FirstGuideStep";

}  // namespace SaveKeys
