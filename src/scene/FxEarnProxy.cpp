/*
 * Shows a gain as a pop-up for a set time and then returns it to the pool. SetData starts the
 * display and its timer, Merge adds later gains while CanMerge allows it, and ClearData reports
 * back to the floor view through HideEarn.
 */
#include "scene/FxEarnProxy.h"

#include <fmt/format.h>

#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "engine/animation/Animator.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "features/BoostMgr.h"
#include "scene/ControlLookup.h"
#include "scene/FloorView.h"

void FxEarnProxy::Awake() {
    engine::SceneObject* go = gameObject();
    animEarn = go->GetComponentInChildren<engine::Animator>();
    txtEarn = panel::Control<engine::Text>(go, txtEarnPath, {}, {});
    if (!txtEarn) txtEarn = go->GetComponentInChildren<engine::Text>();
}

// The multiplier is only displayed, not applied to the gain: 1.5 adds a second line "x1.5", while
// 1 or less adds none.
std::string FxEarnProxy::EarnText(double gain, float totalMul) {
    std::string text = "+" + ToolMgr::Instance().ACNumToRound(gain, 3);
    if (totalMul > 1) text += fmt::format("\nx{}", totalMul);
    return text;
}

void FxEarnProxy::SetData(double gain, ::FloorView* _floorView) {
    FloorView = _floorView;
    State = ItemState::InUse;
    gain_ = gain;
    shownAt_ = engine::Time::GameTime();
    if (animEarn) animEarn->Rebind();
    if (txtEarn) txtEarn->SetText(EarnText(gain, BoostMgr::Instance().GetTotalMul()));
    gameObject()->SetActive(true);
    // A reused pop-up may still have an earlier timer, which would clear the new display too soon.
    StopAllCoroutines();
    StartCoroutine([this, waited = false]() mutable -> engine::Wait {
        if (!waited) {
            waited = true;
            return engine::Wait::Seconds(SHOW_TIME);
        }
        ClearData();
        return engine::Wait::Finished();
    }, "FxEarnProxy");
}

bool FxEarnProxy::CanMerge() const {
    return State == ItemState::InUse && engine::Time::GameTime() - shownAt_ < MERGE_TIME;
}

// Leaves shownAt_ and the timer alone, so a stream of gains cannot keep one pop-up open forever.
void FxEarnProxy::Merge(double gain) {
    gain_ += gain;
    if (txtEarn) txtEarn->SetText(EarnText(gain_, BoostMgr::Instance().GetTotalMul()));
}

void FxEarnProxy::ClearData() {
    State = ItemState::None;
    ObjectPool::Instance().Recycle(gameObject(), false);
    if (FloorView) FloorView->HideEarn(this);
    // Forgetting the view means a second call does not report to it again.
    FloorView = nullptr;
}
