/*
 * Keeps one achievement row's count and state, both loaded from the store when the row is built.
 * Counting changes memory only and SaveData writes it later, while SetState writes through at
 * once. Reaching the goal merely posts a message; the profit follows when Complete turns the state
 * and has the owner sum again.
 */
#include "features/AchievementData.h"

#include <climits>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "features/AchievementInfo.h"
#include "refdata/RefAchievement.h"

AchievementData::AchievementData(AchievementInfo* owner, const RefAchievement* record)
    : achInfo(owner), refAchievement(record) {
    m_curValue = LocalSave::GetSchemaInt(SaveKeys::AchievementCurValue(record->Index));
    m_state = LocalSave::GetEnum(SaveKeys::AchievementState(record->Index), AchievementState::Doing);
}

void AchievementData::SetState(AchievementState value) {
    m_state = value;
    LocalSave::SetInt(SaveKeys::AchievementState(refAchievement->Index), static_cast<int>(value));
}

int AchievementData::GetCondition() const {
    // The fraction is cut, not rounded: a Condition of 5 at Difficulty 1.5 is 7.5 and gives a goal
    // of 7.
    float goal = static_cast<float>(refAchievement->Condition) * refAchievement->Difficulty;
    return static_cast<int>(goal);
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    if (refAchievement->AchievementType != type) return;
    if (refAchievement->ProductID != productID && refAchievement->ProductID != 0) return;
    int goal = GetCondition();
    // A count at its goal is frozen, so the message below goes out once, on the crossing. The last
    // step may overshoot: 9 of 10 plus 5 stays at 14.
    if (m_state != AchievementState::Doing || m_curValue >= goal) return;
    m_curValue += value;
    // Without this the owner's SaveData returns early and the new count isn't stored.
    achInfo->MarkUnsaved();
    if (m_state == AchievementState::Doing && m_curValue >= goal)
        Send::Instance().SendMsg<SendType::AchievementCanComplete>();
}

bool AchievementData::CanComplete() const { return m_state == AchievementState::Doing && m_curValue >= GetCondition(); }

void AchievementData::Complete() {
    if (!CanComplete()) return;
    // The state has to turn first, because CheckProfit sums only rows that are already Complete.
    SetState(AchievementState::Complete);
    achInfo->CheckProfit();
}

void AchievementData::Skip() {
    if (m_state == AchievementState::Doing) SetState(AchievementState::Skip);
}

float AchievementData::GetProgress() const {
    int goal = GetCondition();
    // A goal of zero reads as full instead of dividing by zero. An overshot count gives more than
    // 1.
    return goal != 0 ? static_cast<float>(m_curValue) / static_cast<float>(goal) : 1.f;
}

void AchievementData::SaveData() const {
    if (savedValue_ == m_curValue) return;
    savedValue_ = m_curValue;
    LocalSave::SetInt(SaveKeys::AchievementCurValue(refAchievement->Index), m_curValue);
}
