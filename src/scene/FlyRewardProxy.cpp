/*
 * Flies a bonus button in, around and out again, and turns a tap into an offer. OnOpen subscribes
 * to the button and to ShowFlyReward; that message runs Show, which starts the entry flight, picks
 * the bonus and reveals the object. When the entry ends, a repeating task starts one hover path
 * after another, while Update moves the button and calls Leave when time is up. Both Leave and a
 * tap end in Hide, which announces HideFlyReward. StopMotion must run before a new phase, since
 * the tweens and the task all drive the same object.
 */
#include "scene/FlyRewardProxy.h"

#include "core/LookRandom.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/FactoryMgr.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "features/RewardCommands.h"
#include "scene/ControlLookup.h"

namespace {

// Coin leaves the switch and shares the last return with any value not listed, so there is a look
// name for every input.
const char* LookOf(FlyRewardType type) {
    switch (type) {
        case FlyRewardType::AutoCollect: return "Bonus_1";
        case FlyRewardType::Boost: return "Bonus_2";
        case FlyRewardType::Coin: break;
    }
    return "Bonus_3";
}

}  // namespace

FlyRewardProxy::FlyRewardProxy(engine::SceneObject* go) : ItemGO(go), Trans(go) {
    if (!ItemGO) return;
    btnReward = panel::Control<engine::Button>(ItemGO, "Button", {}, {});
    if (engine::SceneObject* looks = panel::Child(ItemGO, "Button/fly", {}))
        for (auto& child : looks->Children()) rewardModelList.push_back(child.get());
    // From here on the positions include the offset: the spawn point {4, 0, 99} becomes {4, -1,
    // 99}.
    spawnPos = spawnPos + offsetPos;
    repePos = repePos + offsetPos;
    for (auto& p : posList) p = p + offsetPos;
    ItemGO->SetActive(false);
}

FlyRewardProxy::~FlyRewardProxy() {
    // Only what outlives the scene objects: they may be gone already.
    StopMotion();
}

void FlyRewardProxy::OnOpen() {
    if (ItemGO) ItemGO->SetActive(false);
    if (btnReward) subs_ += btnReward->onClick.Subscribe([this] { OnRewardClick(); });
    subs_ += Send::Instance().Subscribe<SendType::ShowFlyReward>(this, &FlyRewardProxy::OnShowFlyReward);
}

void FlyRewardProxy::OnClose() {
    StopMotion();
    if (ItemGO) ItemGO->SetActive(false);
    subs_.Reset();
}

void FlyRewardProxy::OnShowFlyReward(const NoArgs&) {
    isRecycle = false;
    Show();
}

void FlyRewardProxy::Show() {
    if (!ItemGO) return;
    ResetMotion();
    if (FactoryMgr::Instance().FactorysPerSecondIncome <= 0) {
        // Nothing earns yet, so no bonus is offered. Saying it has gone lets the boost
        // manager count towards the next offer; otherwise none would come this session.
        StopMotion();
        Send::Instance().SendMsg<SendType::HideFlyReward>();
        return;
    }
    ChooseReward();
    // Places the button before the object becomes visible, so its first frame is not drawn at an
    // old position.
    Follow();
    ItemGO->SetActive(true);
}

// Puts the bonus back at the spawn point and sends it in. The display time starts here, so the 2 s
// entry counts towards the 30 s.
void FlyRewardProxy::ResetMotion() {
    StopMotion();
    RandomRepePos();
    isRecycle = false;
    Trans->SetWorldPosition(spawnPos);
    dir = 1;
    startTime = engine::Time::GameTime();
    moveTW = engine::tween::Move(Trans, repePos, ENTER_TIME).SetEase(engine::Ease::InOutQuad).OnComplete([this] {
        RandomRepePos();
        // The sign of dir mirrors the target: the entry uses 1, so the first hover heads for the
        // left side.
        dir = -dir;
        StartHoverPath();
        StartHoverTask();
    });
}

void FlyRewardProxy::ChooseReward() {
    commands::FlyOffer offer = commands::ChooseFlyReward();
    curRewardType = offer.type;
    reward = offer.cash;
    const char* look = LookOf(curRewardType);
    for (engine::SceneObject* model : rewardModelList) model->SetActive(model->Name() == look);
}

// Picks a target other than the current one. With two or more entries, posList must hold at least
// two different points, or the loop would not end; with one entry that point is used.
void FlyRewardProxy::RandomRepePos() {
    if (posList.size() < 2) {
        if (!posList.empty()) repePos = posList.front();
        return;
    }
    engine::Vec3 next = repePos;
    while (next == repePos)
        next = posList[LookRandom::Below(static_cast<std::uint32_t>(posList.size()))];
    repePos = next;
}

void FlyRewardProxy::StartHoverPath() {
    // With dir at -1, the point {2, 2, 99} becomes {-2, 2, 99}; the middle point has x = 0 and
    // stays put.
    engine::Vec3 end{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
    repeTW = engine::tween::MovePath(Trans, GetMovePath(Trans->WorldPosition(), end, 5), ANIM_TIME,
                                     engine::PathType::CatmullRom, 10)
                 .SetEase(engine::Ease::InOutQuad);
}

void FlyRewardProxy::StartHoverTask() {
    if (coDelay.Valid()) engine::Tasks().Stop(coDelay);
    coDelay = engine::Tasks().Start(
        [this, started = false]() mutable -> engine::Wait {
            // The first run only waits, because the caller has just started a path. Each later run
            // starts a path and waits 4 + 3 = 7 s, until StopMotion ends the task.
            if (started) {
                RandomRepePos();
                dir = -dir;
                StartHoverPath();
            }
            started = true;
            return engine::Wait::Seconds(ANIM_TIME + WAIT_TIME);
        },
        "FlyRewardProxy.Hover");
}

void FlyRewardProxy::StopMotion() {
    moveTW.Kill();
    repeTW.Kill();
    if (coDelay.Valid()) engine::Tasks().Stop(coDelay);
    coDelay = {};
}

// The path point {2, 2} is drawn at {1.5, 2.5}: 2 * 0.75 across, and 2 * 0.7 + 1.1 up.
engine::Vec3 FlyRewardProxy::ShownAt(engine::Vec3 p) {
    return {p.x * SHOWN_SCALE_X, p.y * SHOWN_SCALE_Y + SHOWN_SHIFT_Y, p.z};
}

// Moves only the button, by the gap between planned and drawn position; Trans stays on the path,
// so the tweens are not disturbed.
void FlyRewardProxy::Follow() {
    if (!btnReward) return;
    engine::RectTransform* rt = engine::RectTransform::Of(btnReward->gameObject());
    if (!rt) return;
    const engine::Vec3 at = Trans->WorldPosition(), shown = ShownAt(at);
    // Interface units per unit of the interface's world (its half height is 960 units).
    const float perUnit = 960.f / engine::ScreenProjection::INTERFACE_HALF_HEIGHT;
    rt->SetAnchoredPosition({(shown.x - at.x) * perUnit, (shown.y - at.y) * perUnit});
}

void FlyRewardProxy::Update() {
    if (!ItemGO || !ItemGO->ActiveInHierarchy()) return;
    Follow();
    // Once leaving has begun, the time limit must not trigger Leave again each frame and restart
    // the exit flight.
    if (isRecycle) return;
    if (engine::Time::GameTime() - startTime < REWARD_DISAPPEAR_TIME) return;
    Leave();
}

void FlyRewardProxy::Leave() {
    isRecycle = true;
    StopMotion();
    // Leaves on the side dir points to: x is 4 for 1 and -4 for -1.
    engine::Vec3 end{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
    repeTW = engine::tween::MovePath(Trans, GetMovePath(Trans->WorldPosition(), end, 5), ENTER_TIME,
                                     engine::PathType::CatmullRom, 10)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] { Hide(); });
}

void FlyRewardProxy::Hide() {
    Send::Instance().SendMsg<SendType::HideFlyReward>();
    StopMotion();
    if (ItemGO) ItemGO->SetActive(false);
}

// Hides first, so HideFlyReward goes out before the offer. The type and amount stay stored and are
// still valid for the message.
void FlyRewardProxy::OnRewardClick() {
    Hide();
    Send::Instance().SendMsg<SendType::ShowFlyRewardOffer>({curRewardType, reward});
}

float FlyRewardProxy::GetRamdomLength(int i) {
    float r = 0.05f + 0.1f * static_cast<float>(LookRandom::Unit());
    return i % 2 == 1 ? r : -r;
}

// For five points from x = 2 to x = -2 the step is -0.8, giving 2, 1.2, 0.4, -0.4 and then the end
// itself, so the last stretch is twice as long. The heights in between swing around 1.2 times the
// starting height. A number of 1 gives only the start, and zero or less an empty path.
std::vector<engine::Vec3> FlyRewardProxy::GetMovePath(engine::Vec3 StartVec, engine::Vec3 EndVec, int number) {
    std::vector<engine::Vec3> points;
    if (number <= 0) return points;
    points.push_back({StartVec.x, StartVec.y * 1.2f, StartVec.z});
    float stepX = (EndVec.x - StartVec.x) / static_cast<float>(number);
    for (int i = 1; i <= number - 2; ++i)
        points.push_back({points.back().x + stepX, StartVec.y * 1.2f + GetRamdomLength(i), Z_POS});
    if (number > 1) points.push_back(EndVec);
    return points;
}
