#pragma once
// The three mission slots. Design missions are offered once each in table order, never
// two of one type at a time; when none fits, a slot gets a generated mission (play for
// 5 to 8 minutes, or earn or spend 20 to 50 minutes of the current income, the cash
// kinds only while there is income) paying 3 to 6 diamonds. Progress arrives on
// MissionValueAdd; floors and factories reached are kept as counters shared by every
// design mission. Collecting pays the diamonds and refills every empty slot at once.
//
// Posts MissionValueChange after each progress report, MissionTip when the number of
// collectable missions changes, and MissionComplete [slot] after a collection.
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/MissionData.h"
#include "features/MissionInfo.h"

class MissionMgr : public Singleton<MissionMgr> {
public:
    static constexpr int maxSelectMission = 3;

    // Start-up: InitList (design missions and the slots), then InitMsg.
    void Init() {
        InitList();
        InitMsg();
    }
    void InitList();
    void InitMsg();
    void ClearMsg();
    void Clear() { ClearMsg(); }

    MissionInfo* GetMissionInfo(int index) const;
    MissionData* GetMissionData(int missionID) const;
    // Fills a slot with the next design mission, or a generated one; without a fitting
    // type the slot stays as it is.
    void SetMissionInfo(MissionInfo& info);
    // After a collection: refills that slot and every other empty one.
    void MissionComplete(MissionInfo& info);
    void RefreshMissionTip();

    int CompleteCount() const { return m_completeCount; }
    const std::vector<std::unique_ptr<MissionInfo>>& CurMissionList() const { return curMissionList; }
    const std::vector<std::unique_ptr<MissionData>>& MissionDataList() const { return missionDataList; }

    // The shared progress of a counted type ("UnlockFactory", "ReachFloor_3", "ReachFloorAny").
    static double GetCounter(MissionType type, int factoryId);

    void MissionValueAdd(const MissionValueAddArgs& args);

private:
    friend class Singleton<MissionMgr>;
    MissionMgr() = default;
    void InitCurMission();
    bool IsTypeOnOffer(MissionType type) const;

    int m_completeCount = 0;
    std::vector<std::unique_ptr<MissionInfo>> curMissionList;
    std::vector<std::unique_ptr<MissionData>> missionDataList;
    const std::vector<MissionType> randomTypeList{MissionType::PlayTime, MissionType::Earn, MissionType::Spend};
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
