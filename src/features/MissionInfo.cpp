/*
 * Holds a mission slot's values and keeps them in step with the save. The missionData pointer
 * picks the source: when it is set, target, reward, type and progress come from the design record
 * and the shared counter; when it is null, they come from the slot's own keys. Progress enters
 * through AddValue, and CompleteMission empties the slot, pays, and then has MissionMgr refill it.
 */
#include "features/MissionInfo.h"

#include <algorithm>

#include "core/DecimalText.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "features/DescFormat.h"
#include "features/MissionData.h"
#include "features/MissionMgr.h"
#include "refdata/RefMission.h"

MissionInfo::MissionInfo(int index) : MissionIndex(index) {
    m_dataID = LocalSave::GetInt(SaveKeys::MissionDataID(index), 0);
    // MissionMgr must have built its mission list by now. An ID without a match gives null, and
    // RefreshData then reads the slot's own keys.
    missionData = MissionMgr::Instance().GetMissionData(m_dataID);
    RefreshData();
}

void MissionInfo::SetDataID(int value) {
    m_dataID = value;
    LocalSave::SetInt(SaveKeys::MissionDataID(MissionIndex), value);
}

// For example, 2.5 becomes 2, 3.5 becomes 4 and -4 becomes 0.
void MissionInfo::SetCurValue(double value) {
    // Progress counts up from nothing: no report can leave it below 0.
    m_curValue = std::max(0.0, RoundHalfEven(value));
    if (!missionData) LocalSave::SetString(SaveKeys::MissionCur(MissionIndex), SaveCodec::MoneyText(m_curValue));
}

void MissionInfo::SetTargetValue(double value) {
    m_targetValue = RoundHalfEven(value);
    LocalSave::SetString(SaveKeys::MissionTarget(MissionIndex), SaveCodec::MoneyText(m_targetValue));
}

void MissionInfo::SetReward(int value) {
    m_reward = value;
    LocalSave::SetInt(SaveKeys::MissionReward(MissionIndex), value);
}

void MissionInfo::SetMissionType(::MissionType value) {
    m_missionType = value;
    LocalSave::SetInt(SaveKeys::MissionTypeKey(MissionIndex), static_cast<int>(value));
}

void MissionInfo::SetData(::MissionType type, double target, int reward) {
    // A generated mission must not keep reading a design mission's counter.
    if (missionData) {
        // Must be null before SetCurValue(0) below, which stores the progress only without a
        // design mission.
        missionData = nullptr;
        SetDataID(0);
    }
    SetMissionType(type);
    SetTargetValue(target);
    SetReward(reward);
    SetCurValue(0);
    // Reads back the keys just written, so all of them must be stored first.
    RefreshData();
}

void MissionInfo::SetData(MissionData* data) {
    missionData = data;
    SetDataID(data->refMission->MissionId);
    // Resets memory only, as missionData is already set; RefreshData then replaces the 0 with the
    // shared counter.
    SetCurValue(0);
    RefreshData();
}

void MissionInfo::RefreshData() {
    if (missionData) {
        const RefMission* ref = missionData->refMission;
        m_targetValue = RoundHalfEven(ref->Condition);
        m_reward = ref->RewardValue;
        m_missionType = ref->MissionType;
        m_curValue = RoundHalfEven(MissionMgr::GetCounter(ref->MissionType, ref->FactorId));
        return;
    }
    m_targetValue = RoundHalfEven(LocalSave::GetMoney(SaveKeys::MissionTarget(MissionIndex)));
    // A reward is paid in diamonds: a negative one would take them.
    m_reward = LocalSave::GetSchemaInt(SaveKeys::MissionReward(MissionIndex));
    // A type no mission has would keep the slot busy for ever; an empty slot is refilled.
    m_missionType = LocalSave::GetEnum(SaveKeys::MissionTypeKey(MissionIndex), ::MissionType::Null);
    // Older versions could store a progress below 0 (spending lowered it); an amount read
    // from the store is never below 0.
    m_curValue = RoundHalfEven(LocalSave::GetMoney(SaveKeys::MissionCur(MissionIndex)));
}

void MissionInfo::AddValue(double value) {
    // A design mission ignores the amount: MissionMgr updates its counters before it calls this.
    if (missionData)
        RefreshData();
    else
        SetCurValue(m_curValue + value);
}

// An empty slot has target 0, which a progress of 0 would otherwise satisfy.
bool MissionInfo::CanComplete() const { return m_targetValue <= m_curValue && m_targetValue > 0; }

void MissionInfo::CompleteMission() {
    if (!(m_curValue >= m_targetValue && m_targetValue > 0)) return;
    // A target of 0 fails the check above, so a repeated call before the refill pays nothing.
    SetTargetValue(0);
    SetMissionType(MissionType::Null);
    if (missionData) missionData->Complete();
    missionData = nullptr;
    SetDataID(0);
    CurrencyMgr::Instance().AddDiamond(m_reward);
    // Cleared after the payment, which needs it, and before MissionComplete, which may put a new
    // reward in this slot.
    SetReward(0);
    MissionMgr::Instance().MissionComplete(*this);
    Send::Instance().SendMsg<SendType::MissionComplete>({MissionIndex});
}

std::string MissionInfo::GetDesc() const {
    if (missionData) return missionData->refMission->Desc;
    switch (m_missionType) {
        case MissionType::PlayTime: return "Play for {0}m";
        case MissionType::Earn: return "Earn {0} cash";
        case MissionType::Spend: return "Spend {0} cash";
        default: return {};
    }
}

std::string MissionInfo::GetDescText() const {
    std::string target = ToolMgr::Instance().ACNum(m_targetValue, false, 3);
    // With a FactorId the pattern's arguments are the factory, then the target; without one, the
    // target comes first.
    if (missionData && missionData->refMission->FactorId != 0)
        return FormatDesc(GetDesc(), missionData->refMission->FactorId, target);
    return FormatDesc(GetDesc(), target);
}
