/*
 * Owns the rows of one world, passes counts, skips and saves on to them, and keeps the summed
 * Profit of the collected ones ready to read.
 */
#include "features/AchievementInfo.h"

#include "core/Send.h"
#include "refdata/RefAchievement.h"

void AchievementInfo::InitAchievement(const RefAchievement* record) {
    dataList.push_back(std::make_unique<AchievementData>(this, record));
    // Rows collected in an earlier run count from the start, without a message.
    if (dataList.back()->State() == AchievementState::Complete) m_totalProfit += record->Profit;
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (auto& d : dataList) d->AddValue(type, productID, value);
}

void AchievementInfo::CheckProfit() {
    float sum = 0;
    for (auto& d : dataList)
        if (d->State() == AchievementState::Complete) sum += d->refAchievement->Profit;
    // Both places add in list order, so an unchanged set of collected rows gives the same float
    // and posts nothing.
    if (sum != m_totalProfit) {
        m_totalProfit = sum;
        Send::Instance().SendMsg<SendType::AchievementProfitChange>();
    }
}

void AchievementInfo::Skip() {
    for (auto& d : dataList) d->Skip();
}

void AchievementInfo::SaveData() const {
    if (!unsaved_) return;
    unsaved_ = false;
    for (auto& d : dataList) d->SaveData();
}
