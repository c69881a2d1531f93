#pragma once
// A scripted player for headless runs, so the economy can be played end to end without
// the interface. It only calls the models' own operations, as the interface does.
//
// Policy "greedy" (the default): every `collect` seconds of game time it collects the
// pile of every factory of the current world that has coin; every `decide` seconds it
// buys, again and again while it can, the cheapest affordable build or level in any
// factory it has reached in this world, or the next factory's first floor once that
// factory's arrow shows (and goes there); when the chosen factory is complete it moves
// to the next factory, and from the last factory of a world through the portal to the
// next world. Floor countdowns are waited out, or skipped with
// diamonds when `skip` is 1 and the diamonds are there; floors at level 25 are prestiged
// while `prestige` is 1 (the default). With `research` 1 the cheapest affordable
// research of the current world competes with the floor purchases (common research for
// cash; epic research when the diamonds are there); with `ceo` 1 CEOs are hired and
// levelled whenever the diamonds allow. `boost=N` starts the game with the boost of
// record N running, as the shop does when one is bought. Before buying, every round
// collects the missions that are complete (`missions` 1, the default: their diamonds are
// paid) and the achievements of the current world that are reached (`achievements` 1,
// the default: the world's profit multiplier rises). With `tips` 1 the pop-up tips are
// taken as they come: a cash gift is collected without the ad, a treasure chest sold,
// guides and news closed, so their timers keep running. With `ads` 1 every flying bonus
// is taken by watching its rewarded ad (placement "fly"), which pays what it offered;
// without a ready ad the player sees "Please wait, AD not ready". With `diamonds` 1 the
// diamonds are spent rather than hoarded: it saves for the cheapest time warp not bought
// yet and buys it (once each is bought, the dearest one it can afford), skips a countdown
// when that costs no more than a tenth of the diamonds held beyond that saving, and every ten minutes
// watches the spin wheel's ad and collects the prize. Written as "greedy" or, with every
// parameter, "greedy:collect=10,decide=1,skip=0,prestige=1,research=0,ceo=0,boost=0,
// missions=1,achievements=1,tips=0,ads=0,diamonds=0". A welcome-back offer is always
// collected (doubled through its ad with `ads` 1), as a returning player taps it.
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SendType.h"
#include "engine/base/Subscription.h"
#include "engine/scene/SceneObject.h"

class FactoryInfo;

struct AutoplayConfig {
    std::string policy = "greedy";
    double collectInterval = 10;
    double decideInterval = 1;
    bool skipWithDiamonds = false;
    bool prestige = true;
    bool research = false;
    bool ceo = false;
    int boostIndex = 0;
    bool missions = true;
    bool achievements = true;
    bool tips = false;
    bool ads = false;
    bool diamonds = false;
    std::string reportPath;  // CSV with one row per game minute; empty for none

    // Parses "greedy" or "greedy:collect=10,decide=1"; on failure explains why.
    static std::optional<AutoplayConfig> Parse(const std::string& text, std::string& error);
};

// What the scripted player has collected this run.
struct AutoplayTally {
    int missionsCollected = 0;
    double missionDiamonds = 0;
    int achievementsCollected = 0;
    int tipsTaken = 0;
    double tipCash = 0;
    int flyOffers = 0;
    int flyRewards = 0;
    // What the flying bonuses paid, by kind: a boost or auto-collect counts once it runs.
    int flyCash = 0;
    double flyCashOffered = 0;
    double flyCashPaid = 0;
    int flyBoosts = 0;
    int flyAutoCollects = 0;
    // Diamonds that came in and went out over the run, whatever paid or took them.
    double diamondsEarned = 0;
    double diamondsSpent = 0;
    std::map<int, int> timeWarps;   // shop item ID -> times bought
    std::map<int, int> spinPrizes;  // wheel segment index -> times won
    int skips = 0;
    // The last return's credit: the piles it found (a tenth of the income for the time
    // counted away, with the CEOs' part) and the welcome-back offer it collected.
    double offlineCredit = 0;
};

class AutoplayPlayer : public engine::Component {
public:
    explicit AutoplayPlayer(AutoplayConfig config);
    ~AutoplayPlayer() override;
    void Update() override;
    int Purchases() const { return purchases_; }
    const AutoplayTally& Tally() const { return tally_; }
    const AutoplayConfig& Config() const { return config_; }

    void OnShowTip(const ShowTipArgs& args);
    void OnShowFlyReward(const NoArgs&);

private:
    void Decide();
    bool BuyCheapest();
    void MoveOn();
    void SkipAndPrestige();
    void SkipAndPrestige(FactoryInfo* factory);
    void CollectAll();
    // The factories of the current world up to the chosen one: the ones the player has
    // reached and can still buy in.
    std::vector<FactoryInfo*> ReachableFactories() const;
    void HireAndLevelCEOs();
    void CollectRewards();
    void TakeTips();
    void SpendDiamonds();
    // Buys the warp it saves for, when it can; returns the diamonds still being saved.
    double BuyTimeWarp();
    void Spin();
    void CountDiamonds();
    void TakeOfflineOffer();
    bool started_ = false;
    void WriteReportRow();

    AutoplayConfig config_;
    double nextCollect_ = 0;
    double nextDecide_ = 0;
    double nextReport_ = 0;
    double nextSpin_ = 0;
    double lastDiamonds_ = -1;
    int purchases_ = 0;
    AutoplayTally tally_;
    std::vector<TipInfo*> shownTips_;
    std::ofstream report_;
    engine::Subscriptions subs_;  // the tips and fly-by rewards it answers, when asked to
};
