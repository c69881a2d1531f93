/*
 * Builds the single list that pairs each window class's name with the factory that makes it. Plain
 * and With produce the entries, WindowKinds holds them, and WindowCatalogue derives its names from
 * that list, so the two cannot drift apart. A new window class needs its include and one entry
 * here, or templates naming it will find no such component kind.
 */
#include "ui/WindowCatalogue.h"

#include <memory>

#include "core/TypeName.h"
#include "ui/AchievementWindow.h"
#include "ui/AdOverlayWindow.h"
#include "ui/BackupWindow.h"
#include "ui/CEOUpgradeWindow.h"
#include "ui/CEOWindow.h"
#include "ui/ExportWindow.h"
#include "ui/FlyRewardWindow.h"
#include "ui/GoldItemWindow.h"
#include "ui/ImportWindow.h"
#include "ui/LoadingWindow.h"
#include "ui/MainWindow.h"
#include "ui/MissionWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/RateWindow.h"
#include "ui/ResetFloorWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/SpinWindow.h"
#include "ui/TipGiftWindow.h"
#include "ui/TipGuideWindow.h"
#include "ui/TipNewsWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/UpgradeWindow.h"

namespace {

// A window class that takes no settings from its template.
template <class T>
WindowKind Plain() {
    // The name is taken from the type itself, so renaming a class also renames its component kind,
    // and its template has to follow.
    return {TypeName<T>(), [](engine::TemplateReader&) { return std::make_unique<T>(); }};
}

// For a class whose factory reads settings from the template; the caller supplies that factory.
template <class T>
WindowKind With(engine::ComponentFactory make) {
    return {TypeName<T>(), std::move(make)};
}

// The tips are read here, while the template entry is at hand, and stored in the window before it
// is handed over as a plain component.
std::unique_ptr<engine::Component> MakeLoadingWindow(engine::TemplateReader& r) {
    auto w = std::make_unique<LoadingWindow>();
    w->tips = r.Strings("tips");
    return w;
}

}  // namespace

const std::vector<WindowKind>& WindowKinds() {
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference.
    static const std::vector<WindowKind> kinds = {
        // the states' own windows and the overlays
        With<LoadingWindow>(MakeLoadingWindow), Plain<MainWindow>(), Plain<TopDataWindow>(), Plain<MsgTipWindow>(),
        Plain<AdOverlayWindow>(),
        // rewards
        Plain<OfflineWindow>(), Plain<FlyRewardWindow>(), Plain<TipGiftWindow>(), Plain<GoldItemWindow>(),
        Plain<TipGuideWindow>(), Plain<TipNewsWindow>(), Plain<ResetFloorWindow>(),
        // research and CEOs
        Plain<UpgradeWindow>(), Plain<CEOWindow>(), Plain<CEOUpgradeWindow>(),
        // missions, achievements, shop and spin
        Plain<MissionWindow>(), Plain<AchievementWindow>(), Plain<ShopWindow>(), Plain<SpinWindow>(),
        // milestones
        Plain<NewFloorWindow>(), Plain<NewWorldWindow>(), Plain<RateWindow>(),
        // settings
        Plain<SettingsWindow>(),
        // progress carried out and back in
        Plain<ExportWindow>(), Plain<ImportWindow>(), Plain<BackupWindow>(),
    };
    return kinds;
}

const std::vector<std::string>& WindowCatalogue() {
    // The lambda runs once, on the first call, and copies the names in list order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const WindowKind& kind : WindowKinds()) n.push_back(kind.name);
        return n;
    }();
    return names;
}
