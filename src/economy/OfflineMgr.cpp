#include "economy/OfflineMgr.h"

#include <algorithm>
#include <cmath>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "engine/base/Log.h"

void OfflineMgr::Init(const Bonuses& bonuses) {
    bonuses_ = &bonuses;
    // A date after now would hold every return at 0 s away until the calendar got there.
    m_offlineDate = LocalSave::GetStamp(SaveKeys::OfflineDate, TimeMgr::GetTimeStamp(true));
    savedDate_.reset();
    hasInit = true;
}

void OfflineMgr::SetOfflineDate(std::int64_t value) {
    m_offlineDate = value;
    // (A stamp still riding is the same value but not yet on disk: it goes now.)
    if (savedDate_ == value && !LocalSave::IsRiding(SaveKeys::OfflineDate)) return;
    savedDate_ = value;
    LocalSave::SetString(SaveKeys::OfflineDate, SaveCodec::LongText(value));
}

void OfflineMgr::KeepAlive() {
    if (!hasInit || paused_) return;
    std::int64_t value = std::max(m_offlineDate, TimeMgr::GetTimeStamp(true));
    m_offlineDate = value;
    if (savedDate_ == value) return;
    // The stamp of a second of play rides with the next write of anything else (during
    // play that is soon: piles move with every service), but the disk is never left more
    // than a second behind: when the stamp before is still riding, this one is written.
    bool ride = savedDate_ && value - *savedDate_ == 1 && !LocalSave::IsRiding(SaveKeys::OfflineDate);
    savedDate_ = value;
    if (ride)
        LocalSave::SetStringWithWrites(SaveKeys::OfflineDate, SaveCodec::LongText(value));
    else
        LocalSave::SetString(SaveKeys::OfflineDate, SaveCodec::LongText(value));
}

void OfflineMgr::Stamp() { SetOfflineDate(std::max(m_offlineDate, TimeMgr::GetTimeStamp(true))); }

std::int64_t OfflineMgr::AwayTime() const {
    return m_offlineDate == 0 ? 0 : std::max<std::int64_t>(0, TimeMgr::GetTimeStamp(true) - m_offlineDate);
}

std::int64_t OfflineMgr::OffTimeCap() const {
    float capSeconds = static_cast<float>(maxOffTime) + bonuses_->CrewShare(CEOSkillType::AwayTime) * 60.f;
    return static_cast<std::int64_t>(capSeconds);
}

std::int64_t OfflineMgr::CountOffTime() const { return std::min(AwayTime(), OffTimeCap()); }

void OfflineMgr::OnPause(bool pause) {
    paused_ = pause;
    if (!hasInit) return;
    if (pause) {
        Stamp();
        return;
    }
    lastAway_ = AwayTime();
    std::int64_t off = CountOffTime();
    engine::Log::Info("OffTime :" + std::to_string(off));
    Stamp();
    Send::Instance().SendMsg<SendType::OfflineTimeGain>({off});
    if (off >= showWindowTime) Send::Instance().SendMsg<SendType::ShowOfflineOffer>({off});
}

double OfflineMgr::GetOffTimeRewardMul() const {
    return static_cast<double>(rewardMul * (1 + bonuses_->CrewShare(CEOSkillType::AwayProfit)));
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time) const {
    return CountBoostReward(income, time, bonuses_->RunningBoosts());
}

double OfflineMgr::CountBoostReward(double income, std::int64_t time, std::vector<std::pair<float, std::int64_t>> d) {
    if (time <= 0) return 0;
    std::stable_sort(d.begin(), d.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // Between two consecutive end times the boosts still running combine as the inventory
    // combines them while playing: their multiples add up, and 1 when none is left.
    double total = 0;
    std::int64_t from = 0;
    for (std::size_t i = 0; i <= d.size() && from < time; ++i) {
        std::int64_t to = i < d.size() ? std::min(d[i].second, time) : time;
        if (to <= from) continue;
        float sum = 0;
        for (std::size_t j = i; j < d.size(); ++j) sum += d[j].first;
        if (i == d.size()) sum = 1;
        total += static_cast<double>(sum) * income * static_cast<double>(to - from);
        from = to;
    }
    return total;
}
