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
#include "ui/PanelControls.h"

namespace {
constexpr const char* VIEW = "AchievementView";
}

void AchievementView::Awake() {
    engine::SceneObject* go = gameObject();
    txtReward = panel::Control<engine::Text>(go, "BG/Top/txtReward", VIEW, "text");
    txtDesc = panel::Control<engine::Text>(go, "BG/txtDesc", VIEW, "text");
    imgFill = panel::Control<engine::Image>(go, "BG/fillBg/fill", VIEW, "image");
    txtFill = panel::Control<engine::Text>(go, "BG/fillBg/Text", VIEW, "text");
    imgComplete = panel::Child(go, "BG/imgComplete", VIEW);
    btnComplete = panel::Control<engine::Button>(go, "BG/btnGet", VIEW, "button");
    unActive = panel::Child(go, "BG/btnGet/unActive", VIEW);
    if (btnComplete) clicks_ += btnComplete->onClick.Subscribe([this] { OnCompleteClick(); });
}

void AchievementView::SetData(AchievementData* row) {
    data = row;
    if (!data) return;
    const RefAchievement* ref = data->refAchievement;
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
    Util::SetExpandActive(unActive, !(state == AchievementState::Doing && data->CurValue() >= goal));
}

void AchievementView::OnCompleteClick() {
    if (!commands::Ok(commands::CollectAchievement(data))) return;
    GameSounds::Play(GameSounds::REWARD);
    if (onCollected) onCollected(achievement_goal::RewardText(*data->refAchievement));
}
