#pragma once
// The rewards the game hands out: the welcome-back offer, the gift and the treasure chest
// of the tip column, the flying bonus. The sum of each is fixed here when it is offered,
// and an offer pays at most once: a rewarded ad's reward that arrives after the offer was
// taken (or replaced) pays nothing.
#include <cstdint>

#include "core/GameEnums.h"
#include "features/CommandResult.h"

class TipInfo;
class TipGiftInfo;

namespace commands {

// ---- the welcome-back offer ----
enum class OfflineChoice { Collect = 0, Ad = 1, Diamonds = 2 };
constexpr int OFFLINE_COLLECT_MUL = 1;
constexpr int OFFLINE_AD_MUL = 2;
constexpr int OFFLINE_DIAMOND_MUL = 3;
constexpr int OFFLINE_DIAMOND_COST = 50;

// Puts up the offer for `seconds` counted away: the total income per second times them.
// Returns the single sum; with no income nothing is on offer and 0 comes back.
double OpenOfflineOffer(std::int64_t seconds);
// The sum of the open offer (0 when none is open).
double OfflineOfferReward();
bool OfflineOfferOpen();
// Pays the offer once: x1, x2 after an ad, or x3 for 50 diamonds.
CommandResult TakeOfflineOffer(OfflineChoice choice);

// ---- the gift and the treasure chest ----
enum class GiftChoice { Plain = 0, Ad = 1 };
constexpr int GIFT_AD_MUL = 10;

// Fixes the gift's cash for this showing and returns it (0 for no gift).
double OfferGift(TipGiftInfo* gift);
// Pays the gift once, ten times over after an ad.
CommandResult TakeGift(GiftChoice choice);
// The same for a treasure chest: it is sold for the sum fixed when it was offered.
double OfferChest(TipGiftInfo* chest);
CommandResult SellChest();
// The tip's window has closed: the tip goes back to its group, which may offer it again
// (news and guides pay nothing). A gift's ad that ends just after its window closed still
// pays what was offered, as the welcome-back offer does.
CommandResult DismissTip(TipInfo* tip);

// ---- the flying bonus ----
constexpr double FLY_INCOME_SECONDS = 300;  // the cash bonus: five minutes of income
struct FlyOffer {
    FlyRewardType type = FlyRewardType::Coin;
    double cash = 0;  // free cash only
};
// Draws the bonus to offer: free cash (five minutes of income, more with research),
// or the speed boost or the auto-collect when that is not running already.
FlyOffer ChooseFlyReward();
// Puts the bonus up for the taking.
void OpenFlyOffer(FlyOffer offer);
// Pays the open bonus once (after its ad): the cash, or starts the boost or auto-collect.
CommandResult TakeFlyReward();

}  // namespace commands
