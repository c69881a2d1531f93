#include "ui/AchievementView.h"

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/GameSounds.h"
#include "core/Util.h"
#include "features/AchievementData.h"
#include "features/AchievementInfo.h"
#include "features/DescFormat.h"
#include "features/FeatureCommands.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefMap.h"
#include "refdata/RefWorld.h"
#include "ui/PanelControls.h"

namespace {
constexpr const char* VIEW = "AchievementView";
}

std::string AchievementView::RewardText(FactoryType type, float profit) {
    return FormatDesc("Reward: {0} profit X{1}", EnumName(type), profit);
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
        if (const RefWorld* world = RefWorld::GetRef(data->achInfo->worldID))
            if (const RefMap* map = RefMap::GetRef(world->StartFactory)) factoryType = map->FactoryType;
        Util::SetText(txtReward, RewardText(factoryType, ref->Profit));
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
    if (onCollected) onCollected(factoryType, data->refAchievement->Profit);
}
