/*
 * Keeps two hints current: the next purchase in the current factory, with the wait until it can be
 * paid, and the next factory's price, with a bar of how much of it the cash covers. Update calls
 * Refresh at a fixed interval, and Refresh hides a hint that has nothing to say. The goal's text
 * and a tap on it both go through BestStep, so they follow the same rule. Messages about bonuses
 * are listened to only between OnOpen and OnClose.
 */
#include "ui/NextGoalProxy.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/CameraViewMgr.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/WindowMgr.h"

namespace {

std::string Short(double value) { return ToolMgr::Instance().ACNum(value, false, 3); }

// The two named windows belong to normal play; any other open window makes the hints step aside.
bool OtherWindowOpen() {
    for (const std::string& name : WindowMgr::Instance().OpenList())
        if (name != "MainWindow" && name != "TopDataWindow") return true;
    return false;
}

}  // namespace

NextGoalProxy::NextGoalProxy(engine::SceneObject* guide) {
    if (!guide) return;
    using T = NextGoalProxy;
    // "Goal" is looked up twice: as the object to show or hide, and as the button that takes the
    // tap.
    static const panel::Controls<T> controls = {
        {"Goal", &T::Goal},
        {"Goal/Text", &T::txtGoal},
        {"Goal", &T::btnGoal},
        {"NextPrice", &T::NextPrice},
        {"NextPrice/Text", &T::txtNextPrice},
        {"NextPrice/Bar/Fill", &T::imgNextFill},
    };
    panel::FindControls(*this, guide, controls, {});
    click_ = BindClick(btnGoal, [this] { OnGoalClick(); });
    Hide();
}

NextGoalProxy::~NextGoalProxy() = default;

void NextGoalProxy::OnOpen() {
    // A second opening without a close must not subscribe twice; OnClose empties the set, so the
    // next opening subscribes again.
    if (!subs_.Empty()) return;
    Send& s = Send::Instance();
    using T = NextGoalProxy;
    subs_ += s.Subscribe<SendType::ResearchRefresh>(this, &T::OnBonusChange);
    subs_ += s.Subscribe<SendType::CEOUpgrade>(this, &T::OnBonusChange);
    subs_ += s.Subscribe<SendType::AchievementProfitChange>(this, &T::OnBonusChange);
    subs_ += s.Subscribe<SendType::TotalBoostMulChange>(this, &T::OnBonusChange);
    subs_ += s.Subscribe<SendType::SpeedBoostOpen>(this, &T::OnSpeedBoostOpen);
}

void NextGoalProxy::OnClose() {
    subs_.Reset();
    Hide();
}

void NextGoalProxy::Hide() {
    Util::SetExpandActive(Goal, false);
    Util::SetExpandActive(NextPrice, false);
    // With no wait left, the next Update refreshes at once.
    wait_ = 0;
}

std::string NextGoalProxy::WaitText(double seconds) {
    // Rounded up, so 59.2 s reads "1:00" and a remaining fraction never reads "0:00". Negative
    // times count as zero.
    const auto s = static_cast<long long>(std::ceil(std::max(0.0, seconds)));
    // From 48 hours on only days and hours show: 172800 s gives "2d 0h", while 100000 s still
    // gives "27:46:40".
    if (s >= 48 * 3600) return fmt::format("{}d {}h", s / 86400, (s % 86400) / 3600);
    if (s >= 3600) return fmt::format("{}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

// Picks the dearest step that cash and uncollected coin together can pay, or the cheapest one when
// they can pay for none. With steps at 50, 200 and 900, cash 150 and coin 100, the choice is 200;
// with 30 in all it is 50. No step at all gives nullopt.
std::optional<NextGoalProxy::Step> NextGoalProxy::BestStep(const FactoryInfo& factory, double cash) {
    std::vector<Step> steps;
    for (const auto& floor : factory.Floors()) {
        // A floor at the top level has no upgrade to offer and is left out.
        if (floor->State == FloorState::Unlock && floor->Level() < FactoryInfo::MAX_FLOOR_LEVEL)
            steps.push_back({fmt::format("Floor {} Lv{}", floor->GetFloorID(), floor->Level() + 1),
                             floor->GetUpgradeCost(), floor->GetFloorID(), false});
    }
    if (const FloorInfo* next = factory.GetLastFloor(false); next && next->State == FloorState::Lock)
        steps.push_back({"New floor", next->GetUnlockCost(), next->GetFloorID(), true});
    if (steps.empty()) return std::nullopt;
    auto dearestWithin = [&](double money) -> const Step* {
        const Step* best = nullptr;
        // The strict comparison keeps the earlier of two equal costs, so a floor upgrade goes
        // before a new floor at the same price.
        for (const Step& s : steps)
            if (s.cost <= money && (!best || s.cost > best->cost)) best = &s;
        return best;
    };
    if (const Step* s = dearestWithin(cash + factory.Coin())) return *s;
    return *std::min_element(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.cost < b.cost; });
}

void NextGoalProxy::OnGoalClick() {
    const FactoryInfo* current = FactoryMgr::Instance().GetCurrentFactory();
    // Worked out anew at the tap, since cash and coin may have changed after the text was written.
    // The camera goes to the step that is best now.
    const auto step = current ? BestStep(*current, CurrencyMgr::Instance().Gold()) : std::nullopt;
    if (!step) return;
    if (step->newFloor) Send::Instance().SendMsg<SendType::CameraToLastLockFloor>();
    else CameraViewMgr::Instance().CameraToFloor(step->floor);
}

std::string NextGoalProxy::GoalText(const FactoryInfo& factory, double cash) {
    const auto step = BestStep(factory, cash);
    if (!step) return "";
    const std::string& what = step->what;
    const double cost = step->cost;
    std::string head = fmt::format("Next: {} {}", what, cost <= 0 ? std::string("Free") : Short(cost));
    // Cash alone is tested first, then cash with the coin still to be collected. At a cost of 500,
    // cash 500 reads "ready", while cash 450 with coin 100 reads "collect".
    if (cash >= cost) return head + " - ready!";
    if (cash + factory.Coin() >= cost) return head + " - collect!";
    // What the pile really grows by, running boosts included, as the office label says.
    const double income = factory.EarnPerSecond();
    // Without income there is no time to give, and the division below would be by zero.
    if (income <= 0) return head;
    // Cost 500, cash 200, coin 100 and 4 per second leave 200 to earn: "in 0:50".
    return head + " in " + WaitText((cost - cash - factory.Coin()) / income);
}

void NextGoalProxy::Update(bool showGoal) {
    // Texts are rebuilt once per REFRESH_TIME, not every frame, so a change of showGoal shows at
    // the next refresh.
    wait_ -= engine::Time::DeltaTime();
    if (wait_ > 0) return;
    wait_ = REFRESH_TIME;
    showGoal_ = showGoal;
    Refresh(showGoal);
}

void NextGoalProxy::Refresh(bool showGoal) {
    FactoryMgr& factories = FactoryMgr::Instance();
    const double cash = CurrencyMgr::Instance().Gold();
    // Neither hint shows in the portal or under another window.
    const bool free = !factories.InPortal && !OtherWindowOpen();

    const FactoryInfo* current = factories.GetCurrentFactory();
    std::string goal = showGoal && free && current ? GoalText(*current, cash) : std::string();
    if (!goal.empty()) Util::SetText(txtGoal, goal);
    // An empty text means no goal, and the label is hidden rather than left with its old words.
    Util::SetExpandActive(Goal, !goal.empty());

    // The next factory's tag, while its first floor is still to be bought.
    const int nextID = free ? factories.GetNextFactoryID(true) : 0;
    // An ID of 0 stands for no next factory here, as when the hints must step aside.
    const FactoryInfo* next = nextID != 0 ? factories.GetFacotryInfoFromID(nextID) : nullptr;
    const FloorInfo* first = next && !next->Floors().empty() ? next->Floors().front().get() : nullptr;
    // The test for a price above zero also guards the division for the bar.
    const bool closed = first && first->State == FloorState::Lock && first->GetUnlockCost() > 0;
    if (closed) {
        const double price = first->GetUnlockCost();
        Util::SetText(txtNextPrice, Short(price));
        // Cash 50 against a price of 200 fills a quarter; more cash than the price stays at 1.
        if (imgNextFill) imgNextFill->fillAmount = static_cast<float>(std::clamp(cash / price, 0.0, 1.0));
    }
    Util::SetExpandActive(NextPrice, closed);
}
