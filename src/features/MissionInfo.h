#pragma once
// One of the three mission slots. A slot holds either a mission of the design table,
// whose progress is a counter shared by the whole game (so progress made before it was
// offered already counts), or a generated mission (play, earn or spend) whose target,
// reward and progress are the slot's own stored values. A slot of type Null is empty.
#include <string>

#include "core/GameEnums.h"

class MissionData;

class MissionInfo {
public:
    // Reads the slot's stored mission: the design mission it names, else its own keys.
    explicit MissionInfo(int index);

    const int MissionIndex;
    MissionData* missionData = nullptr;

    int DataID() const { return m_dataID; }
    void SetDataID(int value);
    // Rounded to whole numbers, halves to even, and never below 0; a generated mission
    // stores its progress.
    double CurValue() const { return m_curValue; }
    void SetCurValue(double value);
    double TargetValue() const { return m_targetValue; }
    void SetTargetValue(double value);
    int Reward() const { return m_reward; }
    void SetReward(int value);
    ::MissionType MissionType() const { return m_missionType; }
    void SetMissionType(::MissionType value);

    // A generated mission.
    void SetData(::MissionType type, double target, int reward);
    // A design mission.
    void SetData(MissionData* data);
    // Reloads every field from the design mission or the slot's keys; stores nothing.
    void RefreshData();
    // Progress report: a design mission re-reads its counter, a generated one adds.
    void AddValue(double value);
    bool CanComplete() const;
    // Pays the diamonds and refills the slot; a second call on the same mission does nothing.
    void CompleteMission();

    // The description pattern: the design text, or "Play for {0}m", "Earn {0} cash",
    // "Spend {0} cash".
    std::string GetDesc() const;
    // The description as the mission list shows it, the placeholders filled in.
    std::string GetDescText() const;

private:
    int m_dataID = 0;
    double m_curValue = 0;
    double m_targetValue = 0;
    int m_reward = 0;
    ::MissionType m_missionType = MissionType::Null;
};
