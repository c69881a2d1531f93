#pragma once
// The research window: two tabs, Common research bought with cash and Epic research
// bought with diamonds, each a scrolling list of research rows. The tab last chosen is
// kept for the next opening. While open, a cash change refreshes the Common rows in view,
// a diamond change the Epic rows, and a research change both.
#include <memory>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UpgradePanelProxy.h"

class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
public:
    engine::Button* btnClose = nullptr;
    std::unique_ptr<UpgradePanelProxy> common;
    std::unique_ptr<UpgradePanelProxy> epic;
    UpgradeType upgradeType = UpgradeType::Common;

    void ChangeUpgradeType(UpgradeType type);

    void OnGoldChange(const GoldChangeArgs&);
    void OnDiamondChange(const PayloadOf<SendType::DiamondChange>&);
    void OnResearchRefresh(const NoArgs&);

    void Update() override;

protected:
    void InitCtrl() override;
    void OnPreOpen() override;
    void OnClose() override;
    void InitMsg() override;

private:
    void ShowTabs();
};
