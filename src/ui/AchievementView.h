#pragma once
// One row of the achievement list: the goal, its progress bar and text, the reward line
// (which building kind of its world earns how much more) and the collect button. Rows are
// recycled by the list, so the texts that belong to the achievement are rewritten only
// when the row shows another one.
#include <functional>

#include "engine/base/Subscription.h"
#include "core/GameEnums.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AchievementData;

class AchievementView : public engine::Component {
public:
    engine::Text* txtReward = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtFill = nullptr;
    engine::Image* imgFill = nullptr;
    engine::SceneObject* imgComplete = nullptr;
    engine::Button* btnComplete = nullptr;
    engine::SceneObject* unActive = nullptr;
    AchievementData* data = nullptr;
    int achievementID = 0;  // the row shown last
    FactoryType factoryType = FactoryType::Toilet;
    // Told when a row is collected: the building kind and the profit it adds.
    std::function<void(FactoryType, float)> onCollected;

    // "Reward: {0} profit X{1}".
    static std::string RewardText(FactoryType type, float profit);

    void SetData(AchievementData* row);
    void Refresh();
    void OnCompleteClick();

    void Awake() override;

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};
