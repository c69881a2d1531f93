/*
 * Builds a JSON snapshot of the running game by reading its managers. DumpState assembles it: the
 * helpers here supply the economy, progression, ads and save sections, and Dump functions from the
 * included headers supply the scene, settings, missions and the like. The helpers fill local
 * arrays and objects and move them into their result, so each call yields a newly built tree.
 */
#include "app/StateDump.h"
#include "app/SceneDump.h"

#include "app/FeaturesDump.h"

#include "core/EnumNames.h"
#include "core/SaveSchema.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/GameStateMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefCEO.h"
#include "refdata/RefUpgrade.h"
#include "sdk/AdManager.h"
#include "sdk/VantoSDKBundleBehaviour.h"
#include "ui/WindowMgr.h"

namespace {

nlohmann::json DumpEconomy() {
    FactoryMgr& fm = FactoryMgr::Instance();
    nlohmann::json e;
    e["cash"] = CurrencyMgr::Instance().Gold();
    e["diamonds"] = CurrencyMgr::Instance().Diamond();
    e["world"] = fm.CurWorldID();
    e["factory"] = fm.CurFactoryID();
    e["incomePerSecond"] = fm.FactorysPerSecondIncome;
    e["boostOpen"] = fm.BoostOpen;
    e["autoCollect"] = fm.AutoCollect;
    // Created as an array so that a game without factories is dumped as [] and not as null; the
    // other lists here start the same way for the same reason.
    nlohmann::json factories = nlohmann::json::array();
    for (auto& f : fm.Factories()) {
        nlohmann::json jf;
        jf["id"] = f->FactoryID;
        jf["world"] = fm.GetWorldID(f->FactoryID);
        jf["coin"] = f->Coin();
        jf["incomePerSecond"] = f->FloorsPerSecondIncome();
        jf["earnPerSecond"] = f->EarnPerSecond();
        jf["unlocked"] = f->IsUnlock();
        jf["completed"] = f->IsCompleted();
        nlohmann::json floors = nlohmann::json::array();
        for (auto& floor : f->Floors()) {
            // The nested braces become one JSON object, since each inner item is a pair that
            // starts with a string. unlockEnds is the start plus the minutes turned into seconds:
            // a start of 1000 and 1.5 minutes give 1000 + 90 = 1090. It is 0 when there is no
            // start time or the level is not 0.
            floors.push_back({{"floorId", floor->RefFloorID()},
                              {"number", floor->GetFloorID()},
                              {"level", floor->Level()},
                              {"state", EnumName(floor->State)},
                              {"prestige", floor->PrestigeLv()},
                              {"gain", floor->Gain()},
                              {"incomePerSecond", floor->GetPerSecondIncome()},
                              {"upgradeCost", floor->GetUpgradeCost()},
                              {"unlockCost", floor->GetUnlockCost()},
                              {"unlockTime", floor->UnlockTime()},
                              {"unlockMinutes", floor->TotalUnlockTime},
                              {"unlockEnds", floor->UnlockTime() > 0 && floor->Level() == 0
                                                 ? floor->UnlockTime() + static_cast<std::int64_t>(floor->TotalUnlockTime * 60.f)
                                                 : 0},
                              {"unlockSecondsLeft", floor->UnlockSecondsLeft()}});
        }
        jf["floors"] = std::move(floors);
        factories.push_back(std::move(jf));
    }
    e["factories"] = std::move(factories);
    return e;
}

nlohmann::json DumpProgression() {
    nlohmann::json p;
    nlohmann::json research = nlohmann::json::array();
    for (auto& u : UpgradeMgr::Instance().All()) {
        // Both conditions are needed to leave an item out: one at level 0 that is unlocked is
        // still listed.
        if (u->Lv() == 0 && !u->IsUnLock()) continue;  // other worlds' items, untouched
        research.push_back({{"index", u->refUpgrade->Index},
                            {"world", u->refUpgrade->WorldID},
                            {"type", EnumName(u->refUpgrade->UpgradeType)},
                            {"profitType", EnumName(u->refUpgrade->ProfitType)},
                            {"level", u->Lv()},
                            {"max", u->refUpgrade->Max},
                            {"cost", u->GetCost()}});
    }
    p["research"] = std::move(research);
    // Starts as null and becomes an object with the first name written. The loop goes over the
    // enum's name table, so a type added there shows up here without a change.
    nlohmann::json profits;
    for (auto& [type, name] : EnumTraits<ProfitType>::members) profits[name] = UpgradeMgr::Instance().GetProfit(type);
    p["researchProfit"] = std::move(profits);

    CEOMgr& ceos = CEOMgr::Instance();
    nlohmann::json hired = nlohmann::json::array();
    for (auto& c : ceos.InfoList())
        if (c->Lv() > 0)
            hired.push_back({{"index", c->refCEO->Index}, {"name", c->GetName()}, {"level", c->Lv()},
                             {"skills", c->GetSkillText()}});
    nlohmann::json skills;
    for (auto& [type, name] : EnumTraits<CEOSkillType>::members) skills[name] = ceos.GetTypeAddition(type);
    p["ceo"] = {{"hireCount", ceos.HireCount()}, {"hirePrice", ceos.HirePrice()}, {"hired", std::move(hired)},
                {"skills", std::move(skills)}};

    BoostMgr& boosts = BoostMgr::Instance();
    nlohmann::json inventory = nlohmann::json::array();
    for (auto& b : boosts.InfoList())
        if (b->BoostBackpack() > 0) inventory.push_back({{"index", b->index}, {"count", b->BoostBackpack()}});
    // A timer that is not running is still listed while it has a total time, and its secondsLeft
    // is then 0 whatever OffestTime holds.
    nlohmann::json timers = nlohmann::json::array();
    for (auto& t : boosts.TimerList())
        if (t->inUse || t->TotalTime() > 0)
            timers.push_back({{"type", EnumName(t->type)}, {"multiple", t->multiple}, {"running", t->inUse},
                              {"ends", t->TotalTime()}, {"secondsLeft", t->inUse ? t->OffestTime : 0}});
    p["boosts"] = {{"totalMul", boosts.GetTotalMul()}, {"inventory", std::move(inventory)}, {"timers", std::move(timers)}};
    return p;
}

// Every stored value the save format knows, by key as stored; keys it does not know are
// listed apart (an edited save, or a key a newer build wrote).
nlohmann::json DumpSave() {
    nlohmann::json values = nlohmann::json::object(), unknown = nlohmann::json::array();
    for (const auto& entry : engine::Prefs().All()) {
        const std::string& key = entry.first;
        if (!SaveSchema::Find(key)) {
            // Just the name is recorded; the value of an unknown key does not appear in the dump.
            unknown.push_back(key);
            continue;
        }
        // visit hands over the stored value with its own type, so a number stays a number in the
        // JSON and text stays text.
        std::visit([&](const auto& v) { values[key] = v; }, entry.second);
    }
    return {{"format", engine::Prefs().FormatVersion()}, {"values", std::move(values)}, {"unknownKeys", std::move(unknown)}};
}

// The ad counts of the installation and what the ad manager is doing.
nlohmann::json DumpAds() {
    using VantoGames::AdManager;
    auto* bundle = VantoGames::VantoSDKBundleBehaviour::Instance();
    // Without a bundle object, && stops before Started() is called and the field is false.
    nlohmann::json a = {{"bundleStarted", bundle && bundle->Started()}, {"enabled", AdManager::Exists()}};
    // Returns before Instance() is called when there is no ad manager. The counts and ready flags
    // are then absent, so a reader of the dump has to look at enabled first.
    if (!AdManager::Exists()) return a;
    AdManager& ads = AdManager::Instance();
    a["rewardAdCount"] = ads.RewardAdCount();
    a["interstitialAdCount"] = ads.InterstitialAdCount();
    a["playingAD"] = ads.IsPlayingAD();
    a["rewardReady"] = ads.IsRewardADReady();
    a["interstitialReady"] = ads.IsInterstitialADReady();
    return a;
}

}  // namespace

nlohmann::json DumpState() {
    nlohmann::json j;
    j["gameState"] = EnumName(GameStateMgr::Instance().curState);
    j["battleState"] = EnumName(BattleMgr::Instance().state);
    j["frames"] = engine::Time::FrameCount();
    j["gameTime"] = engine::Time::GameTime();
    j["unixTime"] = TimeMgr::GetTimeStamp(true);
    j["openWindows"] = WindowMgr::Instance().OpenList();
    j["time"] = {{"countMinute", TimeMgr::Instance().CountMinute()},
                 {"countDay", TimeMgr::Instance().CountDay()},
                 {"countTime", TimeMgr::Instance().CountTime()}};
    const auto& store = engine::Prefs();
    j["economy"] = DumpEconomy();
    // This assignment replaces the whole progression value, so it has to come before the lines
    // that add missions, achievements, shop, spin and tips to it; placed after them it would wipe
    // them out.
    j["progression"] = DumpProgression();
    j["progression"]["missions"] = DumpMissions();
    j["progression"]["achievements"] = DumpAchievements();
    j["progression"]["shop"] = DumpShop();
    j["progression"]["spin"] = DumpSpin();
    j["progression"]["tips"] = DumpTips();
    j["settings"] = DumpSettings();
    // A null result leaves the key out altogether, so the presence of autoplay tells that there is
    // something to report.
    if (nlohmann::json autoplay = DumpAutoplay(); !autoplay.is_null()) j["autoplay"] = std::move(autoplay);
    j["offline"] = {{"offlineDate", OfflineMgr::Instance().OfflineDate()}};
    j["ads"] = DumpAds();
    j["scene"] = DumpScene();
    // keys counts all stored entries, including those that the save section lists under
    // unknownKeys.
    j["store"] = {{"file", store.Path().string()}, {"opens", store.OpenCount()}, {"keys", store.All().size()}};
    j["save"] = DumpSave();
    return j;
}
