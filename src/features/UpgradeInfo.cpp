/*
 * Prices, buys and describes one research item. m_Lv mirrors the saved level: the constructor and
 * ResetAll read it, SetLv writes it. A paid purchase asks CanUpgrade, then calls Upgrade, which
 * charges GetCost, saves the new level and posts ResearchRefresh. The price of a common item also
 * depends on other research, through the summed ResearchCost profit.
 */
#include "features/UpgradeInfo.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/Power.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefUpgrade.h"
#include "refdata/RefWorld.h"

namespace {
// "0%" of a fraction: 0.25 -> "25%", rounded half away from zero.
std::string Percent(float v) { return fmt::format("{}%", static_cast<long long>(std::lround(static_cast<double>(v) * 100))); }
// The shortest text that reads back as the same float.
std::string Shortest(float v) { return fmt::format("{}", v); }
}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade* record) : refUpgrade(record) {
    // max(0, Max) keeps the upper bound from falling below the lower one if the table holds a
    // negative Max.
    m_Lv = LocalSave::GetIntIn(SaveKeys::UpgradeLv(refUpgrade->Index), 0, 0, std::max(0, refUpgrade->Max));
}

void UpgradeInfo::SetLv(int value) {
    m_Lv = value;
    LocalSave::SetInt(SaveKeys::UpgradeLv(refUpgrade->Index), value);
}

void UpgradeInfo::ResetAll() {
    // Writes nothing: the level becomes what the save holds now, so the stored entry has to be
    // cleared first to get back to 0.
    m_Lv = LocalSave::GetIntIn(SaveKeys::UpgradeLv(refUpgrade->Index), 0, 0, std::max(0, refUpgrade->Max));
}

bool UpgradeInfo::IsMax() const { return m_Lv >= refUpgrade->Max; }

float UpgradeInfo::GetLvProgress() const {
    return refUpgrade->Max > 0 ? static_cast<float>(m_Lv) / static_cast<float>(refUpgrade->Max) : 0.f;
}

bool UpgradeInfo::IsUnLock() const {
    return refUpgrade->WorldID == 0 || refUpgrade->WorldID == FactoryMgr::Instance().CurWorldID();
}

double UpgradeInfo::GetCost() const {
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Epic:
            return static_cast<double>(static_cast<float>(refUpgrade->BaseCost) + refUpgrade->GrindRate * static_cast<float>(m_Lv));
        case UpgradeType::Common: {
            const RefWorld* world = RefWorld::GetRef(refUpgrade->WorldID);
            if (!world) return 0;  // the data check reports such items
            const FactoryInfo* chosen = FactoryMgr::Instance().GetCurrentFactory();
            int m = chosen ? chosen->MAX_FLOOR_COUNT : 10;
            // An exponent of ten: with 10 floors and StartFactory 3, n is 20 and the price is
            // scaled by 10^20.
            int n = m * (world->StartFactory - 1);
            float g = (static_cast<float>(m_Lv + 1) * 0.43f * refUpgrade->GrindRate) * 2;
            // The whole part of g becomes a power of ten, the fraction a factor from 1 to just
            // under 2. With GrindRate 1, level 0 has g = 0.86 and multiplies by 1.86; level 1 has
            // g = 1.72 and multiplies by 10 * 1.72 = 17.2.
            float frac = 1 + std::fmod(g, 1.f);
            float discount = 1 - UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost);
            return IntPower(10.0, static_cast<int>(std::trunc(g))) * (IntPower(10.0, n) * refUpgrade->BaseCost) * static_cast<double>(frac) *
                   static_cast<double>(discount);
        }
    }
    return 0;
}

bool UpgradeInfo::CanUpgrade() const {
    // Level and money decide here; whether the item belongs to the current world is a separate
    // question for IsUnLock.
    if (m_Lv >= refUpgrade->Max) return false;
    switch (refUpgrade->UpgradeType) {
        case UpgradeType::Epic: return GetCost() <= CurrencyMgr::Instance().Diamond();
        case UpgradeType::Common: return GetCost() <= CurrencyMgr::Instance().Gold();
    }
    return false;
}

float UpgradeInfo::GetProfit(int _lv) const { return refUpgrade->Profit * static_cast<float>(_lv == 0 ? m_Lv : _lv); }

std::string UpgradeInfo::GetProfitStr(int _lv) const {
    float v = GetProfit(_lv);
    switch (refUpgrade->ProfitType) {
        case ProfitType::ConveyorSpeed:
        case ProfitType::ProductPrice:
        case ProfitType::Efficiency:
        case ProfitType::Revenue:
        case ProfitType::GoldProduct:
        case ProfitType::FreeCash: return fmt::format("+{}", Percent(v));
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime: return fmt::format("+{} min", Shortest(v));
        case ProfitType::ResearchCost: return fmt::format("-{}", Percent(v));
    }
    return "";
}

void UpgradeInfo::Upgrade(bool isFree) {
    if (!isFree) {
        // Read before SetLv, because the price follows m_Lv. Neither the maximum nor the balance
        // is checked here, so callers must ask CanUpgrade first.
        double cost = GetCost();
        if (refUpgrade->UpgradeType == UpgradeType::Epic)
            CurrencyMgr::Instance().AddDiamond(-cost);
        else
            CurrencyMgr::Instance().MinusCoin(cost);
    }
    SetLv(m_Lv + 1);
    Send::Instance().SendMsg<SendType::ResearchRefresh>();
}

// 1 marks an unlocked item below its maximum that the player cannot afford now.
int UpgradeInfo::CanFreeUpgradeCount() const { return IsUnLock() && m_Lv < refUpgrade->Max && !CanUpgrade() ? 1 : 0; }
