/*
 * Shows one achievement: its reward and description texts, progress bar, collect button and
 * completed mark. Awake finds the controls and binds the button, SetData attaches a row, and
 * Refresh draws the parts that change with progress. A click hands the row to the collect command,
 * and only an accepted one plays the sound and calls onCollected.
 */
#include "ui/AchievementView.h"

#include <fmt/format.h>

#include "core/GameSounds.h"
#include "core/Util.h"
#include "features/AchievementData.h"
#include "features/AchievementGoal.h"
#include "features/AchievementInfo.h"
#include "features/DescFormat.h"
#include "features/FeatureCommands.h"
#include "refdata/RefAchievement.h"
#include "scene/Controls.h"

namespace {
constexpr const char* VIEW = "AchievementView";
}

void AchievementView::Awake() {
    engine::SceneObject* go = gameObject();
    using T = AchievementView;
    static const panel::Controls<T> controls = {
        {"BG/Top/txtReward", &T::txtReward, "text"},
        {"BG/txtDesc", &T::txtDesc, "text"},
        {"BG/fillBg/fill", &T::imgFill, "image"},
        {"BG/fillBg/Text", &T::txtFill, "text"},
        {"BG/imgComplete", &T::imgComplete, "object"},
        {"BG/btnGet", &T::btnComplete, "button"},
        {"BG/btnGet/unActive", &T::unActive, "object"},
    };
    panel::FindControls(*this, go, controls, VIEW);
    static const panel::Clicks<T> clicks = {{&T::btnComplete, &T::OnCompleteClick}};
    panel::BindClicks(*this, clicks, clicks_);
}

void AchievementView::SetData(AchievementData* row) {
    // The pointer is kept and read again by later refreshes and clicks, so the row must live as
    // long as it is attached. A null row leaves the display as it was.
    data = row;
    if (!data) return;
    const RefAchievement* ref = data->refAchievement;
    // The reward and description are written again only when the view moves to another
    // achievement.
    if (ref->Index != achievementID) {
        achievementID = ref->Index;
        Util::SetText(txtReward, achievement_goal::RewardText(*ref));
        Util::SetText(txtDesc, FormatDesc(ref->Desc, data->GetCondition()));
    }
    Refresh();
    Util::SetExpandActive(gameObject(), true);
}

void AchievementView::Refresh() {
    if (!data) return;
    int goal = data->GetCondition();
    Util::SetText(txtFill, fmt::format("{}/{}", data->CurValue(), goal));
    if (imgFill) imgFill->fillAmount = data->GetProgress();
    AchievementState state = data->State();
    Util::SetExpandActive(imgComplete, state == AchievementState::Complete);
    if (btnComplete) Util::SetExpandActive(btnComplete->gameObject(), state == AchievementState::Doing);
    // The button shows throughout Doing, and unActive marks it as not yet collectable: on at 7/10,
    // off at 10/10.
    Util::SetExpandActive(unActive, !(state == AchievementState::Doing && data->CurValue() >= goal));
}

void AchievementView::OnCompleteClick() {
    if (!commands::Ok(commands::CollectAchievement(data))) return;
    GameSounds::Play(GameSounds::REWARD);
    if (onCollected) onCollected(achievement_goal::RewardText(*data->refAchievement));
}
