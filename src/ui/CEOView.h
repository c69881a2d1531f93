#pragma once
// One CEO card of the CEO window: portrait, level, name, skill lines and the level-up
// button with its diamond price; a CEO not hired yet lies under the lock cover. Tapping
// the portrait of a hired CEO opens its own window.
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CEOInfo;

class CEOView {
public:
    explicit CEOView(engine::SceneObject* item);
    CEOView(const CEOView&) = delete;
    CEOView& operator=(const CEOView&) = delete;

    engine::SceneObject* go = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Image* imgLock = nullptr;
    engine::Button* btnIcon = nullptr;  // the portrait, as a way to the CEO's window
    CEOInfo* ceoInfo = nullptr;

    void SetData(CEOInfo* info);
    void Refresh();
    // The level-up button in the look of a price the diamonds do or do not reach.
    void ShowPrice();
    void Hide();
    void OnUpgradeClick();
    void OnIconClick();

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};
