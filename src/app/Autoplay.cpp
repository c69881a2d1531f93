#include "app/Autoplay.h"

#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "features/AchievementMgr.h"
#include "features/BoostMgr.h"
#include "features/CEOMgr.h"
#include "features/Commands.h"
#include "features/GameStateMgr.h"
#include "features/MissionMgr.h"
#include "features/ShopMgr.h"
#include "features/SpinInfo.h"
#include "features/TipInfo.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefShop.h"
#include "refdata/RefSpin.h"
#include "sdk/RewardedAdStep.h"

std::optional<AutoplayConfig> AutoplayConfig::Parse(const std::string& text, std::string& error) {
    AutoplayConfig c;
    std::string params;
    auto colon = text.find(':');
    c.policy = text.substr(0, colon);
    if (colon != std::string::npos) params = text.substr(colon + 1);
    if (c.policy != "greedy") {
        error = "unknown policy '" + c.policy + "' (known: greedy)";
        return std::nullopt;
    }
    std::stringstream in(params);
    for (std::string item; std::getline(in, item, ',');) {
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string::npos) {
            error = "expected key=value, got '" + item + "'";
            return std::nullopt;
        }
        std::string key = item.substr(0, eq), value = item.substr(eq + 1);
        double v = 0;
        try {
            std::size_t used = 0;
            v = std::stod(value, &used);
            if (used != value.size()) throw std::invalid_argument(value);
        } catch (const std::exception&) {
            error = "'" + key + "' needs a number, got '" + value + "'";
            return std::nullopt;
        }
        if (key == "collect" || key == "decide") {
            if (!(v > 0)) {
                error = "'" + key + "' needs a positive number of seconds, got '" + value + "'";
                return std::nullopt;
            }
            (key == "collect" ? c.collectInterval : c.decideInterval) = v;
        } else if (key == "skip" || key == "prestige" || key == "research" || key == "ceo" || key == "missions" ||
                   key == "achievements" || key == "tips" || key == "ads" || key == "diamonds") {
            if (v != 0 && v != 1) {
                error = "'" + key + "' is 0 or 1, got '" + value + "'";
                return std::nullopt;
            }
            bool on = v == 1;
            if (key == "skip") c.skipWithDiamonds = on;
            if (key == "prestige") c.prestige = on;
            if (key == "research") c.research = on;
            if (key == "ceo") c.ceo = on;
            if (key == "missions") c.missions = on;
            if (key == "achievements") c.achievements = on;
            if (key == "tips") c.tips = on;
            if (key == "ads") c.ads = on;
            if (key == "diamonds") c.diamonds = on;
        } else if (key == "boost") {
            if (v < 0 || v != static_cast<int>(v)) {
                error = "'boost' is a boost record index, got '" + value + "'";
                return std::nullopt;
            }
            c.boostIndex = static_cast<int>(v);
        } else {
            error = "unknown parameter '" + key +
                    "' (known: collect, decide, skip, prestige, research, ceo, boost, missions, achievements, tips, "
                    "ads)";
            return std::nullopt;
        }
    }
    return c;
}

AutoplayPlayer::AutoplayPlayer(AutoplayConfig config) : config_(std::move(config)) {
    if (!config_.reportPath.empty()) {
        report_.open(config_.reportPath, std::ios::out | std::ios::trunc);
        if (!report_)
            engine::Log::Error("Autoplay: cannot write the report " + config_.reportPath);
        else
            report_ << "time,cash,income_per_second,floors_built,factory,world,factories_complete,purchases,"
                       "countdown,diamonds,diamonds_earned,diamonds_spent,offline_credit\n";
    }
    if (config_.tips) subs_ += Send::Instance().Subscribe<SendType::ShowTip>(this, &AutoplayPlayer::OnShowTip);
    if (config_.ads)
        subs_ += Send::Instance().Subscribe<SendType::ShowFlyReward>(this, &AutoplayPlayer::OnShowFlyReward);
}

AutoplayPlayer::~AutoplayPlayer() = default;

void AutoplayPlayer::OnShowFlyReward(const NoArgs&) {
    // Tap the flying bonus and watch its rewarded ad; the reward is paid by the ad's
    // callback. The bonus is drawn as the flying one draws it (a boost only when none is
    // running), else a running boost would only be restarted and nothing else ever paid.
    // Either way the bonus goes away and the next one is a minute off.
    ++tally_.flyOffers;
    commands::FlyOffer offer = commands::ChooseFlyReward();
    commands::OpenFlyOffer(offer);
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Fly, [this, offer] {
        double before = CurrencyMgr::Instance().Gold();
        if (!commands::Ok(commands::TakeFlyReward())) return;
        ++tally_.flyRewards;
        if (offer.type == FlyRewardType::Coin) {
            ++tally_.flyCash;
            tally_.flyCashOffered += offer.cash;
            tally_.flyCashPaid += CurrencyMgr::Instance().Gold() - before;
        }
        if (offer.type == FlyRewardType::Boost && FactoryMgr::Instance().BoostOpen) ++tally_.flyBoosts;
        if (offer.type == FlyRewardType::AutoCollect && FactoryMgr::Instance().AutoCollect) ++tally_.flyAutoCollects;
    });
    Send::Instance().SendMsg<SendType::HideFlyReward>();
}

// Only stores the pointer; TakeTips handles it in the next decision round. The tip therefore has
// to stay valid until then.
void AutoplayPlayer::OnShowTip(const ShowTipArgs& args) {
    if (args.tip) shownTips_.push_back(args.tip);
}

void AutoplayPlayer::Update() {
    if (BattleMgr::Instance().state != BattleState::Game) return;
    if (!started_) {
        started_ = true;
        // Nothing was collected yet, so what lies in the piles came while away.
        for (auto& f : FactoryMgr::Instance().Factories()) tally_.offlineCredit += f->Coin();
        if (config_.boostIndex != 0) {
            if (BoostMgr::Instance().GetInfo(config_.boostIndex))
                BoostMgr::Instance().AddBoost(config_.boostIndex, true, true);
            else
                engine::Log::Error(fmt::format("Autoplay: no boost record {}", config_.boostIndex));
        }
    }
    CountDiamonds();
    double now = engine::Time::GameTime();
    if (now >= nextReport_) {
        WriteReportRow();
        nextReport_ += 60;
    }
    if (now >= nextCollect_) {
        nextCollect_ = now + config_.collectInterval;
        CollectAll();
    }
    if (now >= nextDecide_) {
        nextDecide_ = now + config_.decideInterval;
        Decide();
    }
}

void AutoplayPlayer::Decide() {
    TakeOfflineOffer();
    CollectRewards();
    if (config_.tips) TakeTips();
    if (config_.ceo) HireAndLevelCEOs();
    if (config_.diamonds) SpendDiamonds();
    SkipAndPrestige();
    while (BuyCheapest()) ++purchases_;
    MoveOn();
}

void AutoplayPlayer::CollectRewards() {
    if (config_.missions) {
        // Collecting refills the slot at once, possibly with a mission that is already
        // complete, so go round until nothing is left to collect.
        for (bool again = true; again;) {
            again = false;
            for (auto& slot : MissionMgr::Instance().CurMissionList()) {
                // Asked only when it can pay: a recording keeps every command asked.
                if (!slot->CanComplete()) continue;
                double before = CurrencyMgr::Instance().Diamond();
                if (!commands::Ok(commands::CollectMission(slot.get()))) continue;
                tally_.missionDiamonds += CurrencyMgr::Instance().Diamond() - before;
                ++tally_.missionsCollected;
                again = true;
            }
        }
    }
    if (config_.achievements) {
        if (AchievementInfo* world = AchievementMgr::Instance().GetInfo(FactoryMgr::Instance().CurWorldID()))
            for (auto& row : world->DataList())
                if (row->CanComplete() && commands::Ok(commands::CollectAchievement(row.get())))
                    ++tally_.achievementsCollected;
    }
}

// What the tip windows would do when the player taps the tip and its button.
void AutoplayPlayer::TakeTips() {
    std::vector<TipInfo*> tips;
    tips.swap(shownTips_);
    for (TipInfo* tip : tips) {
        if (tip->tipType == TipType::Gift) {
            double cash = commands::OfferGift(static_cast<TipGiftInfo*>(tip));
            if (commands::Ok(commands::TakeGift(commands::GiftChoice::Plain))) tally_.tipCash += cash;
        }
        ++tally_.tipsTaken;
        commands::DismissTip(tip);
    }
}

void AutoplayPlayer::TakeOfflineOffer() {
    if (!commands::OfflineOfferOpen()) return;
    double offer = commands::OfflineOfferReward();
    if (config_.ads) {
        VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Offline, [this, offer] {
            if (commands::Ok(commands::TakeOfflineOffer(commands::OfflineChoice::Ad)))
                tally_.offlineCredit += offer * commands::OFFLINE_AD_MUL;
        });
        return;
    }
    if (commands::Ok(commands::TakeOfflineOffer(commands::OfflineChoice::Collect))) {
        tally_.offlineCredit += offer * commands::OFFLINE_COLLECT_MUL;
    }
}

// Every change of the balance between two frames is one payment in or out.
void AutoplayPlayer::CountDiamonds() {
    double now = CurrencyMgr::Instance().Diamond();
    if (lastDiamonds_ >= 0) {
        if (now > lastDiamonds_) tally_.diamondsEarned += now - lastDiamonds_;
        if (now < lastDiamonds_) tally_.diamondsSpent += lastDiamonds_ - now;
    }
    lastDiamonds_ = now;
}

void AutoplayPlayer::SpendDiamonds() {
    double saving = BuyTimeWarp();
    // A skip costs five diamonds a minute left, so only the last minutes of a countdown
    // are worth it; a tenth of what is held beyond the saving for the next warp keeps
    // that saving growing.
    for (FactoryInfo* factory : ReachableFactories())
        for (auto& floor : factory->Floors()) {
            if (floor->State != FloorState::WaitCutDown || floor->UnlockTime() <= 0) continue;
            if (floor->GetSkipUnlockTimeCost() > (CurrencyMgr::Instance().Diamond() - saving) / 10) continue;
            if (commands::Ok(commands::SkipCountdown(floor.get(), UnLockType::Diamond))) ++tally_.skips;
        }
    if (engine::Time::GameTime() >= nextSpin_) {
        nextSpin_ = engine::Time::GameTime() + 600;
        Spin();
    }
}

double AutoplayPlayer::BuyTimeWarp() {
    std::vector<ShopItemInfo*> warps = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
    ShopItemInfo* want = nullptr;
    for (ShopItemInfo* w : warps)
        if (!tally_.timeWarps.count(w->refShop->ItemId) && (!want || w->refShop->Param < want->refShop->Param)) want = w;
    if (!want) {
        // Each has been bought once: the most income for the diamonds held.
        for (ShopItemInfo* w : warps)
            if (w->CanUnLock() && (!want || w->refShop->Value > want->refShop->Value)) want = w;
    }
    if (!want) return 0;
    if (commands::Ok(commands::BuyShopItem(want))) {
        ++tally_.timeWarps[want->refShop->ItemId];
        return 0;
    }
    return tally_.timeWarps.count(want->refShop->ItemId) ? 0 : want->refShop->Param;
}

// The wheel is paid by its rewarded ad; the prize is collected when the ad has ended.
void AutoplayPlayer::Spin() {
    VantoGames::TryShowRewardAD(VantoGames::AdPlacement::Spin, [this] {
        int index = 0;
        if (!commands::Ok(commands::Spin(&index))) return;
        SpinInfo* prize = nullptr;
        if (commands::Ok(commands::CollectSpinPrize(&prize)) && prize) ++tally_.spinPrizes[prize->refSpin->Index];
    });
}

void AutoplayPlayer::HireAndLevelCEOs() {
    while (commands::Ok(commands::HireCEO())) {
    }
    for (auto& c : CEOMgr::Instance().InfoList())
        while (commands::Ok(commands::LevelCEO(c.get()))) {
        }
}

// A diligent player visits every factory of the world that has earned something, not only
// the one on screen: the earlier factories keep earning after the player has moved on.
void AutoplayPlayer::CollectAll() {
    FactoryMgr& fm = FactoryMgr::Instance();
    for (auto& f : fm.Factories())
        if (fm.InCurrentWorld(f->FactoryID)) commands::CollectFactory(f.get());
}

// Relies on factory ids rising with progress: with factory 3 current, it returns the factories of
// this world whose id is 3 or less. The pointers are borrowed from FactoryMgr, which keeps
// ownership.
std::vector<FactoryInfo*> AutoplayPlayer::ReachableFactories() const {
    FactoryMgr& fm = FactoryMgr::Instance();
    std::vector<FactoryInfo*> out;
    for (auto& f : fm.Factories())
        if (fm.InCurrentWorld(f->FactoryID) && f->FactoryID <= fm.CurFactoryID()) out.push_back(f.get());
    return out;
}

void AutoplayPlayer::SkipAndPrestige() {
    for (FactoryInfo* factory : ReachableFactories()) SkipAndPrestige(factory);
}

void AutoplayPlayer::SkipAndPrestige(FactoryInfo* factory) {
    for (auto& floor : factory->Floors()) {
        if (config_.skipWithDiamonds && floor->State == FloorState::WaitCutDown)
            commands::SkipCountdown(floor.get(), UnLockType::Diamond);
        // A finished countdown is opened like any other build, by BuyCheapest.
        if (config_.prestige && floor->State == FloorState::Unlock && floor->Level() >= factory->MaxFloorLevel() &&
            !floor->IsPrestigeMax())
            commands::PrestigeFloor(floor.get());
    }
}

bool AutoplayPlayer::BuyCheapest() {
    FactoryMgr& fm = FactoryMgr::Instance();
    FloorInfo* best = nullptr;
    bool bestIsBuild = false;
    double bestCost = std::numeric_limits<double>::infinity();
    auto offerBuild = [&](FloorInfo* next) {
        if (next && next->State != FloorState::WaitCutDown && next->CanUnlock() && next->GetUnlockCost() < bestCost) {
            best = next;
            bestIsBuild = true;
            bestCost = next->GetUnlockCost();
        }
    };
    // Every factory the player has reached offers its next floor to build and its built
    // floors to level; the next factory, once its arrow shows, offers its first floor.
    for (FactoryInfo* factory : ReachableFactories()) {
        offerBuild(factory->GetLastFloor(false));
        for (auto& floor : factory->Floors()) {
            if (floor->State != FloorState::Unlock || !floor->CanUpgrade()) continue;
            if (floor->GetUpgradeCost() < bestCost) {
                best = floor.get();
                bestIsBuild = false;
                bestCost = floor->GetUpgradeCost();
            }
        }
    }
    FactoryInfo* nextFactory = nullptr;
    if (int id = fm.GetNextFactoryID(true)) {
        nextFactory = fm.GetFacotryInfoFromID(id);
        if (nextFactory && !nextFactory->IsUnlock()) offerBuild(nextFactory->GetLastFloor(false));
    }
    UpgradeInfo* research = nullptr;
    if (config_.research) {
        for (UpgradeInfo* u : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)) {
            if (!u->IsUnLock() || !u->CanUpgrade()) continue;
            if (u->GetCost() < bestCost) {
                research = u;
                bestCost = u->GetCost();
            }
        }
        // Epic research is paid in diamonds, which nothing else here spends but CEOs.
        for (UpgradeInfo* u : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic))
            if (!config_.ceo && commands::Ok(commands::BuyResearch(u))) return true;
    }
    if (research) return commands::Ok(commands::BuyResearch(research));
    if (!best) return false;
    if (bestIsBuild) {
        // Building the next factory's first floor means going there, as the arrow does.
        if (nextFactory && best->factoryInfo == nextFactory) commands::GoToFactory(nextFactory->FactoryID);
        FloorState before = best->State;
        commands::BuildFloor(best);
        return best->State != before;  // built or countdown started
    }
    return commands::Ok(commands::LevelFloor(best));
}

void AutoplayPlayer::MoveOn() {
    FactoryMgr& fm = FactoryMgr::Instance();
    FactoryInfo* factory = fm.GetCurrentFactory();
    if (!factory || !factory->IsCompleted()) return;
    if (int next = fm.GetNextFactoryID(true)) {
        commands::GoToFactory(next);
    } else if (fm.IShowPortalworld()) {
        commands::EnterNextWorld();
    }
}

void AutoplayPlayer::WriteReportRow() {
    if (!report_) return;
    FactoryMgr& fm = FactoryMgr::Instance();
    int built = 0, complete = 0, countdown = 0;
    for (auto& f : fm.Factories()) {
        complete += f->IsCompleted() ? 1 : 0;
        for (auto& floor : f->Floors()) {
            built += floor->Level() > 0 ? 1 : 0;
            countdown += floor->State == FloorState::WaitCutDown ? 1 : 0;
        }
    }
    report_ << fmt::format("{:.0f},{:.17g},{:.17g},{},{},{},{},{},{},{:.17g},{:.17g},{:.17g},{:.17g}\n",
                           engine::Time::GameTime(), CurrencyMgr::Instance().Gold(), fm.FactorysPerSecondIncome, built,
                           fm.CurFactoryID(), fm.CurWorldID(), complete, purchases_, countdown,
                           CurrencyMgr::Instance().Diamond(), tally_.diamondsEarned, tally_.diamondsSpent,
                           tally_.offlineCredit);
    report_.flush();
}
