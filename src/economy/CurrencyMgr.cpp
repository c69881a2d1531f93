/*
 * Keeps the two balances in memory and in step with the save store. Coin and diamond changes end
 * in SetGold or SetDiamond, which round, store and then announce, so listeners already find the
 * new balance. Only the coin paths also report to the missions.
 */
#include "economy/CurrencyMgr.h"

#include <cmath>

#include "core/DecimalText.h"
#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/Util.h"

// Fills the fields directly rather than through the setters, so loading neither writes the store
// nor posts a change.
void CurrencyMgr::Init() {
    m_gold = LocalSave::GetMoney(SaveKeys::Gold);
    m_diamond = LocalSave::GetMoney(SaveKeys::Diamond);
}

void CurrencyMgr::SetGold(double value) {
    double before = m_gold;
    m_gold = RoundHalfEven(value);
    LocalSave::SetString(SaveKeys::Gold, SaveCodec::MoneyText(value));
    Send::Instance().SendMsg<SendType::GoldChange>({value - before, m_gold});
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = RoundHalfEven(value);
    LocalSave::SetString(SaveKeys::Diamond, SaveCodec::MoneyText(m_diamond));
    Send::Instance().SendMsg<SendType::DiamondChange>();
}

void CurrencyMgr::AddCoin(double value) {
    // Paying by a negative addition is spending, not earning: it must not take back an
    // "Earn cash" mission's progress.
    if (value < 0) {
        // The sign is flipped: AddCoin(-5) becomes MinusCoin(5), which lowers the balance by 5 and
        // reports 5 as spent.
        MinusCoin(-value);
        return;
    }
    SetGold(m_gold + value);
    Send::Instance().SendMsg<SendType::MissionValueAdd>({MissionType::Earn, value, 0});
}

void CurrencyMgr::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::Instance().SendMsg<SendType::MissionValueAdd>({MissionType::Spend, std::fabs(value), 0});
}

void CurrencyMgr::AddDiamond(double value) { SetDiamond(m_diamond + value); }

void CurrencyMgr::MinusDiamond(double value) { SetDiamond(m_diamond - value); }
