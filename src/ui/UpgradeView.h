#pragma once
// One research row of the research window, put on a list item the first time that item
// shows a row. The static texts (name, icon, description) are rewritten only when the
// item is given another research; Refresh rewrites what a purchase or a balance change
// alters: level, level bar, current bonus, price, the covers and the free-level button.
#include "engine/base/Subscription.h"
#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UpgradeInfo;

class UpgradeView : public engine::Component {
public:
    engine::Image* imgOver = nullptr;  // the maximum-level look
    engine::Image* imgIcon = nullptr;
    engine::Text* txtLv = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Image* imgFill = nullptr;
    engine::Text* txtFill = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::SceneObject* trBtnUnactive = nullptr;  // the buy button's disabled cover
    engine::Text* txtCost = nullptr;
    engine::Image* imgLock = nullptr;  // the cover of research of a later world
    // On the cover: which research it hides and where it opens. The next worlds' research
    // bears this world's names, so the world tells the rows apart.
    engine::Text* txtLockName = nullptr;
    engine::Text* txtLockWhere = nullptr;
    engine::Button* btnFree = nullptr;
    engine::Text* txtFreeCount = nullptr;

    UpgradeInfo* upgradeInfo = nullptr;
    bool canUpgrade = false;
    bool isMax = false;
    int curUpgradeID = 0;

    void Awake() override;
    void SetData(engine::SceneObject* item, UpgradeInfo* info);
    void Refresh();
    void OnUpgradeClick();
    void OnFreeClick();

private:
    engine::Subscriptions clicks_;  // its own buttons, for as long as it lives
};
