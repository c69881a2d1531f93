/*
 * Runs one storey from locked plot to earning floor. Each frame the owning factory's clock reaches
 * Update, which either polls the unlock countdown or brings customers in and moves them along;
 * AddCoin passes the gain of a service to the factory. Level, prestige and countdown start are
 * stored through their setters, while gain, services per visit and unlock time are cached and go
 * stale until RefreshData runs. Unlocks and level-ups meet in UpgradeSuccess, which re-sums income
 * and sends the messages. Prestige takes its own path, back to level 1.
 */
#include "economy/FloorInfo.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/DesignEvents.h"
#include "core/LocalSave.h"
#include "core/Power.h"
#include "core/Random.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "core/Send.h"
#include "core/TimeMgr.h"
#include "economy/Bonuses.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/ProductInfo.h"
#include "engine/base/Log.h"
#include "refdata/RefFloor.h"
#include "refdata/RefProduct.h"
#include "refdata/RefWorld.h"

// The save schema holds floor levels to this bound.
static_assert(FactoryInfo::MAX_FLOOR_LEVEL == SaveLimits::MAX_FLOOR_LEVEL);

namespace {
// A uniform float in [0.7, 0.95]: a new floor's first customer comes after 5 to 30 % of
// the interval.
float FirstCustomerFactor() { return 0.7f + 0.25f * Random::Value(); }
}  // namespace

FloorInfo::FloorInfo(FactoryInfo* owner, const RefFloor* record, const Bonuses& bonuses)
    : refFloor(record), factoryInfo(owner), bonuses_(&bonuses) {
    m_level = LocalSave::GetSchemaInt(SaveKeys::FloorLevel(refFloor->FloorID, refFloor->Factory));
    // Prestige is offered only below the floor's number (floor 3 prestiges three times).
    m_prestigeLv = LocalSave::GetIntIn(SaveKeys::FloorPrestigeLevel(refFloor->FloorID, refFloor->Factory), 0, 0, N10());
    // A countdown starts at the moment it is bought: a start after now would never end.
    m_unlockTime = LocalSave::GetStamp(SaveKeys::FloorUnlockTime(refFloor->FloorID, refFloor->Factory),
                                       TimeMgr::GetTimeStamp(true));
    // State is not stored but rebuilt here, and a built level outranks a leftover countdown start.
    // A countdown that ran out while the game was closed comes back as WaitCutDown, and the first
    // check in Update moves it on.
    State = m_level > 0 ? FloorState::Unlock : m_unlockTime > 0 ? FloorState::WaitCutDown : FloorState::Lock;
    FactoryType = refFloor->FactoryType;
    CurStepLevel = m_level % 5 + 1;
    // Has to run before the next line, since GetSpeed sets productTime in here. An unbuilt floor
    // keeps productTime 0, so its clock starts at 0.
    RefreshProfit();
    curTime = productTime * FirstCustomerFactor();
}


// Changes and stores the level and its place in the group of five (level 7 gives 3), but leaves
// gain and speed as they were. Callers follow it with RefreshData.
void FloorInfo::SetLevel(int value) {
    m_level = value;
    LocalSave::SetInt(SaveKeys::FloorLevel(refFloor->FloorID, refFloor->Factory), value);
    CurStepLevel = value % 5 + 1;
}

// Stores the start of the countdown as a time stamp in text form; 0 means none is running. State
// is left to the caller.
void FloorInfo::SetUnlockTime(std::int64_t value) {
    m_unlockTime = value;
    LocalSave::SetString(SaveKeys::FloorUnlockTime(refFloor->FloorID, refFloor->Factory), SaveCodec::LongText(value));
}

void FloorInfo::SetPrestigeLv(int value) {
    m_prestigeLv = value;
    LocalSave::SetInt(SaveKeys::FloorPrestigeLevel(refFloor->FloorID, refFloor->Factory), value);
}

int FloorInfo::RefFloorID() const { return refFloor->FloorID; }

// The floor's number from 1 to 10, from an ID that runs on through all factories: 23 gives 3, and
// 20 gives 10 rather than 0.
int FloorInfo::N10() const {
    int n = refFloor->FloorID % MAX_FLOOR_COUNT;
    return n == 0 ? MAX_FLOOR_COUNT : n;
}

int FloorInfo::NF() const {
    int max = factoryInfo->MAX_FLOOR_COUNT;
    int n = refFloor->FloorID % max;
    return n == 0 ? max : n;
}

int FloorInfo::GetFloorIndex() const { return (refFloor->FloorID - 1) % factoryInfo->MAX_FLOOR_COUNT; }
int FloorInfo::GetFloorID() const { return N10(); }
int FloorInfo::GetProductID() const { return refFloor->ProductID; }

// Both the countdown poll and the customer interval count on curTime. They can share it because
// Update runs just one of them, depending on State.
bool FloorInfo::CutDown(float step, float target) {
    curTime += step;
    if (curTime < target) return false;
    curTime = 0;  // at most one firing per frame; the surplus is dropped
    return true;
}

void FloorInfo::Update(float dt, float speedMul) {
    switch (State) {
        case FloorState::WaitCutDown:
            // Looks at the countdown once a second. The step is plain dt without speedMul, and
            // progress is read from the clock, so a speed boost does not shorten an unlock.
            if (CutDown(dt, REFRESH_TIME)) CheckUnlockTimeProgress();
            break;
        case FloorState::Unlock: {
            if (CutDown(dt * speedMul, productTime)) Produce();
            // A customer whose visit ends takes itself off the list; the next one then
            // stands at the same place.
            for (std::size_t i = 0; i < productInfoList.size();) {
                ProductInfo* p = productInfoList[i];
                p->Update(dt, ConveyorSpeedMul * speedMul);
                // The update may have erased p and shifted the list, so the size is tested again
                // and the pointer is only compared, not followed.
                if (i < productInfoList.size() && productInfoList[i] == p) ++i;
            }
            break;
        }
        case FloorState::Lock:
        case FloorState::CompleteCutDown: break;
    }
}

void FloorInfo::RefreshProfit() {
    const Bonuses& b = *bonuses_;
    ConveyorSpeedMul = 1 + b.ResearchShare(ProfitType::ConveyorSpeed);
    productPriceMul = 1 + b.ResearchShare(ProfitType::ProductPrice);
    int nf = NF();
    // Revenue and efficiency research reach only the first three floors of a factory; the others
    // keep their multiples of 1.
    if (nf >= 1 && nf <= 3) {
        revenueMul = 1 + b.ResearchShare(ProfitType::Revenue);
        efficiencyMul = 1 + b.ResearchShare(ProfitType::Efficiency);
    }
    float a = b.AchievementMultiple(FactoryMgr::Instance().GetWorldID(refFloor->Factory));
    // The multiple starts at 1 and can only rise while the floor object lives; a lower figure read
    // later is ignored.
    if (a > achieveProfit) achieveProfit = a;
    RefreshData();
}

// The prestige multiple comes first because GetGain multiplies by it. Run this after a change of
// level, prestige or bonuses, and before any income is summed.
void FloorInfo::RefreshData() {
    CurPrestigeProfit = GetPrestigeProfit(0);
    GetSpeed();
    gain = GetGain();
    TotalUnlockTime = GetUnlockTime();
}

void FloorInfo::GetSpeed() {
    // An unbuilt floor keeps productTime at 0, which GetPerSecondIncome takes as no income and
    // must not divide by.
    if (m_level < 1) return;
    const RefProduct* product = RefProduct::cacheMap.Find(m_level);
    // Efficient crews work faster, so more services fit into one visit.
    float s = (product ? product->Speed : BASE_SPEED) * efficiencyMul;
    // The interval is the same at every level: more speed means more services in a visit, not more
    // visits.
    productTime = 16.0f;
    // Every started half unit of speed is one more service (0.5 -> 1, 0.75 -> 2, 1.2 -> 3); the
    // small allowance keeps a product such as 5 x 1.1 from counting float noise as a started half.
    PoopCount = std::max(1, static_cast<int>(std::ceil(2 * s - 1e-3f)));
    MaxWaitCount = GetShowStep() + 1;
}

// Earnings of one service. Floor ID 2 at level 3 without bonuses: (2 x 7 + 10) x 10 x 8 = 1920.
// Each further floor ID multiplies this by ten.
double FloorInfo::GetGain() const {
    if (m_level < 1) return 0;
    float levelTerm = static_cast<float>((m_level - 1) * BASE_LEVEL_GAIN + BASE_GAIN);
    float ceoTerm = 1 + bonuses_->CrewShare(CEOSkillType::Profits);
    double base = IntPower(10.0, refFloor->FloorID - 1) * static_cast<double>(levelTerm) * static_cast<double>(ceoTerm) *
                  BASE_DATA_MUL;
    return CurPrestigeProfit * base * productPriceMul * revenueMul * achieveProfit;
}

double FloorInfo::GetPerSecondIncome() const {
    if (productTime == 0) return 0;
    // One customer arrives per interval and is served PoopCount times before the next one
    // comes, so this is what the floor earns in steady state.
    int mul = FactoryMgr::Instance().BoostOpen ? INCOME_BOOST_MUL : INCOME_NORMAL_MUL;
    return gain * PoopCount / productTime * mul;
}

// Price of the next level, growing in step with the current one. Floor ID 1 with grind rate 1 at
// level 3 and no bonuses costs 10 x 4 x 1 x 3 x 3 = 360. Prestige doubles it per prestige level,
// as it does the gain. At level 0 the price is 0, which TrySkipUnlockTime relies on.
double FloorInfo::GetUpgradeCost() const {
    double p = IntPower(static_cast<double>(baseCost), refFloor->FloorID);
    double c = p * 4 * refFloor->GrindRate * 3 * m_level;
    CEOSkillType skill = N10() <= 5 ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    float addition = 1 + bonuses_->CrewShare(skill);
    return CurPrestigeProfit * (c * static_cast<double>(addition));
}

double FloorInfo::GetUnlockCost() const {
    // A countdown is started by paying; the floor it finishes is already paid for.
    if (State == FloorState::WaitCutDown || State == FloorState::CompleteCutDown) return 0;
    if (IsFreeCost()) return 0;
    // The price is scaled by the grind rate of the floor before. For floor ID 2 after a floor of
    // rate 1 it is 1000 x 2 x 4 = 8000.
    const RefFloor* prev = RefFloor::cacheMap.Find(refFloor->FloorID - 1);
    if (!prev) return 0;
    float factor = static_cast<float>(prev->GrindRate * 3 + 1);
    return IntPower(static_cast<double>(baseCost), refFloor->FloorID + 1) * baseCostMul * static_cast<double>(factor);
}

// Free to buy are the very first floor and the first floor of the current world's start factory.
// IsFreeFloor asks something else: whether this is the first floor of its own factory.
bool FloorInfo::IsFreeCost() const {
    if (refFloor->FloorID == 1) return true;
    const RefWorld* world = FactoryMgr::Instance().refWorld;
    return N10() == 1 && world && refFloor->Factory == world->StartFactory;
}

bool FloorInfo::CanUnlock() const {
    return m_level < factoryInfo->MaxFloorLevel() && CurrencyMgr::Instance().Gold() >= GetUnlockCost();
}

bool FloorInfo::CanUpgrade() const {
    return m_level < factoryInfo->MaxFloorLevel() && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

bool FloorInfo::TryUpgrade() {
    if (!CanUpgrade() || State != FloorState::Unlock) return false;
    // Pay before the level rises: the price depends on the level and would already be that of the
    // following one.
    CurrencyMgr::Instance().MinusCoin(GetUpgradeCost());
    UpgradeSuccess();
    return true;
}

// Raises the level and takes no money; TryUpgrade and TryUnlock settle the price beforehand.
void FloorInfo::UpgradeSuccess() {
    Send& bus = Send::Instance();
    State = FloorState::Unlock;
    SetLevel(m_level + 1);
    RefreshData();
    // The factory's sum reads this floor's fresh gain, and the total asked for next builds on the
    // factory's sum, so the order from RefreshData on matters.
    factoryInfo->RefreshSecondIncome();
    bus.SendMsg<SendType::TrySetTotalSecondIncome>();
    if (factoryInfo->IsCurrntChooseFactory())
        bus.SendMsg<SendType::FloorUpgrade>({refFloor->Factory, refFloor->FloorID});
    // Only a newly built floor gets here. Prestige also returns to level 1, but through SetLevel,
    // so it does not announce the floor again.
    if (m_level == 1) {
        bus.SendMsg<SendType::UnlockFloorSuccess>({refFloor->FloorID, State});
        if (N10() == 1) {
            bus.SendMsg<SendType::MissionValueAdd>(
                {MissionType::UnlockFactory, static_cast<double>(factoryInfo->FactoryID), factoryInfo->FactoryID});
            DesignEvents::Send(fmt::format("FactoryUnlock:{:04}", refFloor->Factory));
        }
        bus.SendMsg<SendType::ShowNewFloor>({this});
        bus.SendMsg<SendType::MissionValueAdd>({MissionType::ReachFloorAny, static_cast<double>(refFloor->FloorID), 0});
        bus.SendMsg<SendType::MissionValueAdd>(
            {MissionType::ReachFloor, static_cast<double>(N10()), factoryInfo->FactoryID});
        DesignEvents::Send(fmt::format("FloorUnlock:{:04}", refFloor->FloorID));
    }
    // By its number within the factory: FloorIDs run on through all factories, so the
    // second floor of any factory after the first has another ID.
    if (FloorInfo* second = factoryInfo->GetFloorByNumber(2)) {
        if (m_prestigeLv < 1 && factoryInfo->FactoryID == 1 && second->Level() < 1)
            bus.SendMsg<SendType::ShowRate>({refFloor->FloorID, m_level});
        if (m_level == 1) {
            // A new floor's first customer comes soon, not after a whole interval.
            DrawFirstCustomerDelay();
            // The camera shows the chosen factory: a floor built elsewhere does not move it.
            if (factoryInfo->IsCurrntChooseFactory()) bus.SendMsg<SendType::CameraToLastLockFloor>();
        }
    }
}

void FloorInfo::DrawFirstCustomerDelay() { curTime = productTime * FirstCustomerFactor(); }

// Steps are five levels wide up to level 15 and ten wide after it: level 4 gives 1, level 5 gives
// 2, levels 15 to 24 give 4, level 25 gives 5.
int FloorInfo::GetShowStep() const {
    return m_level < 16 ? m_level / 5 + 1 : (m_level - LAST_STEP_Level) / 10 + 4;
}

// Share of the current step already done: level 7 gives 2 / 5 = 0.4, level 20 gives 5 / 10 = 0.5.
float FloorInfo::GetStepProgress() const {
    if (m_level <= LAST_STEP_Level) return static_cast<float>(CurStepLevel - 1) / 5.f;
    return static_cast<float>(m_level - LAST_STEP_Level) / 10.f;
}

bool FloorInfo::IsNextFloor() const {
    const FloorInfo* last = factoryInfo->GetLastFloor(true);
    int expected = last ? last->N10() + 1 : 1;
    return N10() == expected;
}

// ---- unlocking and the countdown ----

float FloorInfo::GetUnlockTime() const {
    // The result is in minutes. The first floor of a factory takes its own CEO skill for the time,
    // the other floors share another.
    CEOSkillType t = refFloor->FloorID % 10 == 1 ? CEOSkillType::FactorTime : CEOSkillType::FloorTime;
    return refFloor->UnlockTime * (1 + bonuses_->CrewShare(t));
}

bool FloorInfo::IsFreeFloor() const { return refFloor->FloorID % factoryInfo->MAX_FLOOR_COUNT == 1; }

// True means the floor is now open. Starting a countdown returns false although the price has been
// paid, so false does not mean that nothing happened.
bool FloorInfo::TryUnlock(bool skipTime, bool _isAdUnlock) {
    // Opening a floor whose countdown has run costs nothing (GetUnlockCost is 0 then).
    if (!CanUnlock() || State == FloorState::Unlock) return false;
    IsAdUnlock = _isAdUnlock;
    // Has to come before State changes, because GetUnlockCost answers 0 once the floor waits.
    if (double cost = GetUnlockCost(); cost > 0) CurrencyMgr::Instance().MinusCoin(cost);
    if (TotalUnlockTime > 0 && !skipTime) {
        if (State == FloorState::Lock) {
            State = FloorState::WaitCutDown;
            SetUnlockTime(TimeMgr::GetTimeStamp(true));
            Send::Instance().SendMsg<SendType::RefreshFloorView>();
            return false;
        }
        SetUnlockTime(0);
    }
    UpgradeSuccess();
    if (factoryInfo->IsCurrntChooseFactory()) Send::Instance().SendMsg<SendType::FloorUnlock>();
    return true;
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (m_unlockTime <= 0) return 0;
    // Subtract as whole numbers first: a full time stamp has more digits than a float can hold.
    // With 150 s gone of 10 minutes the progress is 150 / 600 = 0.25.
    float elapsed = static_cast<float>(TimeMgr::GetTimeStamp(true) - m_unlockTime);
    float total = TotalUnlockTime * minuteToSecond;
    if (total <= 0) return 1;
    return std::clamp(elapsed / total, 0.f, 1.f);
}

double FloorInfo::UnlockSecondsLeft() const {
    if (m_unlockTime <= 0 || State == FloorState::Unlock) return 0;
    return static_cast<double>(TotalUnlockTime * minuteToSecond) * (1.0 - GetUnlockTimeProgress());
}

void FloorInfo::CheckUnlockTimeProgress() {
    if (GetUnlockTimeProgress() >= 1) {
        // The first floor of a factory opens by itself when its time is up; any other waits in
        // CompleteCutDown for a TryUnlock call.
        if (IsFreeFloor())
            TryUnlock(false, false);
        else
            State = FloorState::CompleteCutDown;
        Send::Instance().SendMsg<SendType::RefreshFloorView>();
    } else {
        Send::Instance().SendMsg<SendType::CheckUnlockTimeChange>();
    }
}

// Five diamonds for each whole minute left, plus five: 7.5 minutes left cost 7 x 5 + 5 = 40.
double FloorInfo::GetSkipUnlockTimeCost() const {
    float remaining = TotalUnlockTime * (1 - GetUnlockTimeProgress());
    return static_cast<double>(std::trunc(remaining)) * 5 + 5;
}

bool FloorInfo::CanSkipUnlockTime() const { return GetSkipUnlockTimeCost() <= CurrencyMgr::Instance().Diamond(); }

bool FloorInfo::TrySkipUnlockTime(UnLockType unLockType) {
    if (m_unlockTime <= 0) return false;
    if (unLockType == UnLockType::Diamond) {
        if (!CanSkipUnlockTime()) return false;
        CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - GetSkipUnlockTimeCost());
    }
    if (!IsFreeFloor()) {
        // Moves the start back by the countdown's length, 600 s for 10 minutes, so that the usual
        // check finds it finished. The start is stored, so the skip survives a restart.
        SetUnlockTime(TimeMgr::GetTimeStamp(true) - static_cast<std::int64_t>(TotalUnlockTime * 60.f));
        CheckUnlockTimeProgress();
        Send::Instance().SendMsg<SendType::FloorUpgrade>({refFloor->Factory, refFloor->FloorID});
        return true;
    }
    // TryUpgrade refuses a floor that is not in this state. At level 0 its price is 0, so the step
    // to level 1 costs no coins.
    State = FloorState::Unlock;
    bool ok = TryUpgrade();
    if ((unLockType == UnLockType::AD || unLockType == UnLockType::Diamond) && ok)
        Send::Instance().SendMsg<SendType::FloorUnlock>();
    return true;
}

bool FloorInfo::IsPrestigeMax() const { return m_prestigeLv >= N10(); }

// A level of 0 stands for the floor's own prestige level. The multiple doubles per level: level 3
// gives 8.
double FloorInfo::GetPrestigeProfit(int _lv) const { return IntPower(2.0, _lv == 0 ? m_prestigeLv : _lv); }

// Checks neither the limit nor a price; the caller asks IsPrestigeMax first. Both stored values
// must be set before RefreshData, and the factory re-summed before the total.
void FloorInfo::PrestigeUpgrade() {
    SetPrestigeLv(m_prestigeLv + 1);
    SetLevel(1);
    RefreshData();
    factoryInfo->RefreshSecondIncome();
    FactoryMgr::Instance().RefreshTotalPerSecondIncome();
    Send::Instance().SendMsg<SendType::FloorPrestigeUpgrade>();
    DesignEvents::Send(fmt::format("PrestigeUp:{:04}_{:03}", refFloor->FloorID, m_prestigeLv));
}

// ---- customers ----

void FloorInfo::Produce() {
    ProductInfo* p = factoryInfo->GetProductInfo();
    // The customer is bound to this floor before it joins the list, which Update walks right after
    // in the same frame.
    p->SetData(this);
    AddProductInfo(p);
    Send::Instance().SendMsg<SendType::AddAchievement>({AchievementType::Product, refFloor->ProductID, 1});
}

void FloorInfo::AddProductInfo(ProductInfo* p) {
    if (std::find(productInfoList.begin(), productInfoList.end(), p) != productInfoList.end()) return;
    productInfoList.push_back(p);
    if (factoryInfo->IsCurrntChooseFactory()) Send::Instance().SendMsg<SendType::ProductInfoChange>({refFloor->FloorID});
}

// May be called from within Update's loop over the list. Erasing keeps the others in order, and an
// unknown customer is ignored.
void FloorInfo::RemoveProductInfo(ProductInfo* p) {
    auto it = std::find(productInfoList.begin(), productInfoList.end(), p);
    if (it == productInfoList.end()) return;
    productInfoList.erase(it);
    if (factoryInfo->IsCurrntChooseFactory()) Send::Instance().SendMsg<SendType::ProductInfoChange>({refFloor->FloorID});
}

void FloorInfo::AddCoin() {
    if (!factoryInfo) {
        engine::Log::Error("Factory Info is null!");
        return;
    }
    // Every factory's floors earn, but only the chosen factory reports it. The boost is not
    // applied to the amount: it brings services sooner.
    factoryInfo->AddCoin(gain);
    if (factoryInfo->IsCurrntChooseFactory()) Send::Instance().SendMsg<SendType::FloorEarnCoin>({refFloor->FloorID, gain});
}
