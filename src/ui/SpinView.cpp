/*
 * Turns one wheel slot to its angle and writes its prize into it. SetData shows a slot and can be
 * called again with the same arguments to reread the amount; Hide empties it. The spinInfo pointer
 * doubles as the mark of a slot in use, which the wheel's window tests.
 */
#include "ui/SpinView.h"

#include <cmath>
#include <string>

#include "core/ToolMgr.h"
#include "core/Util.h"
#include "features/SpinInfo.h"
#include "refdata/RefSpin.h"
#include "scene/Controls.h"

namespace {
constexpr const char* VIEW = "SpinView";
}

SpinView::SpinView(engine::SceneObject* go) : root(go) {
    using T = SpinView;
    static const panel::Controls<T> controls = {
        {"Image", &T::imgIcon, "image"},
        {"Text", &T::txtCount, "text"},
    };
    panel::FindControls(*this, go, controls, VIEW);
}

void SpinView::SetData(SpinInfo* info, float _angle) {
    spinInfo = info;
    // Kept as given, not wrapped, because the window works out its target and the slot under the
    // pointer from it.
    angle = _angle;
    // The same turn written between -180 and 180 degrees: labels turned by exactly -270
    // degrees come out squashed.
    float turn = std::fmod(angle, 360.f);
    // -270 becomes 90, 350 becomes -10, and -180 becomes 180.
    if (turn > 180.f) turn -= 360.f;
    if (turn <= -180.f) turn += 360.f;
    if (root) root->localEulerAngles = {0, 0, turn};
    // Without a prize the slot is only turned; its picture, text and visibility stay as they were.
    if (!spinInfo) return;
    double value = spinInfo->GetRewardValue();
    if (spinInfo->refSpin->RewardType == RewardType::Diamond) {
        Util::SetSprite(imgIcon, DIAMOND_ICON, "UI", false);
        Util::SetText(txtCount, std::to_string(static_cast<long long>(value)));
    } else {
        Util::SetSprite(imgIcon, COIN_ICON, "UI", false);
        Util::SetText(txtCount, ToolMgr::Instance().ACNum(value, false, 3));
    }
    Util::SetExpandActive(root, true);
}

void SpinView::Hide() {
    spinInfo = nullptr;
    Util::SetExpandActive(root, false);
}
