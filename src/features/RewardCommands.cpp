#include "features/RewardCommands.h"

#include <vector>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "features/PendingOffers.h"
#include "features/TipInfo.h"

namespace commands {

namespace {
PendingOffers& Offers() { return PendingOffers::Instance(); }
}  // namespace

double OpenOfflineOffer(std::int64_t seconds) {
    CashOffer& offline = Offers().offline;
    double reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(seconds);
    if (reward > 0)
        offline.Put(reward);
    else
        offline = {};
    return reward;
}

double OfflineOfferReward() { return Offers().offline.open ? Offers().offline.cash : 0; }
bool OfflineOfferOpen() { return Offers().offline.open; }

CommandResult TakeOfflineOffer(OfflineChoice choice) {
    CashOffer& offline = Offers().offline;
    if (!offline.open) return offline.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    int mul = OFFLINE_COLLECT_MUL;
    if (choice == OfflineChoice::Ad) mul = OFFLINE_AD_MUL;
    if (choice == OfflineChoice::Diamonds) {
        if (currency.Diamond() < OFFLINE_DIAMOND_COST) return CommandResult::NotEnoughDiamonds;
        currency.AddDiamond(-OFFLINE_DIAMOND_COST);
        mul = OFFLINE_DIAMOND_MUL;
    }
    offline.open = false;
    currency.AddCoin(offline.cash * mul);
    return CommandResult::Done;
}

namespace {
double Offer(CashOffer& offer, TipGiftInfo* tip) {
    if (!tip || !tip->refTipGift) {
        offer = {};
        return 0;
    }
    offer.Put(tip->GetRewardCount(), tip);
    return offer.cash;
}

CommandResult Take(CashOffer& offer, double mul) {
    if (!offer.open) return offer.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    offer.open = false;
    CurrencyMgr::Instance().AddCoin(offer.cash * mul);
    return CommandResult::Done;
}
}  // namespace

double OfferGift(TipGiftInfo* tip) { return Offer(Offers().gift, tip); }

CommandResult TakeGift(GiftChoice choice) { return Take(Offers().gift, choice == GiftChoice::Ad ? GIFT_AD_MUL : 1); }

double OfferChest(TipGiftInfo* tip) { return Offer(Offers().chest, tip); }

CommandResult SellChest() { return Take(Offers().chest, 1); }

CommandResult DismissTip(TipInfo* tip) {
    if (!tip) return CommandResult::NoOffer;
    tip->Recycle();
    return CommandResult::Done;
}

FlyOffer ChooseFlyReward() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    std::vector<FlyRewardType> candidates{FlyRewardType::Coin, FlyRewardType::Boost, FlyRewardType::AutoCollect};
    std::erase_if(candidates, [&](FlyRewardType t) {
        return (t == FlyRewardType::AutoCollect && factories.AutoCollect) || (t == FlyRewardType::Boost && factories.BoostOpen);
    });
    FlyOffer offer;
    offer.type = candidates[static_cast<std::size_t>(ToolMgr::Instance().Range(0, static_cast<int>(candidates.size())))];
    if (offer.type == FlyRewardType::Coin)
        offer.cash = factories.FactorysPerSecondIncome * FLY_INCOME_SECONDS * factories.FreeCashMul();
    return offer;
}

void OpenFlyOffer(FlyOffer offer) {
    Offers().fly.Put(offer.cash);
    Offers().flyType = offer.type;
}

CommandResult TakeFlyReward() {
    CashOffer& fly = Offers().fly;
    if (!fly.open) return fly.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    fly.open = false;
    switch (Offers().flyType) {
        case FlyRewardType::Boost: Send::Instance().SendMsg<SendType::OpenBoost>(); break;
        case FlyRewardType::AutoCollect: Send::Instance().SendMsg<SendType::OpenAutoCollect>(); break;
        case FlyRewardType::Coin: CurrencyMgr::Instance().AddCoin(fly.cash); break;
    }
    return CommandResult::Done;
}

}  // namespace commands
