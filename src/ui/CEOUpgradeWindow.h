#pragma once
// One CEO in detail: name, portrait, description, its level, the skill lines now and after
// the next level, and the level-up button with its diamond price ("Max" at the top level). Opened with its CEO from the CEO strip
// of the main screen and from the CEO window. It refreshes itself after its own level-up.
#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseWindowWrapper.h"

class CEOInfo;

class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
public:
    engine::Button* btnClose = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtSkillDesc = nullptr;
    engine::Button* btnHire = nullptr;
    engine::Text* txtCost = nullptr;
    engine::Text* txtLevel = nullptr;  // "Level 3 → 4", "Level 5 (top)"
    CEOInfo* ceoInfo = nullptr;

    // Fills the window with the CEO and opens it.
    static void OpenWindow(CEOInfo* info);
    void SetData(CEOInfo* info);
    void Refresh();
    // The upgrade button in the look of a price the diamonds do or do not reach.
    void RefreshPrice();
    void OnDiamondChange(const PayloadOf<SendType::DiamondChange>&) { RefreshPrice(); }
    void OnHireClick();

protected:
    void InitCtrl() override;
    void InitMsg() override;

private:
};
