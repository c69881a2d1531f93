#include "ui/AchievementView.h"

#include <fmt/format.h>

#include "core/EnumNames.h"
#include "core/GameSounds.h"
#include "core/Util.h"
#include "features/AchievementData.h"
#include "features/AchievementInfo.h"
#include "features/DescFormat.h"
#include "refdata/RefAchievement.h"
#include "refdata/RefMap.h"
#include "refdata/RefWorld.h"
#include "ui/Controls.h"

namespace {
constexpr const char* VIEW = "AchievementView";
}

std::string AchievementView::RewardText(FactoryType type, float profit) {
    return FormatDesc("Reward: {0} profit X{1}", EnumName(type), profit);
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
    if (!data || !data->CanComplete()) return;
    data->Complete();
    GameSounds::Play(GameSounds::REWARD);
    if (onCollected) onCollected(factoryType, data->refAchievement->Profit);
}
