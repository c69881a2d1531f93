#include "ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/LoadingWindow.h"
#include "ui/AdOverlayWindow.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/CEOWindow.h"
#include "ui/MainWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/SafeAdapt.h"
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
    ComponentRegistry::RegisterPlain<UpgradeWindow>("UpgradeWindow");
    ComponentRegistry::RegisterPlain<CEOWindow>("CEOWindow");
    ComponentRegistry::RegisterPlain<CEOUpgradeWindow>("CEOUpgradeWindow");
    // The welcome-back offer opens already, but its content comes with the reward windows:
    // for now it is an empty frame (its template) that a tap anywhere closes. Its own class,
    // once registered, takes the name over.
    if (!ComponentRegistry::Find("OfflineWindow")) ComponentRegistry::RegisterPlain<BaseWindow>("OfflineWindow");
    // The rating prompt is asked for by the rating manager in the same way.
    if (!ComponentRegistry::Find("RateWindow")) ComponentRegistry::RegisterPlain<BaseWindow>("RateWindow");
}
