/*
 * Loads a mission's state under its MissionId and writes each change straight back.
 */
#include "features/MissionData.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "refdata/RefMission.h"

// Only the pointer is kept, so the record must outlive this object.
MissionData::MissionData(const RefMission* record) : refMission(record) {
    m_missionState = LocalSave::GetEnum(SaveKeys::MissionState(record->MissionId), ::MissionState::Idle);
}

void MissionData::SetMissionState(::MissionState value) {
    m_missionState = value;
    LocalSave::SetInt(SaveKeys::MissionState(refMission->MissionId), static_cast<int>(value));
}
