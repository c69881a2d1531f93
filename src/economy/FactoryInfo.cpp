/*
 * Runs one factory's floors and the coin pile they fill. Gains enter through AddCoin with the
 * running boost multiple applied, and the pile leaves through CollectCoin into cash. After
 * loading, the pile changes only in SetCoin, which rounds it and announces it. Income per second
 * is a cached sum, so a change to a floor's level or figures needs one of the refresh methods
 * before the sum is right again.
 */
#include "economy/FactoryInfo.h"

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/Util.h"
#include "economy/Bonuses.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineMgr.h"
#include "engine/base/Log.h"
#include "refdata/RefFloor.h"

FactoryInfo::FactoryInfo(int _factoryID, const std::vector<const RefFloor*>& refFloorList, const Bonuses& bonuses)
    : FactoryID(_factoryID), bonuses_(&bonuses) {
    m_coin = LocalSave::GetMoney(GetSaveKey());
    for (const RefFloor* r : refFloorList) {
        // The first row with a FloorID wins; a repeat is logged and dropped, because lookups by ID
        // return only the first match.
        if (GetFloorInfoFromID(r->FloorID)) {
            engine::Log::Error(fmt::format("Floor {} appears twice in factory {}", r->FloorID, FactoryID));
            continue;
        }
        floors_.push_back(std::make_unique<FloorInfo>(this, r, bonuses));
    }
    RefreshSecondIncome();
}

std::string FactoryInfo::GetSaveKey() const { return SaveKeys::FactoryCoin(FactoryID); }

void FactoryInfo::SetCoin(double value) {
    m_coin = RoundHalfEven(value);
    // Piles of factories that are not on display change silently; only the chosen one posts a
    // message.
    if (IsCurrntChooseFactory()) Send::Instance().SendMsg<SendType::FactoryCoinChange>({FactoryID});
}

void FactoryInfo::Update(float dt, float speedMul) {
    for (auto& f : floors_) f->Update(dt, speedMul);
}

double FactoryInfo::EarnPerSecond() const {
    return floorsPerSecondIncome * static_cast<double>(bonuses_->BoostMultiple());
}

void FactoryInfo::AddCoin(double gain) { SetCoin(m_coin + static_cast<double>(bonuses_->BoostMultiple()) * gain); }

void FactoryInfo::CollectCoin() {
    // The pile must reach cash before it is zeroed; in the reverse order 0 would be added.
    CurrencyMgr::Instance().AddCoin(m_coin);
    SetCoin(0);
}

void FactoryInfo::WriteCoin() {
    // Remembered so that SaveData can skip an unmoved pile. The optional starts empty and so
    // differs from any number, which makes the first save write.
    savedCoin_ = m_coin;
    LocalSave::SetString(GetSaveKey(), SaveCodec::MoneyText(m_coin));
}

FloorInfo* FactoryInfo::GetFloorInfoFromID(int floorID) const {
    for (auto& f : floors_)
        if (f->RefFloorID() == floorID) return f.get();
    return nullptr;
}

FloorInfo* FactoryInfo::GetFloorByNumber(int number) const {
    for (auto& f : floors_)
        if (f->GetFloorID() == number) return f.get();
    return nullptr;
}

// The floors' figures changed, so their sum follows at once.
void FactoryInfo::RefreshProfit() {
    for (auto& f : floors_) f->RefreshProfit();
    RefreshSecondIncome();
}

void FactoryInfo::RefreshFloorData() {
    for (auto& f : floors_) f->RefreshData();
    RefreshSecondIncome();
}

void FactoryInfo::RefreshSecondIncome() {
    double sum = 0;
    // Floors at level 0 are left out of the income. Levels 3, 1 and 0 earning 10, 4 and 2 per
    // second give 14.
    for (auto& f : floors_)
        if (f->Level() > 0) sum += f->GetPerSecondIncome();
    floorsPerSecondIncome = sum;
}

ProductInfo* FactoryInfo::GetProductInfo() {
    // A customer whose state is None counts as free and is handed out again before a new one is
    // made. The caller has to move it out of None, or the next call returns the same one. Growing
    // the list leaves earlier pointers valid, as each customer is held by its own unique_ptr.
    for (auto& p : totalProductList)
        if (p->State == ItemState::None) return p.get();
    totalProductList.push_back(std::make_unique<ProductInfo>("Product_" + std::to_string(m_sid)));
    SetSID(m_sid + 1);
    return totalProductList.back().get();
}

FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    if (isUnlock) {
        FloorInfo* last = nullptr;
        for (auto& f : floors_)
            if (f->State == FloorState::Unlock) last = f.get();
        return last;
    }
    // With false the answer is the first floor in design order that is not unlocked, the next one
    // to open, and null once none is left.
    for (auto& f : floors_)
        if (f->State != FloorState::Unlock) return f.get();
    return nullptr;
}

void FactoryInfo::OffTimeGain(std::int64_t offTime) {
    // Uses the cached sum, so the income must have been refreshed before the time away is
    // credited.
    if (offTime <= 0 || floorsPerSecondIncome <= 0) return;
    OfflineMgr& offline = OfflineMgr::Instance();
    double reward = offline.CountBoostReward(floorsPerSecondIncome, offTime) * offline.GetOffTimeRewardMul();
    // The boosts that ran while away are already in the reward; AddCoin would apply the
    // ones running now on top of them.
    SetCoin(m_coin + reward);
}

bool FactoryInfo::IsUnlock() const {
    if (floors_.empty()) {
        engine::Log::Error("floorDic count is Error!");
        return false;
    }
    // The first floor decides: a factory counts as unlocked once that floor is above level 0.
    return floors_.front()->Level() > 0;
}

bool FactoryInfo::IsCompleted() const {
    for (auto& f : floors_)
        if (f->Level() <= 0) return false;
    return true;
}

void FactoryInfo::UnlockAll() {
    for (auto& f : floors_)
        if (f->Level() <= 0) f->UpgradeSuccess();
    Send::Instance().SendMsg<SendType::UnlockAllView>();
}

int FactoryInfo::GetCanUpgradeCount() const {
    int n = 0;
    // Level 24 is the last one counted, since one more upgrade reaches MAX_FLOOR_LEVEL. A floor
    // adds at most 1, whichever of the two checks it passes.
    for (auto& f : floors_)
        if (f->Level() <= 24 && (f->CanUnlock() || f->CanUpgrade())) ++n;
    return n;
}

bool FactoryInfo::IsCurrntChooseFactory() const { return FactoryMgr::Instance().IsCurrntChooseFactory(FactoryID); }
