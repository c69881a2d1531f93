#pragma once
// One row of the achievement list: the goal, its progress bar and text, the reward line
// (which world earns how much more) and the collect button. Rows are
// recycled by the list, so the texts that belong to the achievement are rewritten only
// when the row shows another one.
#include <functional>
#include <string>

#include "engine/base/Subscription.h"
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
    // Told when a row is collected, with the row's reward line.
    std::function<void(const std::string&)> onCollected;

    void SetData(AchievementData* row);
    void Refresh();
    void OnCompleteClick();

    void Awake() override;

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};
