/*
 * Builds the factories from the floor table, tracks the current factory and world, and drives
 * them. Init has to run first, as it sets the bonus source, the world row and the subscriptions
 * the other methods rely on. Each frame Update advances the current world's factories and then the
 * speed boost and auto-collect timers, which bus messages start. Income is summed upward, floors
 * into factories and factories into one total, so refreshes go in that order. Moving to the next
 * world is one way, so piles left outside it are turned into cash.
 */
#include "economy/FactoryMgr.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "refdata/RefFloor.h"
#include "refdata/RefMap.h"
#include "refdata/RefWorld.h"

void FactoryMgr::Init(const Bonuses& bonuses) {
    bonuses_ = &bonuses;
    // The raw stored factory is read first because HeldWorld uses it to pick a world; it is only
    // checked itself once the factories exist.
    m_curFactoryID = LocalSave::GetInt(SaveKeys::CurrentFactoryId, 1);
    m_curWorldID = HeldWorld(LocalSave::GetInt(SaveKeys::CurWorldId, 100), m_curFactoryID);

    refWorldDic.clear();
    for (const auto& [key, world] : RefWorld::cacheMap) refWorldDic[world.WorldID] = &world;
    refWorld = RefWorld::GetRef(m_curWorldID);
    // Taken from the last table row, so the portal checks rely on the world with the highest Index
    // standing last.
    maxWorldID = RefWorld::cacheMap.empty() ? 0 : (RefWorld::cacheMap.end() - 1)->second.Index;

    // Floors grouped by factory: table order inside a group, groups by first appearance.
    std::vector<int> order;
    // The map sorts by factory ID, so the order of first appearance is kept apart: rows for
    // factories 2, 2, 1 give the order 2, 1.
    std::map<int, std::vector<const RefFloor*>> groups;
    for (const auto& [key, floor] : RefFloor::cacheMap) {
        auto& g = groups[floor.Factory];
        if (g.empty()) order.push_back(floor.Factory);
        g.push_back(&floor);
    }
    factories_.clear();
    for (int id : order) factories_.push_back(std::make_unique<FactoryInfo>(id, groups[id], bonuses));
    // Has to follow the building loop and the refWorld lookup, because the check searches both.
    // The corrected ID stays in memory here and is not written back to the store.
    m_curFactoryID = HeldFactory(m_curFactoryID);
    RefreshTotalPerSecondIncome();
    RefreshProfit();
    // Subscribed last, so the factories and their sums are complete before a handler can run.
    InitMsg();
}

int FactoryMgr::HeldWorld(int stored, int storedFactory) const {
    if (RefWorld::cacheMap.empty() || RefWorld::cacheMap.Find(stored)) return stored;
    // The world of the stored factory keeps the player where they were; without one, the
    // nearest world.
    auto distance = [stored](int index) { return std::llabs(static_cast<long long>(index) - stored); };
    // Example with worlds 100 (factories 1 to 10) and 101 (11 to 20): a stored 105 with factory 14
    // gives 101 by its range. With factory 50 no range fits, so the distances 5 and 4 decide,
    // again for 101. On a tie the earlier row stays, as only a smaller distance replaces it.
    int held = RefWorld::cacheMap.begin()->second.Index;
    bool found = false;
    for (const auto& [key, world] : RefWorld::cacheMap)
        if (!found && storedFactory >= world.StartFactory && storedFactory <= world.EndFactory) {
            held = world.Index;
            found = true;
        }
    for (const auto& [key, world] : RefWorld::cacheMap)
        if (!found && distance(world.Index) < distance(held)) held = world.Index;
    engine::Log::Warning(fmt::format("Stored {} = {} is not a world of the tables; using {}", SaveKeys::CurWorldId,
                                     stored, held));
    return held;
}

int FactoryMgr::HeldFactory(int stored) const {
    if (factories_.empty()) return stored;
    int held = stored;
    // Only the factories of the current world are shown and updated, and the arrows move
    // within it: one outside is held to the nearest end of the world.
    if (refWorld) {
        int first = refWorld->StartFactory;
        // In a world of factories 11 to 20 a stored 3 becomes 11 and a stored 25 becomes 20. The
        // inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        held = std::clamp(stored, first, std::max(first, refWorld->EndFactory));
        // An ID inside the range can still lack floors in the table and so have no factory; then
        // the start of the world is used.
        if (!Find(held)) held = first;
    }
    if (!Find(held)) held = factories_.front()->FactoryID;
    if (held != stored)
        engine::Log::Warning(fmt::format("Stored {} = {} is not a factory of the current world; using {}",
                                         SaveKeys::CurrentFactoryId, stored, held));
    return held;
}

void FactoryMgr::InitMsg() {
    Send& bus = Send::Instance();
    subs_ += bus.Subscribe<SendType::SaveGame>(this, &FactoryMgr::OnSaveGame);
    subs_ += bus.Subscribe<SendType::OpenBoost>(this, &FactoryMgr::OnOpenBoost);
    subs_ += bus.Subscribe<SendType::OpenAutoCollect>(this, &FactoryMgr::OnOpenAutoCollect);
    subs_ += bus.Subscribe<SendType::CEOUpgrade>(this, &FactoryMgr::OnCEOUpgrade);
    subs_ += bus.Subscribe<SendType::ResearchRefresh>(this, &FactoryMgr::OnUpgradeRefresh);
    subs_ += bus.Subscribe<SendType::AchievementProfitChange>(this, &FactoryMgr::OnAchievementProfitChange);
    subs_ += bus.Subscribe<SendType::OfflineTimeGain>(this, &FactoryMgr::OnOfflineTimeGain);
    subs_ += bus.Subscribe<SendType::TrySetTotalSecondIncome>(this, &FactoryMgr::OnTrySetTotalSecondIncome);
}

void FactoryMgr::ClearMsg() { subs_.Reset(); }

void FactoryMgr::SetCurFactoryID(int value) {
    m_curFactoryID = value;
    // Stored before the message goes out, so listeners to FactoryChange find both the field and
    // the save up to date.
    LocalSave::SetInt(SaveKeys::CurrentFactoryId, value);
    Send::Instance().SendMsg<SendType::FactoryChange>();
}

void FactoryMgr::SetCurWorldID(int value) {
    m_curWorldID = value;
    LocalSave::SetInt(SaveKeys::CurWorldId, value);
}

bool FactoryMgr::InCurrentWorld(int factoryID) const {
    // Both ends belong to the world. Without a world row every factory counts as inside, so
    // updating and collecting go on for all of them.
    return !refWorld || (factoryID >= refWorld->StartFactory && factoryID <= refWorld->EndFactory);
}

void FactoryMgr::Update(float dt) {
    // Read once before the timer moves, so all factories share one speed in a frame, and the frame
    // in which the boost runs out is still played at the speed it began with.
    float mul = GetBoostSpeedMul();
    for (auto& f : factories_)
        if (InCurrentWorld(f->FactoryID)) f->Update(dt, mul);
    if (BoostOpen) {
        boostTime += dt;
        if (boostTime >= MaxBoostTime()) {
            // Cleared before the sums are rebuilt, because the floors' income includes the speed
            // boost while it runs.
            BoostOpen = false;
            boostTime = 0;
            RefreshIncomeSums();
            Send::Instance().SendMsg<SendType::SpeedBoostOpen>({false});
        }
    }
    if (AutoCollect) {
        collectTime += dt;
        // At most one collection per frame, which loses nothing as it takes the whole pile. The
        // next interval counts from this frame: with an interval of 1 s and frames of 0.3 s,
        // collections fall at 1.2 s and 2.4 s.
        if (collectTime - lastCollectTime >= offsetCollectTime) {
            lastCollectTime = collectTime;
            TotalCollect();
        }
        // Checked after the collection, so one that falls due in the closing frame is still made.
        if (collectTime >= MaxCollectTime()) {
            collectTime = 0;
            lastCollectTime = 0;
            AutoCollect = false;
            Send::Instance().SendMsg<SendType::AutoCollectOpen>({false});
        }
    }
}

void FactoryMgr::OnOpenBoost(const NoArgs&) {
    // Opening the boost while it already runs starts its full time again; the time left is not
    // added.
    boostTime = 0;
    BoostOpen = true;
    RefreshIncomeSums();  // the per-second figures triple while the boost runs
    Send::Instance().SendMsg<SendType::SpeedBoostOpen>({true});
}

void FactoryMgr::OnOpenAutoCollect(const NoArgs&) {
    AutoCollect = true;
    collectTime = 0;
    lastCollectTime = 0;
    // The first collection comes at once rather than after one interval.
    TotalCollect();
    Send::Instance().SendMsg<SendType::AutoCollectOpen>({true});
}

void FactoryMgr::TotalCollect() {
    for (auto& f : factories_)
        if (InCurrentWorld(f->FactoryID)) f->CollectCoin();
    Send::Instance().SendMsg<SendType::FactoryCoinChange>({m_curFactoryID});
}

void FactoryMgr::OnSaveGame(const NoArgs&) {
    // Covers the factories of every world, not only the current one, since offline income fills
    // piles elsewhere too.
    for (auto& f : factories_) f->SaveData();
}

void FactoryMgr::OnCEOUpgrade(const NoArgs&) {
    // The factories go first, because the total only adds up the sums they have cached.
    for (auto& f : factories_) f->RefreshFloorData();
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::OnUpgradeRefresh(const NoArgs&) { RefreshProfit(); }
void FactoryMgr::OnAchievementProfitChange(const NoArgs&) { RefreshProfit(); }

void FactoryMgr::OnOfflineTimeGain(const OfflineTimeGainArgs& args) {
    // Credited before the banking below, which takes what the piles then hold. Its upper limit is
    // the largest int, so only factories before the current world are emptied and those ahead keep
    // their pile.
    for (auto& f : factories_) f->OffTimeGain(args.seconds);
    // The worlds behind the player earn while away too, but no arrow leads back to them:
    // what they earned goes straight into cash.
    if (refWorld) BankPilesOutside(refWorld->StartFactory, std::numeric_limits<int>::max());
}

double FactoryMgr::BankPilesOutside(int firstFactory, int lastFactory) {
    double banked = 0;
    for (auto& f : factories_) {
        // The range names the factories to spare. With 11 to 20, a pile of 500 in factory 3 is
        // banked and one in factory 12 stays; empty piles are skipped, so they cause no write or
        // message.
        if ((f->FactoryID >= firstFactory && f->FactoryID <= lastFactory) || f->Coin() <= 0) continue;
        // Counted before CollectCoin sets the pile to 0.
        banked += f->Coin();
        f->CollectCoin();
        // Cash is stored at once; so is the emptied pile, or a restart would pay it twice.
        f->SaveData();
    }
    return banked;
}

void FactoryMgr::OnTrySetTotalSecondIncome(const NoArgs&) { RefreshTotalPerSecondIncome(); }

void FactoryMgr::RefreshProfit() {
    // Both answers are scaled by 60, so a share of 0.5 becomes 30. They are assigned, not added,
    // so repeated refreshes do not pile up.
    extraAutoTime = bonuses_->ResearchShare(ProfitType::AutoCollectTime) * 60;
    extraBoostTime = bonuses_->ResearchShare(ProfitType::BoostTime) * 60;
    for (auto& f : factories_) f->RefreshProfit();
    RefreshTotalPerSecondIncome();
}

double FactoryMgr::FreeCashMul() const {
    // A share of 0.25 gives a factor of 1.25, and no research leaves the amount unchanged.
    return 1.0 + static_cast<double>(bonuses_->ResearchShare(ProfitType::FreeCash));
}

void FactoryMgr::RefreshIncomeSums() {
    // Enough when only the speed boost changed: the floors' own figures are not recomputed, just
    // summed again.
    for (auto& f : factories_) f->RefreshSecondIncome();
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::RefreshTotalPerSecondIncome() {
    double sum = 0;
    // Adds the factories of all worlds, without the multiple of the inventory boosts.
    for (auto& f : factories_) sum += f->FloorsPerSecondIncome();
    FactorysPerSecondIncome = sum;
}

FactoryInfo* FactoryMgr::Find(int factoryID) const {
    // The quiet lookup, for callers to whom a missing factory is a normal answer;
    // GetFacotryInfoFromID logs the same case as an error.
    for (auto& f : factories_)
        if (f->FactoryID == factoryID) return f.get();
    return nullptr;
}

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int factoryID) const {
    FactoryInfo* f = Find(factoryID);
    if (!f) engine::Log::Error("FactoryInfo is null: " + std::to_string(factoryID));
    return f;
}

FactoryInfo* FactoryMgr::GetCurrentFactory() const { return GetFacotryInfoFromID(m_curFactoryID); }

int FactoryMgr::GetNextFactoryID(bool isNext) const {
    if (!isNext) {
        int c = m_curFactoryID - 1;
        // One below the first factory, so the comparison stops at the world's start: with a start
        // of 11, factory 12 leads back to 11, while factory 11 gives 0, meaning no neighbour.
        int lower = refWorld ? refWorld->StartFactory - 1 : 0;
        return c > lower ? c : 0;
    }
    int n = m_curFactoryID + 1;
    int upper = refWorld ? refWorld->EndFactory : static_cast<int>(factories_.size());
    const FactoryInfo* cur = Find(m_curFactoryID);
    // Going forward also needs the current factory to be unlocked and the next one to exist; going
    // back has no such condition.
    return n <= upper && Find(n) && cur && cur->IsUnlock() ? n : 0;
}

FactoryInfo* FactoryMgr::GetNextFactory(bool isNext) const { return GetFacotryInfoFromID(GetNextFactoryID(isNext)); }

int FactoryMgr::GetWorldID(int factoryID) const {
    if (RefWorld::cacheMap.empty()) return 0;
    // Takes the first world whose end reaches the ID, which needs the table in ascending order.
    // With ends 10 and 20, ID 10 falls in the first world and 11 in the second; 25 lies past both
    // and gets the last world.
    for (const auto& [key, world] : RefWorld::cacheMap)
        if (world.EndFactory >= factoryID) return world.Index;
    return (RefWorld::cacheMap.end() - 1)->second.Index;
}

const RefMap* FactoryMgr::GetCurrentMap() const { return GetMapFromID(m_curFactoryID); }

const RefMap* FactoryMgr::GetMapFromID(int id) const {
    return RefMap::GetRef(id);
}

int FactoryMgr::GetUnlcokFloorCount() const {
    const FactoryInfo* cur = Find(m_curFactoryID);
    int n = 0;
    if (cur)
        for (auto& floor : cur->Floors()) n += floor->State == FloorState::Unlock ? 1 : 0;
    return n;
}

// Counts both ends: factories 11 to 20 make 10 points.
int FactoryMgr::GetPointCount() const { return refWorld ? refWorld->EndFactory + 1 - refWorld->StartFactory : 0; }

bool FactoryMgr::IsFactoryInfoComplete(int index) const {
    if (!refWorld) return false;
    // The index counts from 0 at the start of the world, so index 2 in a world starting at 11
    // means factory 13.
    int id = refWorld->StartFactory + index;
    if (const FactoryInfo* f = Find(id)) return f->IsCompleted();
    engine::Log::Error("factoryInfo is null : " + std::to_string(id));
    return false;
}

double FactoryMgr::EnterNextWorld() {
    // No way leads back from the next world: every pile outside it goes into cash now
    // (also one left behind at an earlier portal), or it would be out of reach for ever.
    double banked = 0;
    // Done while the old world is still current; the range passed is the next world's, so its own
    // piles are spared.
    if (const RefWorld* next = RefWorld::GetRef(m_curWorldID + 1))
        banked = BankPilesOutside(next->StartFactory, next->EndFactory);
    SetCurWorldID(m_curWorldID + 1);
    refWorld = RefWorld::GetRef(m_curWorldID);
    if (!refWorld) return banked;
    // Research counts only in its own world: every floor drops the old world's and takes
    // the new one's now, as a restart would.
    RefreshProfit();
    // Posted while the current factory is still the old one, which is why the new ID travels in
    // the message; FactoryChange follows from the setter.
    Send::Instance().SendMsg<SendType::WorldChange>({refWorld->StartFactory});
    SetCurFactoryID(refWorld->StartFactory);
    return banked;
}

int FactoryMgr::GetPortalID() const {
    if (!refWorld) {
        engine::Log::Error("refWorld is Null");
        return 100;
    }
    return refWorld->Index;
}

bool FactoryMgr::IsShowNextWorld() const { return GetNextFactoryID(true) != 0; }
bool FactoryMgr::IsShowPreWorld() const { return GetNextFactoryID(false) > 0 || InPortal; }

bool FactoryMgr::IShowPortalworld() const {
    if (!refWorld) {
        engine::Log::Error("RefWorld is null!");
        return false;
    }
    // The portal appears only at the last factory of a world, outside the portal itself, and while
    // a later world remains. IsCanPortal asks only the last of these.
    return GetNextFactoryID(true) == 0 && m_curFactoryID == refWorld->EndFactory && !InPortal &&
           m_curWorldID < maxWorldID;
}

bool FactoryMgr::IsCanPortal() const { return refWorld && m_curWorldID < maxWorldID; }

bool FactoryMgr::IsLastFloorCanUnlock() const {
    const FactoryInfo* cur = Find(m_curFactoryID);
    if (!cur) return false;
    FloorInfo* next = cur->GetLastFloor(false);
    // GetLastFloor gives null once every floor is unlocked, and the answer is then false.
    return next && next->CanUnlock() && next->UnlockTime() <= 0;
}

void FactoryMgr::UnlockAll() {
    for (auto& f : factories_) f->UnlockAll();
    // Each factory has already posted its own UnlockAllView; this one message follows when all are
    // done.
    Send::Instance().SendMsg<SendType::RefreshNewWorld>();
}
