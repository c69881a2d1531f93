/*
 * Counts a label's number towards a target, interpolating each frame between the value shown when
 * the target was set and the target itself. A count is running while curAnimTime is below
 * animTime.
 */
#include "scene/AnimText.h"

#include <cstdlib>

#include "core/ToolMgr.h"
#include "engine/time/Time.h"

void AnimText::Awake() { label_ = gameObject()->GetComponent<engine::Text>(); }

void AnimText::SetTarget(int v) {
    // Widening curValue before the subtraction keeps two far-apart ints from overflowing.
    if (std::abs(static_cast<long long>(curValue) - v) > skipNumLimit && !skipAnim) {
        curAnimTime = 0;
        targetValue = v;
        lastValue = curValue;
        return;
    }
    curAnimTime = animTime;
    targetValue = curValue = lastValue = v;
    Show();
    skipAnim = false;
}

void AnimText::Update() {
    if (curAnimTime >= animTime) return;
    curAnimTime += engine::Time::DeltaTime();
    if (curAnimTime >= animTime)
        curValue = targetValue;
    else
        curValue = ToolMgr::Lerp(lastValue, targetValue, curAnimTime / animTime);
    Show();
}

void AnimText::Show() {
    if (!label_) label_ = gameObject() ? gameObject()->GetComponent<engine::Text>() : nullptr;
    if (label_) label_->SetText(headStr + std::to_string(curValue));
}
