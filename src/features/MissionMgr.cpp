/*
 * Fills the mission slots, keeps the shared progress counters and announces changes. InitList
 * builds the design missions before the slots, because a slot looks up its stored mission here
 * while it is being constructed. Each report then updates the counters first, the slots that read
 * them second, and the number of collectable missions last. A collected slot comes back through
 * MissionComplete to be refilled.
 */
#include "features/MissionMgr.h"

#include <algorithm>

#include "core/DecimalText.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/FactoryMgr.h"
#include "refdata/RefMission.h"

void MissionMgr::InitList() {
    missionDataList.clear();
    // Each MissionData points into cacheMap, so the records must stay in place while this list is
    // in use.
    for (const auto& [key, record] : RefMission::cacheMap) missionDataList.push_back(std::make_unique<MissionData>(&record));
    InitCurMission();
}

void MissionMgr::InitCurMission() {
    curMissionList.clear();
    m_completeCount = 0;
    for (int i = 0; i < maxSelectMission; ++i) {
        // The constructor loads what was stored; a target of 0 afterwards means the slot holds no
        // mission.
        auto info = std::make_unique<MissionInfo>(i);
        // The slot joins the list only once filled, so it never blocks its own type.
        if (info->TargetValue() == 0) SetMissionInfo(*info);
        curMissionList.push_back(std::move(info));
    }
    // The count was just reset to 0, so MissionTip goes out here only if some slot can already be
    // collected.
    RefreshMissionTip();
}

void MissionMgr::InitMsg() { subs_ += Send::Instance().Subscribe<SendType::MissionValueAdd>(this, &MissionMgr::MissionValueAdd); }

void MissionMgr::ClearMsg() { subs_.Reset(); }

MissionInfo* MissionMgr::GetMissionInfo(int index) const {
    for (auto& info : curMissionList)
        if (info->MissionIndex == index) return info.get();
    return nullptr;
}

MissionData* MissionMgr::GetMissionData(int missionID) const {
    for (auto& data : missionDataList)
        if (data->refMission->MissionId == missionID) return data.get();
    return nullptr;
}

bool MissionMgr::IsTypeOnOffer(MissionType type) const {
    // A completed slot has been set to Null by now, so it does not block a new mission of its old
    // type.
    for (auto& info : curMissionList)
        if (info->MissionType() == type) return true;
    return false;
}

void MissionMgr::SetMissionInfo(MissionInfo& info) {
    MissionData* next = nullptr;
    // Only the first Idle mission is considered. If its type is already on offer, later ones are
    // not tried, which keeps the table order, and the slot gets a generated mission instead.
    for (auto& data : missionDataList)
        if (data->MissionState() == MissionState::Idle) {
            next = data.get();
            break;
        }
    if (next && !IsTypeOnOffer(next->refMission->MissionType)) {
        // Stored at once, so the search above does not find this mission again, even after a
        // restart.
        next->SetMissionState(MissionState::Doing);
        info.SetData(next);
        return;
    }

    std::vector<MissionType> types = randomTypeList;
    double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    types.erase(std::remove_if(types.begin(), types.end(),
                               [&](MissionType t) {
                                   // Without income these targets would be 0, the mark of an empty
                                   // slot.
                                   if (income == 0 && (t == MissionType::Earn || t == MissionType::Spend)) return true;
                                   return IsTypeOnOffer(t);
                               }),
                types.end());
    if (types.empty()) return;
    ToolMgr& tools = ToolMgr::Instance();
    MissionType type = types[static_cast<std::size_t>(tools.Range(0, static_cast<int>(types.size())))];
    int n = tools.RangeWithMax(1, 4);
    // With n = 2 and an income of 50 per second, a cash target is 50 * 3 * 600 = 90000, a play
    // target is 6 minutes, and the reward is 4 diamonds.
    double target = type == MissionType::PlayTime ? n + 4 : income * (n + 1) * 10 * 60;
    info.SetData(type, target, n + 2);
}

void MissionMgr::MissionComplete(MissionInfo& info) {
    SetMissionInfo(info);
    // Slots left empty earlier get another try, since the finished mission may have freed a type
    // they can use.
    for (auto& slot : curMissionList)
        if (slot->MissionType() == MissionType::Null) SetMissionInfo(*slot);
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    int count = 0;
    for (auto& info : curMissionList) count += info->CanComplete() ? 1 : 0;
    if (count != m_completeCount) {
        // Updated before the message, so a listener that reads CompleteCount gets the new number.
        m_completeCount = count;
        Send::Instance().SendMsg<SendType::MissionTip>();
    }
}

double MissionMgr::GetCounter(MissionType type, int factoryId) {
    return LocalSave::GetMoney(SaveKeys::MissionProgress(type, factoryId));
}

void MissionMgr::MissionValueAdd(const MissionValueAddArgs& args) {
    switch (args.type) {
        case MissionType::UnlockFactory: {
            const std::string key = SaveKeys::MissionProgress(MissionType::UnlockFactory, 0);
            // Each report counts as one factory, whatever its amount, and goes under factory 0.
            LocalSave::SetString(key, SaveCodec::CountText(RoundHalfEven(GetCounter(MissionType::UnlockFactory, 0) + 1)));
            break;
        }
        case MissionType::ReachFloor:
        case MissionType::ReachFloorAny: {
            // The counter keeps the highest floor reached.
            if (args.amount > GetCounter(args.type, args.factoryId))
                LocalSave::SetString(SaveKeys::MissionProgress(args.type, args.factoryId),
                                     SaveCodec::CountText(RoundHalfEven(args.amount)));
            break;
        }
        // Other types have no counter updated here; a generated mission adds the amount to its own
        // slot below.
        default: break;
    }
    for (auto& info : curMissionList)
        if (info->MissionType() == args.type) info->AddValue(args.amount);
    Send::Instance().SendMsg<SendType::MissionValueChange>();
    RefreshMissionTip();
}
