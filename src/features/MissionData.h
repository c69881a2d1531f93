#pragma once
// One mission of the design table and how far the player got with it: never offered,
// on offer in a slot, or rewarded (then never offered again). The state is stored at
// every change.
#include "core/EnumNames.h"
#include "core/GameEnums.h"

class RefMission;

enum class MissionState { Idle = 0, Doing = 1, Complete = 2 };

template <>
struct EnumTraits<MissionState> {
    static constexpr const char* typeName = "MissionState";
    static constexpr std::pair<MissionState, const char*> members[] = {
        {MissionState::Idle, "Idle"}, {MissionState::Doing, "Doing"}, {MissionState::Complete, "Complete"}};
};

class MissionData {
public:
    explicit MissionData(const RefMission* record);

    const RefMission* refMission;

    ::MissionState MissionState() const { return m_missionState; }
    void SetMissionState(::MissionState value);
    void Complete() { SetMissionState(MissionState::Complete); }

private:
    ::MissionState m_missionState = MissionState::Idle;
};
