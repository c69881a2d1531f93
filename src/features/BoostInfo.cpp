#include "features/BoostInfo.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/time/WallClock.h"
#include "features/BoostMgr.h"
#include "refdata/RefBoost.h"

BoostInfo::BoostInfo(const RefBoost* record) : refBoost(record), index(record->Index) {
    m_boostBackpack = LocalSave::GetSchemaInt(SaveKeys::BoostBackpack(index));
}

void BoostInfo::SetBoostBackpack(int value) {
    m_boostBackpack = value;
    LocalSave::SetInt(SaveKeys::BoostBackpack(index), value);
    Send::Instance().SendMsg<SendType::BoostBackpackChange>();
}

void BoostInfo::Use(int count) {
    if (count > m_boostBackpack) {
        engine::Log::Error("Not much boost_" + std::to_string(index));
        return;
    }
    SetBoostBackpack(m_boostBackpack - count);
    // Widened before multiplying so that a large count cannot overflow int.
    BoostMgr::Instance().AddTime(refBoost->BoostType, static_cast<std::int64_t>(refBoost->Time) * count);
}

void BoostInfo::Add(bool /*showTip*/) { SetBoostBackpack(m_boostBackpack + 1); }

BoostTimer::BoostTimer(BoostType t) : type(t), lastTimeKey_(SaveKeys::BoostLastTime(t)) {
    for (const auto& [key, record] : RefBoost::cacheMap)
        if (record.BoostType == type) {
            multiple = record.Multiple;
            iconStr = record.IconStr;
            break;
        }
    // The end may lie far ahead (boosts add up), but not past the calendar; the last save
    // was taken from the clock, so never after now.
    m_totalTime = LocalSave::GetStamp(SaveKeys::BoostTotalTime(type), engine::WallClock::MAX_SECONDS);
    m_lastTime = LocalSave::GetStamp(lastTimeKey_, TimeMgr::GetTimeStamp(true));
    CountTime();
}

void BoostTimer::SetTotalTime(std::int64_t value) {
    m_totalTime = value;
    LocalSave::SetString(SaveKeys::BoostTotalTime(type), SaveCodec::LongText(value));
}

void BoostTimer::SetLastTime(std::int64_t value) {
    m_lastTime = value;
    if (savedLastTime_ == value) return;
    // Offline earnings count a boost whose stamp lies before its end. The stamp of a boost
    // that has run out, over a stored one that says so already, counts nothing either way:
    // it rides with the next write of anything else. (An end moved later is written at
    // once, and takes the riding stamp with it.)
    auto idle = [this](std::int64_t stamp) { return stamp == 0 || stamp >= m_totalTime; };
    bool ride = savedLastTime_ && idle(*savedLastTime_) && idle(value);
    savedLastTime_ = value;
    if (ride)
        LocalSave::SetStringWithWrites(lastTimeKey_, SaveCodec::LongText(value));
    else
        LocalSave::SetString(lastTimeKey_, SaveCodec::LongText(value));
}

void BoostTimer::CountTime() {
    std::int64_t now = TimeMgr::GetTimeStamp(true);
    if (now >= m_totalTime) {
        if (inUse) {
            // Cleared before the call because SetTotalMul sums the timers marked in use.
            inUse = false;
            BoostMgr::Instance().SetTotalMul();
        }
    } else {
        inUse = true;
    }
    OffestTime = m_totalTime - now;
    Send::Instance().SendMsg<SendType::BoostTime>({type, OffestTime, multiple});
}

void BoostTimer::Update(float dt) {
    if (!inUse) return;
    curTime += dt;
    if (curTime >= refreshTime) {
        curTime = 0;
        CountTime();
    }
}

void BoostTimer::AddTime(std::int64_t time) {
    std::int64_t now = TimeMgr::GetTimeStamp(true);
    // An expired timer restarts from now: at 1000 with an end of 400, adding 60 gives 1060. One
    // still running to 1030 is extended to 1090 and keeps its last time.
    if (now >= m_totalTime) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(m_totalTime + time);
    inUse = true;
    BoostMgr::Instance().SetTotalMul();
}
