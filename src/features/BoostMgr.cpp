/*
 * Holds the boost inventory and one timer per boost type, and sums the running timers into one
 * multiplier. A used boost leaves its BoostInfo, comes back through AddTime to the timer of its
 * type, and that timer calls SetTotalMul. Saving stamps the timers, and GetUseTimeDic later reads
 * from those stamps what was still running.
 */
#include "features/BoostMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Send.h"
#include "core/TimeMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefBoost.h"

void BoostMgr::Init() {
    infoList.clear();
    timerList.clear();
    // Zero differs from the 1 that stands for no boost, so the SetTotalMul below announces a total
    // even when nothing runs.
    TotalMul = 0;
    for (const auto& [key, record] : RefBoost::cacheMap) infoList.push_back(std::make_unique<BoostInfo>(&record));
    for (auto& [type, name] : EnumTraits<BoostType>::members) {
        (void)name;
        timerList.push_back(std::make_unique<BoostTimer>(type));
    }
    // The timers set inUse from the store while being built but don't sum, so the total is taken
    // once they all exist.
    SetTotalMul();
    subs_ += Send::Instance().Subscribe<SendType::SaveGame>(this, &BoostMgr::OnSaveGame);
    subs_ += Send::Instance().Subscribe<SendType::HideFlyReward>(this, &BoostMgr::OnHideFlyReward);
}

void BoostMgr::ClearMsg() { subs_.Reset(); }

void BoostMgr::Update(float dt) {
    for (auto& t : timerList) t->Update(dt);
    // The wait runs only while no offer is up. It starts from zero again after each one, because
    // the counter is cleared when the offer is shown.
    if (!IsShowFly) {
        curShowFlyTime += dt;
        if (curShowFlyTime >= MAX_SHOW_FLY_TIME) {
            IsShowFly = true;
            curShowFlyTime = 0;
            Send::Instance().SendMsg<SendType::ShowFlyReward>();
        }
    }
}

void BoostMgr::SetTotalMul() {
    float sum = 0;
    bool any = false;
    for (auto& t : timerList)
        if (t->inUse) {
            // Multiples add rather than multiply: x2 and x3 running together give 5, not 6.
            sum += t->multiple;
            any = true;
        }
    if (!any) sum = 1;
    if (sum != TotalMul) {
        TotalMul = sum;
        Send::Instance().SendMsg<SendType::TotalBoostMulChange>();
    }
}

void BoostMgr::AddBoost(int index, bool use, bool showTip) {
    BoostInfo* info = GetInfo(index);
    if (!info) return;
    // Add comes first because Use refuses more than is held: from 0 the backpack goes to 1 and
    // back to 0.
    info->Add(showTip);
    if (use) info->Use(1);
}

void BoostMgr::AddTime(BoostType type, std::int64_t time) {
    if (BoostTimer* t = GetTimer(type)) t->AddTime(time);
}

BoostInfo* BoostMgr::GetInfo(int index) const {
    for (auto& i : infoList)
        if (i->index == index) return i.get();
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType _type) const {
    for (auto& t : timerList)
        if (t->type == _type) return t.get();
    return nullptr;
}

std::vector<std::pair<float, std::int64_t>> BoostMgr::GetUseTimeDic() const {
    std::vector<std::pair<float, std::int64_t>> out;
    for (auto& t : timerList) {
        // Skips timers never stamped and those that had run out by their stamp. A stamp of 1000
        // with an end at 1300 gives 300 seconds.
        if (t->LastTime() == 0 || t->TotalTime() <= t->LastTime()) continue;
        bool seen = false;
        for (auto& [m, s] : out) seen = seen || m == t->multiple;
        // Of several timers with the same multiple, only the first in the list is reported.
        if (!seen) out.emplace_back(t->multiple, t->TotalTime() - t->LastTime());
    }
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return out;
}

std::string BoostMgr::GetBoostMulDes() const { return TotalMul > 1 ? fmt::format("x{}", TotalMul) : std::string(); }

void BoostMgr::OnSaveGame(const NoArgs&) {
    // One reading of the clock serves all timers, so their stamps agree within a save.
    std::int64_t now = TimeMgr::GetTimeStamp(true);
    for (auto& t : timerList)
        if (t->LastTime() != now) t->SetLastTime(now);
}
