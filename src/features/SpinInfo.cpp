/*
 * Values a wheel segment and pays it into CurrencyMgr; GetReward asks GetRewardValue afresh, so
 * nothing is remembered between showing a prize and paying it.
 */
#include "features/SpinInfo.h"

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "refdata/RefSpin.h"

double SpinInfo::GetRewardValue() const {
    switch (refSpin->RewardType) {
        // An income of 20 per second and a Value of 300 make 6,000 cash.
        case RewardType::Coin: return FactoryMgr::Instance().FactorysPerSecondIncome * refSpin->Value;
        case RewardType::Item: return 1;
        case RewardType::Diamond: return refSpin->Value;
    }
    return 0;
}

void SpinInfo::GetReward() const {
    switch (refSpin->RewardType) {
        case RewardType::Diamond: CurrencyMgr::Instance().AddDiamond(GetRewardValue()); break;
        case RewardType::Coin: CurrencyMgr::Instance().AddCoin(GetRewardValue()); break;
        case RewardType::Item: break;
    }
}
