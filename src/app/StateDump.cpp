#include "app/StateDump.h"

#include "core/EnumNames.h"
#include "core/GameStateMgr.h"
#include "core/TimeMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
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
    nlohmann::json factories = nlohmann::json::array();
    for (auto& f : fm.Factories()) {
        nlohmann::json jf;
        jf["id"] = f->FactoryID;
        jf["world"] = fm.GetWorldID(f->FactoryID);
        jf["coin"] = f->Coin();
        jf["incomePerSecond"] = f->FloorsPerSecondIncome();
        jf["unlocked"] = f->IsUnlock();
        jf["completed"] = f->IsCompleted();
        nlohmann::json floors = nlohmann::json::array();
        for (auto& floor : f->Floors()) {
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
                              {"unlockSecondsLeft", floor->UnlockSecondsLeft()}});
        }
        jf["floors"] = std::move(floors);
        factories.push_back(std::move(jf));
    }
    e["factories"] = std::move(factories);
    return e;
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
    j["store"] = {{"file", store.Path().string()}, {"opens", store.OpenCount()}, {"keys", store.All().size()}};
    return j;
}
