#pragma once
// What is on offer to the player right now and has not been paid: the welcome-back sum,
// the gift and the chest of the tip column, the flying bonus, the drawn spin prize. The
// commands fix each sum here when it is offered and clear it when it is paid, so that
// nothing pays twice. Nothing here is stored: an offer does not outlive the run.
#include "core/GameEnums.h"
#include "core/Singleton.h"

class TipInfo;

struct CashOffer {
    double cash = 0;
    bool open = false;
    bool offered = false;  // something was on offer since start (told apart from "never")
    const TipInfo* tip = nullptr;

    void Put(double sum, const TipInfo* from = nullptr) {
        cash = sum;
        open = true;
        offered = true;
        tip = from;
    }
};

class PendingOffers : public Singleton<PendingOffers> {
public:
    CashOffer offline;
    CashOffer gift;
    CashOffer chest;
    CashOffer fly;
    FlyRewardType flyType = FlyRewardType::Coin;
    CashOffer spin;  // `cash` unused; the prize is `spinIndex`
    int spinIndex = 0;

private:
    friend class Singleton<PendingOffers>;
    PendingOffers() = default;
};
