/*
 * Carries out the commands that offer rewards and pay them. Each command first opens a journal
 * entry and gives up without changing anything if that entry is refused. Offering fixes a sum in
 * PendingOffers; taking checks that the offer is open, closes it and only then pays, so a second
 * take gets AlreadyTaken. The flying bonus needs one step more: ChooseFlyReward only draws a
 * reward, and OpenFlyOffer must record it before TakeFlyReward can pay it.
 */
#include "features/RewardCommands.h"

#include <vector>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "features/PendingOffers.h"
#include "features/TipInfo.h"
#include "features/CommandJournal.h"

namespace commands {

namespace {
PendingOffers& Offers() { return PendingOffers::Instance(); }
}  // namespace

double OpenOfflineOffer(std::int64_t seconds) {
    // A named object, so the entry lasts until the function returns and spans the changes made
    // below.
    const CommandJournal::Entry journal({CommandKind::OpenOfflineOffer, nullptr, seconds});
    if (journal.Refused()) return 0;
    CashOffer& offline = Offers().offline;
    // An income of 20 per second over 300 seconds gives 6000.
    double reward = FactoryMgr::Instance().FactorysPerSecondIncome * static_cast<double>(seconds);
    // Without a reward the whole offer is reset, including its offered flag, so a later take
    // reports NoOffer and not AlreadyTaken.
    if (reward > 0)
        offline.Put(reward);
    else
        offline = {};
    return reward;
}

double OfflineOfferReward() { return Offers().offline.open ? Offers().offline.cash : 0; }
bool OfflineOfferOpen() { return Offers().offline.open; }

CommandResult TakeOfflineOffer(OfflineChoice choice) {
    const CommandJournal::Entry journal({CommandKind::TakeOfflineOffer, nullptr, static_cast<std::int64_t>(choice)});
    if (journal.Refused()) return CommandResult::NoOffer;
    CashOffer& offline = Offers().offline;
    if (!offline.open) return offline.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    int mul = OFFLINE_COLLECT_MUL;
    if (choice == OfflineChoice::Ad) mul = OFFLINE_AD_MUL;
    if (choice == OfflineChoice::Diamonds) {
        // Checked before the offer is closed: a player who is short of diamonds loses nothing and
        // can still collect in another way.
        if (currency.Diamond() < OFFLINE_DIAMOND_COST) return CommandResult::NotEnoughDiamonds;
        currency.AddDiamond(-OFFLINE_DIAMOND_COST);
        mul = OFFLINE_DIAMOND_MUL;
    }
    // Closed before the coins are added, so nothing that reacts to the payment can take the offer
    // again. The sum itself stays readable for the next line.
    offline.open = false;
    currency.AddCoin(offline.cash * mul);
    return CommandResult::Done;
}

namespace {
// A missing tip, or one without a gift record, also wipes any earlier offer of this kind, so an
// old sum cannot be taken in its place.
double Offer(CashOffer& offer, TipGiftInfo* tip) {
    if (!tip || !tip->refTipGift) {
        offer = {};
        return 0;
    }
    // The sum is read once, here; later changes to the tip do not alter what Take pays.
    offer.Put(tip->GetRewardCount(), tip);
    return offer.cash;
}

// Shared by gift and chest. An open offer of 200 with mul 1 adds 200 coins; a second call adds
// none, because open is already false.
CommandResult Take(CashOffer& offer, double mul) {
    if (!offer.open) return offer.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    offer.open = false;
    CurrencyMgr::Instance().AddCoin(offer.cash * mul);
    return CommandResult::Done;
}
}  // namespace

double OfferGift(TipGiftInfo* tip) {
    const CommandJournal::Entry journal({CommandKind::OfferGift, tip});
    if (journal.Refused()) return 0;
    return Offer(Offers().gift, tip);
}

CommandResult TakeGift(GiftChoice choice) {
    const CommandJournal::Entry journal({CommandKind::TakeGift, nullptr, static_cast<std::int64_t>(choice)});
    if (journal.Refused()) return CommandResult::NoOffer;
    return Take(Offers().gift, choice == GiftChoice::Ad ? GIFT_AD_MUL : 1);
}

double OfferChest(TipGiftInfo* tip) {
    const CommandJournal::Entry journal({CommandKind::OfferChest, tip});
    if (journal.Refused()) return 0;
    return Offer(Offers().chest, tip);
}

CommandResult SellChest() {
    const CommandJournal::Entry journal({CommandKind::SellChest});
    if (journal.Refused()) return CommandResult::NoOffer;
    return Take(Offers().chest, 1);
}

CommandResult DismissTip(TipInfo* tip) {
    const CommandJournal::Entry journal({CommandKind::DismissTip, tip});
    if (journal.Refused()) return CommandResult::NoOffer;
    // A null tip reports NoOffer, just as a refused entry does, so the caller cannot tell the two
    // apart.
    if (!tip) return CommandResult::NoOffer;
    tip->Recycle();
    return CommandResult::Done;
}

FlyOffer ChooseFlyReward() {
    const CommandJournal::Entry journal({CommandKind::ChooseFlyReward});
    if (journal.Refused()) return {};
    const FactoryMgr& factories = FactoryMgr::Instance();
    std::vector<FlyRewardType> candidates{FlyRewardType::Coin, FlyRewardType::Boost, FlyRewardType::AutoCollect};
    // Rewards whose effect is already running are left out. Coin is never removed, so the draw
    // below has at least one candidate; with both effects active it is the only one.
    std::erase_if(candidates, [&](FlyRewardType t) {
        return (t == FlyRewardType::AutoCollect && factories.AutoCollect) || (t == FlyRewardType::Boost && factories.BoostOpen);
    });
    FlyOffer offer;
    offer.type = candidates[static_cast<std::size_t>(ToolMgr::Instance().Range(0, static_cast<int>(candidates.size())))];
    // The other kinds keep the default cash of FlyOffer, since taking them pays no coins.
    if (offer.type == FlyRewardType::Coin)
        offer.cash = factories.FactorysPerSecondIncome * FLY_INCOME_SECONDS * factories.FreeCashMul();
    return offer;
}

void OpenFlyOffer(FlyOffer offer) {
    const CommandJournal::Entry journal({CommandKind::OpenFlyOffer, nullptr, static_cast<std::int64_t>(offer.type), offer.cash});
    if (journal.Refused()) return;
    // Put opens the offer whatever the sum, so a boost or auto-collect reward can be taken too.
    // The type is stored beside it because TakeFlyReward chooses the payment by it.
    Offers().fly.Put(offer.cash);
    Offers().flyType = offer.type;
}

CommandResult TakeFlyReward() {
    const CommandJournal::Entry journal({CommandKind::TakeFlyReward});
    if (journal.Refused()) return CommandResult::NoOffer;
    CashOffer& fly = Offers().fly;
    if (!fly.open) return fly.offered ? CommandResult::AlreadyTaken : CommandResult::NoOffer;
    fly.open = false;
    // Only Coin pays the sum fixed when the offer was opened; the other two send a message and
    // leave the currency alone.
    switch (Offers().flyType) {
        case FlyRewardType::Boost: Send::Instance().SendMsg<SendType::OpenBoost>(); break;
        case FlyRewardType::AutoCollect: Send::Instance().SendMsg<SendType::OpenAutoCollect>(); break;
        case FlyRewardType::Coin: CurrencyMgr::Instance().AddCoin(fly.cash); break;
    }
    return CommandResult::Done;
}

}  // namespace commands
