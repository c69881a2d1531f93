#pragma once
// A label that counts to a new whole number instead of jumping, over half a second.
// Small steps (three or less) jump, and so does the first value after the label was
// hidden, so a screen that opens shows its figure at once. The counted text is the prefix
// followed by the number; it is written into the label on the same object.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class AnimText : public engine::Component {
public:
    std::string headStr;
    float animTime = 0.5f;
    float curAnimTime = 0;
    int targetValue = 0, curValue = 0, lastValue = 0;
    bool skipAnim = true;
    int skipNumLimit = 3;

    void SetHeadStr(const std::string& head) { headStr = head; }
    void SetAnimTime(float seconds) { animTime = seconds; }
    void SetTarget(int v);

    void Awake() override;
    void Update() override;
    void OnDisable() override { skipAnim = true; }

private:
    void Show();
    engine::Text* label_ = nullptr;
};
