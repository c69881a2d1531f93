#include "app/StateDump.h"

#include "core/EnumNames.h"
#include "core/GameStateMgr.h"
#include "core/TimeMgr.h"
#include "engine/PrefStore.h"
#include "engine/Time.h"
#include "ui/WindowMgr.h"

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
    j["store"] = {{"file", store.Path().string()}, {"opens", store.OpenCount()}, {"keys", store.All().size()}};
    return j;
}
