#include "ui/WindowCatalogue.h"

const std::vector<std::string>& WindowCatalogue() {
    static const std::vector<std::string> names = {
        // the states' own windows and the overlays
        "LoadingWindow", "MainWindow", "TopDataWindow", "MsgTipWindow", "AdOverlayWindow",
        // rewards
        "OfflineWindow", "FlyRewardWindow", "TipGiftWindow", "GoldItemWindow", "TipGuideWindow", "TipNewsWindow",
        "ResetFloorWindow",
        // research and CEOs
        "UpgradeWindow", "CEOWindow", "CEOUpgradeWindow",
        // missions, achievements, shop and spin
        "MissionWindow", "AchievementWindow", "ShopWindow", "SpinWindow",
        // milestones
        "NewFloorWindow", "NewWorldWindow", "RateWindow",
        // settings
        "SettingsWindow",
    };
    return names;
}
