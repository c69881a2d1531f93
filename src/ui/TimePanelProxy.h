#pragma once
// The column of running bonus timers (auto-collect and speed boost) on the main screen.
// An item shows while its bonus runs; the remaining time is rewritten once a second.
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "engine/base/Subscription.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TimeProgressView {
public:
    TimeProgressView(engine::SceneObject* go, FlyRewardType type);

    engine::SceneObject* root = nullptr;
    FlyRewardType FLyType;
    bool IsShow = false;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTime = nullptr;

    void Show(bool show);
    void Refresh();
};

class TimePanelProxy {
public:
    explicit TimePanelProxy(engine::SceneObject* go);
    TimePanelProxy(const TimePanelProxy&) = delete;
    TimePanelProxy& operator=(const TimePanelProxy&) = delete;
    ~TimePanelProxy();

    engine::SceneObject* root = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::GridLayoutGroup* gridLayout = nullptr;
    float curTime = 0;
    float refreshTime = 1.0f;
    std::vector<std::unique_ptr<TimeProgressView>> viewList;
    int activeCount = -1;

    void SetData();
    void ClearData();
    void Update();
    void Layout();

    void AutoCollectOpen(const AutoCollectOpenArgs& args);
    void SpeedBoostOpen(const SpeedBoostOpenArgs& args);

private:
    TimeProgressView* ViewOf(FlyRewardType type) const;
    engine::Subscriptions subs_;  // what it follows while shown
};
