/*
 * Groups the achievement records by world and then lets messages drive them: productions are
 * counted for the current world, a world change closes the rows of lower worlds, and a save passes
 * through every world. The queries for the window and the profit read the same list. Init has to
 * run before any of this finds a row.
 */
#include "features/AchievementMgr.h"

#include "core/Send.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "features/AchievementGoal.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefWorld.h"

void AchievementMgr::Init() {
    // Destroys the earlier rows, so pointers from GetInfo or GetDataList don't survive another
    // Init.
    infoDic.clear();
    for (const auto& [key, record] : RefAchievement::cacheMap) {
        AchievementInfo* info = GetInfo(record.WorldID);
        if (!info) {
            infoDic.push_back(std::make_unique<AchievementInfo>(record.WorldID));
            info = infoDic.back().get();
        }
        // The row keeps this address, so the table's records must stay in place as long as the
        // rows live.
        info->InitAchievement(&record);
    }
    Send& bus = Send::Instance();
    subs_ += bus.Subscribe<SendType::SaveGame>(this, &AchievementMgr::OnSaveGame);
    subs_ += bus.Subscribe<SendType::WorldChange>(this, &AchievementMgr::OnWorldChange);
    subs_ += bus.Subscribe<SendType::AddAchievement>(this, &AchievementMgr::OnAddAchievement);
}

// Only the listening ends here; the rows stay readable until the next Init.
void AchievementMgr::Clear() { subs_.Reset(); }

AchievementInfo* AchievementMgr::GetInfo(int worldId) const {
    for (auto& info : infoDic)
        if (info->worldID == worldId) return info.get();
    return nullptr;
}

float AchievementMgr::GetProfit(int worldId) const {
    AchievementInfo* info = GetInfo(worldId);
    return info ? info->TotalProfit() : 0.f;
}

std::vector<AchievementData*> AchievementMgr::GetDataList() const {
    int current = FactoryMgr::Instance().CurWorldID();
    std::vector<AchievementData*> rows;
    AchievementInfo* info = GetInfo(current);
    if (!info) return rows;
    const RefWorld* world = RefWorld::GetRef(current);
    for (auto& d : info->DataList()) {
        int factory = achievement_goal::CountedFactory(*d->refAchievement);
        const FactoryInfo* counted = factory ? FactoryMgr::Instance().GetFacotryInfoFromID(factory) : nullptr;
        // A row counts as reachable when no single factory is behind it (factory 0, as for "any
        // product"), when its factory is unlocked, or when that factory is the world's first.
        bool reachable = !counted || counted->IsUnlock() || (world && factory == world->StartFactory);
        // A goal with some progress stays listed even if its building is still closed.
        if (!reachable && d->CurValue() == 0) continue;
        rows.push_back(d.get());
    }
    return rows;
}

int AchievementMgr::GetCanCompleteCount() const {
    AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurWorldID());
    if (!info) return 0;
    int n = 0;
    for (auto& d : info->DataList()) n += d->CanComplete() ? 1 : 0;
    return n;
}

void AchievementMgr::OnSaveGame(const NoArgs&) {
    for (auto& info : infoDic) info->SaveData();
}

void AchievementMgr::OnWorldChange(const WorldChangeArgs& args) {
    // The message names the new world by its first factory; worlds are compared by id.
    int newWorld = FactoryMgr::Instance().GetWorldID(args.startFactoryId);
    // Relies on ids rising in the order worlds are played: entering world 3 skips the open rows of
    // worlds 1 and 2 and leaves those of 3 and above alone. Collected rows keep their state, and
    // so their profit.
    for (auto& info : infoDic)
        if (info->worldID < newWorld) info->Skip();
}

void AchievementMgr::OnAddAchievement(const AddAchievementArgs& args) {
    if (AchievementInfo* info = GetInfo(FactoryMgr::Instance().CurWorldID()))
        info->AddAchievement(args.type, args.productId, args.amount);
}
