#include "ui/UiComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ui/AchievementWindow.h"
#include "ui/AdOverlayWindow.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/CEOWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GoldItemWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/MissionWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/SafeAdapt.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UIRootTwoD.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowInfo.h"

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register("WindowInfo", WindowInfo::FromTemplate);
    ComponentRegistry::Register("UIRootTwoD", UIRootTwoD::FromTemplate);
    ComponentRegistry::Register("SafeAdapt", [](engine::TemplateReader& r) {
        return std::make_unique<SafeAdapt>(r.Float("AdaptMoveY", -88.f));
    });
    ComponentRegistry::Register("LoadingWindow", [](engine::TemplateReader& r) {
        auto w = std::make_unique<LoadingWindow>();
        w->tips = r.Strings("tips");
        return w;
    });
    ComponentRegistry::RegisterPlain<MainWindow>("MainWindow");
    ComponentRegistry::RegisterPlain<AdOverlayWindow>("AdOverlayWindow");
    ComponentRegistry::RegisterPlain<TopDataWindow>("TopDataWindow");
    ComponentRegistry::RegisterPlain<MsgTipWindow>("MsgTipWindow");
    ComponentRegistry::RegisterPlain<OfflineWindow>("OfflineWindow");
    ComponentRegistry::RegisterPlain<FlyRewardWindow>("FlyRewardWindow");
    ComponentRegistry::RegisterPlain<TipGiftWindow>("TipGiftWindow");
    ComponentRegistry::RegisterPlain<GoldItemWindow>("GoldItemWindow");
    ComponentRegistry::RegisterPlain<TipGuideWindow>("TipGuideWindow");
    ComponentRegistry::RegisterPlain<TipNewsWindow>("TipNewsWindow");
    ComponentRegistry::RegisterPlain<ResetFloorWindow>("ResetFloorWindow");
    ComponentRegistry::RegisterPlain<MissionWindow>("MissionWindow");
    ComponentRegistry::RegisterPlain<AchievementWindow>("AchievementWindow");
    ComponentRegistry::RegisterPlain<ShopWindow>("ShopWindow");
    ComponentRegistry::RegisterPlain<SpinWindow>("SpinWindow");
    ComponentRegistry::RegisterPlain<NewFloorWindow>("NewFloorWindow");
    ComponentRegistry::RegisterPlain<NewWorldWindow>("NewWorldWindow");
    ComponentRegistry::RegisterPlain<RateWindow>("RateWindow");
    ComponentRegistry::RegisterPlain<UpgradeWindow>("UpgradeWindow");
    ComponentRegistry::RegisterPlain<CEOWindow>("CEOWindow");
    ComponentRegistry::RegisterPlain<CEOUpgradeWindow>("CEOUpgradeWindow");
    ComponentRegistry::RegisterPlain<SettingsWindow>("SettingsWindow");
    // The rating prompt is asked for by the rating manager in the same way.
    if (!ComponentRegistry::Find("RateWindow")) ComponentRegistry::RegisterPlain<BaseWindow>("RateWindow");
}
