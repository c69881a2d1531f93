#pragma once
// One slot of the prize wheel: turned to its angle on the wheel, showing the prize's icon
// and amount (cash worth seconds of the income at the moment the wheel opens, or a number
// of diamonds).
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SpinInfo;

class SpinView {
public:
    static constexpr const char* DIAMOND_ICON = "diamond_11";
    static constexpr const char* COIN_ICON = "coin_02";

    explicit SpinView(engine::SceneObject* go);
    SpinView(const SpinView&) = delete;
    SpinView& operator=(const SpinView&) = delete;

    engine::SceneObject* root = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtCount = nullptr;
    SpinInfo* spinInfo = nullptr;
    float angle = 0;  // degrees around the wheel's axis

    void SetData(SpinInfo* info, float _angle);
    void Hide();
};
