#pragma once
// The player's two balances, cash and diamonds. Every change is rounded to a whole
// number (halves to even), written through to the save store at once and announced on
// the bus; cash added and spent is reported to the missions. Nothing is refused here:
// callers check affordability before they spend.
#include <string>

#include "core/Singleton.h"

class CurrencyMgr : public Singleton<CurrencyMgr> {
public:

    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    double Gold() const { return m_gold; }
    // Keeps the rounded value, stores the requested one, posts GoldChange.
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    // Keeps and stores the rounded value, posts DiamondChange.
    void SetDiamond(double value);

    void AddCoin(double value);    // reported as earnings; a negative amount is a spend
    void MinusCoin(double value);  // reported as spending (its absolute value)
    void AddDiamond(double value);
    void MinusDiamond(double value);

private:
    friend class Singleton<CurrencyMgr>;
    CurrencyMgr() = default;
    double m_gold = 0;
    double m_diamond = 0;
};
