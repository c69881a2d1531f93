/*
 * Turns the live state of the progression features into JSON, one self-contained function per
 * feature. Each asks a manager singleton, or for the spin wheel's pose and the scripted player the
 * current scene, and copies the values into a JSON value it returns. Lists are gathered in local
 * arrays first and then moved into the result, so a local must not be read after the return
 * expression takes it. Enum values are written by name. The spin and autoplay sections are null
 * when their source does not exist.
 */
#include "app/FeaturesDump.h"

#include "app/Autoplay.h"
#include "core/EnumNames.h"
#include "economy/FactoryMgr.h"
#include "features/AchievementMgr.h"
#include "features/GradeMgr.h"
#include "features/MissionMgr.h"
#include "features/SettingsMgr.h"
#include "features/ShopMgr.h"
#include "features/SpinMgr.h"
#include "features/TipMgr.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefMission.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "refdata/RefTipGuide.h"
#include "ui/SpinWindow.h"

// Joins three views of the missions: the current slots, the full list of design missions, and the
// static counters. completeCount is the manager's own figure, not the length of dataCompleted, so
// the two are obtained independently.
nlohmann::json DumpMissions() {
    MissionMgr& missions = MissionMgr::Instance();
    nlohmann::json slots = nlohmann::json::array();
    // A slot may have no missionData; it is then written with dataId 0 and DataID() is not asked.
    for (auto& slot : missions.CurMissionList())
        slots.push_back({{"index", slot->MissionIndex},
                         {"type", EnumName(slot->MissionType())},
                         {"dataId", slot->missionData ? slot->DataID() : 0},
                         {"desc", slot->GetDescText()},
                         {"cur", slot->CurValue()},
                         {"target", slot->TargetValue()},
                         {"reward", slot->Reward()},
                         {"canComplete", slot->CanComplete()}});
    nlohmann::json completed = nlohmann::json::array();
    int idle = 0, diamonds = 0;
    // One pass fills both results: Idle missions are only counted, Complete ones are listed and
    // their rewards summed, and missions in other states appear in neither. With one Idle mission
    // and two Complete ones worth 20 and 30, dataIdle is 1, dataCompleted has two entries and
    // dataCompletedDiamonds is 50.
    for (auto& data : missions.MissionDataList()) {
        if (data->MissionState() == MissionState::Idle) ++idle;
        if (data->MissionState() != MissionState::Complete) continue;
        completed.push_back({{"id", data->refMission->MissionId},
                             {"type", EnumName(data->refMission->MissionType)},
                             {"reward", data->refMission->RewardValue}});
        diamonds += data->refMission->RewardValue;
    }
    // Starts as an explicit object because a default JSON value is null; with no floor counters
    // the dump then shows {}.
    nlohmann::json reachFloor = nlohmann::json::object();
    // Floor counters are kept per factory, so each FactoryID is looked up in turn. A counter of 0
    // is left out, so a missing key means 0.
    for (auto& f : FactoryMgr::Instance().Factories())
        if (double v = MissionMgr::GetCounter(MissionType::ReachFloor, f->FactoryID); v != 0)
            reachFloor[std::to_string(f->FactoryID)] = v;
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // every entry here must keep that shape; otherwise the library builds an array instead.
    return {{"completeCount", missions.CompleteCount()},
            {"slots", std::move(slots)},
            {"dataCompleted", std::move(completed)},
            {"dataCompletedDiamonds", diamonds},
            {"dataIdle", idle},
            {"counters",
             {{"UnlockFactory", MissionMgr::GetCounter(MissionType::UnlockFactory, 0)},
              {"ReachFloorAny", MissionMgr::GetCounter(MissionType::ReachFloorAny, 0)},
              {"ReachFloor", std::move(reachFloor)}}}};
}

nlohmann::json DumpAchievements() {
    AchievementMgr& achievements = AchievementMgr::Instance();
    nlohmann::json worlds = nlohmann::json::array();
    for (auto& info : achievements.InfoDic()) {
        // Declared inside the loop so that each world begins with an empty array after the
        // previous one was moved away; a world without rows gives [].
        nlohmann::json rows = nlohmann::json::array();
        for (auto& row : info->DataList())
            rows.push_back({{"index", row->refAchievement->Index},
                            {"productId", row->refAchievement->ProductID},
                            {"cur", row->CurValue()},
                            {"goal", row->GetCondition()},
                            {"state", EnumName(row->State())},
                            {"profit", row->refAchievement->Profit},
                            {"canComplete", row->CanComplete()}});
        worlds.push_back({{"world", info->worldID}, {"totalProfit", info->TotalProfit()}, {"rows", std::move(rows)}});
    }
    return {{"canCompleteCount", achievements.GetCanCompleteCount()}, {"worlds", std::move(worlds)}};
}

nlohmann::json DumpShop() {
    ShopMgr& shop = ShopMgr::Instance();
    nlohmann::json items = nlohmann::json::array();
    // Walks the enum's member table, so items come out grouped by type in the table's order, and a
    // type absent from that table would not be dumped.
    for (auto& [type, name] : EnumTraits<ItemType>::members)
        for (ShopItemInfo* item : shop.GetTypeList(type)) {
            nlohmann::json j = {{"id", item->refShop->ItemId},
                                {"itemType", name},
                                {"unlockType", EnumName(item->refShop->UnLockType)},
                                {"param", item->refShop->Param},
                                {"value", item->refShop->Value},
                                {"desc", item->refShop->Desc},
                                {"state", EnumName(item->itemState)},
                                {"canUnlock", item->CanUnLock()}};
            // Only time warp items carry the pays key; whoever reads the dump must test for it.
            if (type == ItemType::TimeWarp) j["pays"] = item->TimeWarpCash();
            items.push_back(std::move(j));
        }
    return {{"useItemId", shop.UseItemId()}, {"items", std::move(items)}};
}

nlohmann::json DumpSpin() {
    // Tested before Instance() is called, so a game without a spin manager yields null for the
    // whole section.
    if (!SpinMgr::Exists()) return nullptr;
    SpinMgr& spin = SpinMgr::Instance();
    nlohmann::json rows = nlohmann::json::array();
    for (auto& info : spin.InfoList())
        rows.push_back({{"index", info->refSpin->Index},
                        {"rewardType", EnumName(info->refSpin->RewardType)},
                        {"value", info->refSpin->Value},
                        {"probability", info->refSpin->Probability},
                        {"rewardValue", info->GetRewardValue()}});
    nlohmann::json out = {{"totalProbability", spin.TotalProbability()}, {"rows", std::move(rows)}};
    // The wheel as the spin window left it, once the window has been made.
    engine::SceneObject* win = engine::Scene::Current().FindAnywhere("Win_SpinWindow");
    // Both the window object and its SpinWindow component must be found; if either is missing, the
    // wheel key is left out and the rest of the section stands.
    if (SpinWindow* wheel = win ? win->GetComponent<SpinWindow>() : nullptr)
        out["wheel"] = {{"angle", wheel->WheelAngle()},
                        {"turning", wheel->IsTurning()},
                        {"underPointer", wheel->SlotUnderPointer()}};
    return out;
}

nlohmann::json DumpTips() {
    TipMgr& tips = TipMgr::Instance();
    const TipGift& gift = tips.tipGift;
    const TipGuide& guide = tips.tipGuide;
    const TipNews& news = tips.tipNews;
    nlohmann::json guides = nlohmann::json::array();
    for (auto& tip : guide.infoList) {
        // The cast is unchecked: it relies on the guide group's infoList holding nothing but
        // TipGuideInfo entries. Putting another tip type in that list would make the reads below
        // undefined.
        auto* g = static_cast<const TipGuideInfo*>(tip.get());
        guides.push_back({{"index", g->refTipGuide->Index},
                          {"type", EnumName(g->refTipGuide->TipGuideType)},
                          {"curTime", g->curTime},
                          {"canUse", g->canUse}});
    }
    int newsOffered = 0;
    // A news entry counts as offered while its canUse is false: flags true, false, false give 2.
    for (auto& tip : news.infoList) newsOffered += tip->canUse ? 0 : 1;
    return {{"gift",
             {{"showCount", gift.curShowCount},
              {"maxShowCount", gift.maxShowCount},
              {"curTime", gift.curTime},
              {"giftTime", gift.giftTime},
              {"curGoldTime", gift.curGoldTime},
              {"goldTime", gift.goldTime},
              {"firstGift", gift.firstGift}}},
            {"guide",
             {{"showCount", guide.curShowCount},
              {"maxShowCount", guide.maxShowCount},
              {"curRandomTime", guide.curRandomTime},
              {"randomTime", guide.randomTime},
              {"guides", std::move(guides)}}},
            {"news",
             {{"showCount", news.curShowCount},
              {"maxShowCount", news.maxShowCount},
              {"curTime", news.curTime},
              {"spawnTime", news.spawnTime},
              {"offered", newsOffered}}}};
}

// The grade comes from GradeMgr, the two switches from SettingsMgr.
nlohmann::json DumpSettings() {
    return {{"openMusic", SettingsMgr::Instance().OpenMusic()},
            {"openVirate", SettingsMgr::Instance().OpenVirate()},
            {"grade", GradeMgr::Instance().CurGrade()}};
}

namespace {
// Converted by hand because the library would write a map with int keys as an array of pairs. The
// counts {3: 2, 12: 1} become "3": 2 and "12": 1; the object sorts its keys as text, so "12" is
// written before "3". An empty map gives {}.
nlohmann::json CountsByKey(const std::map<int, int>& counts) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, n] : counts) j[std::to_string(key)] = n;
    return j;
}
}  // namespace

nlohmann::json DumpAutoplay() {
    // The player is looked up in the scene on each call, and its absence is a normal case that
    // gives null.
    const AutoplayPlayer* player = engine::Scene::Current().FindComponent<AutoplayPlayer>();
    if (!player) return nullptr;
    // A reference to the player's own tally, not a snapshot; the values are copied when the result
    // is built. The policy and the purchases come from the player itself.
    const AutoplayTally& t = player->Tally();
    return {{"policy", player->Config().policy},
            {"purchases", player->Purchases()},
            {"missionsCollected", t.missionsCollected},
            {"missionDiamonds", t.missionDiamonds},
            {"achievementsCollected", t.achievementsCollected},
            {"tipsTaken", t.tipsTaken},
            {"tipCash", t.tipCash},
            {"flyOffers", t.flyOffers},
            {"flyRewards", t.flyRewards},
            {"flyCash", t.flyCash},
            {"flyCashOffered", t.flyCashOffered},
            {"flyCashPaid", t.flyCashPaid},
            {"flyBoosts", t.flyBoosts},
            {"flyAutoCollects", t.flyAutoCollects},
            {"diamondsEarned", t.diamondsEarned},
            {"diamondsSpent", t.diamondsSpent},
            {"skips", t.skips},
            {"offlineCredit", t.offlineCredit},
            {"timeWarps", CountsByKey(t.timeWarps)},
            {"spinPrizes", CountsByKey(t.spinPrizes)}};
}
