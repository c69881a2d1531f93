#pragma once
// One card of the mission window: the mission's text, its progress bar and the collect
// button with the diamonds it pays. A collected card slides out to the right; the card
// that then shows the slot's next mission slides in from the left. While either slide
// runs the card ignores taps.
#include "engine/animation/Tween.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class MissionInfo;
class MissionWindow;

class MissionView {
public:
    static constexpr float offsetBgX = 750;  // how far a card slides
    static constexpr float SLIDE_TIME = 0.5f;

    MissionView(engine::SceneObject* go, MissionWindow* owner);
    MissionView(const MissionView&) = delete;
    MissionView& operator=(const MissionView&) = delete;
    ~MissionView();

    engine::SceneObject* root = nullptr;
    engine::RectTransform* bg = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtFill = nullptr;  // "37 / 100"
    engine::Text* txtReward = nullptr;
    engine::SceneObject* imgBtnLock = nullptr;
    engine::Button* btnComplete = nullptr;
    MissionInfo* missionInfo = nullptr;
    bool refreshX = false;  // slide in on the next SetData
    engine::Tween tween;

    void SetData(MissionInfo* info);
    void Refresh();
    void ClearData();
    // After a collection: the card of that slot slides out, then the window rebuilds.
    void CheckComplete(int index);
    void OnCompleteClick();
    bool IsSliding() const { return tween.IsActive(); }

private:
    void SetBgX(float x);
    MissionWindow* window_ = nullptr;
    engine::Subscription complete_;  // the complete button, wired while it shows a mission
};
