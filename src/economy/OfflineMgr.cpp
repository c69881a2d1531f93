#include "economy/OfflineMgr.h"

#include <algorithm>
#include <cmath>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "engine/Log.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "ui/OfflineWindow.h"

void OfflineMgr::Init() {
    // A date after now would hold every return at 0 s away until the calendar got there.
    m_offlineDate = LocalSave::GetStamp(SaveKeys::OfflineDate, TimeMgr::GetTimeStamp(true));
    hasInit = true;
}

void OfflineMgr::SetOfflineDate(std::int64_t value) {
    m_offlineDate = value;
    LocalSave::SetString(SaveKeys::OfflineDate, SaveCodec::LongText(value));
}

void OfflineMgr::KeepAlive() {
    if (hasInit && !paused_) Stamp();
}

void OfflineMgr::Stamp() { SetOfflineDate(std::max(m_offlineDate, TimeMgr::GetTimeStamp(true))); }

std::int64_t OfflineMgr::CountOffTime() const {
    std::int64_t away = m_offlineDate == 0 ? 0 : std::max<std::int64_t>(0, TimeMgr::GetTimeStamp(true) - m_offlineDate);
    float capSeconds = static_cast<float>(maxOffTime) + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime) * 60.f;
    return std::min(away, static_cast<std::int64_t>(capSeconds));
}

void OfflineMgr::OnPause(bool pause) {
    paused_ = pause;
    if (!hasInit) return;
    if (pause) {
        Stamp();
        return;
    }
    std::int64_t off = CountOffTime();
    engine::Log::Info("OffTime :" + std::to_string(off));
    Stamp();
    Send::Instance().SendMsg<SendType::OfflineTimeGain>({off});
    if (off >= showWindowTime) OfflineWindow::OpenWindow(off);
}

double OfflineMgr::GetOffTimeRewardMul() const {
    return static_cast<double>(rewardMul * (1 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit)));
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time) const {
    return CountBoostReward(income, time, BoostMgr::Instance().GetUseTimeDic());
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time, std::vector<std::pair<float, std::int64_t>> d) {
    std::stable_sort(d.begin(), d.end(), [](auto& a, auto& b) { return a.second < b.second; });
    if (d.empty()) return static_cast<double>(time) * income;
    double total = 0;
    std::int64_t t = time;
    while (!d.empty()) {
        std::int64_t v = d.front().second;
        float restF = static_cast<float>(t - v);
        std::int64_t rest = static_cast<std::int64_t>(restF < 0 ? 0.f : restF);
        float sum = 0;
        for (auto& [multiple, seconds] : d) sum += multiple;
        if (rest < 1) return total + static_cast<double>(sum) * income * static_cast<double>(t);
        total += static_cast<double>(sum) * income * static_cast<double>(v);
        d.erase(d.begin());
        t = rest;
    }
    if (t >= 1) total += static_cast<double>(t) * income;
    return total;
}
