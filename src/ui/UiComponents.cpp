/*
 * Registers component factories by name, so templates can build the two fixed kinds, the screen
 * adaptation and the whole window catalogue.
 */
#include "ui/UiComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "ui/SafeAdapt.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowCatalogue.h"
#include "ui/WindowInfo.h"

void RegisterUiComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register("WindowInfo", WindowInfo::FromTemplate);
    ComponentRegistry::Register("UIRootTwoD", UIRootTwoD::FromTemplate);
    ComponentRegistry::Register("SafeAdapt", [](engine::TemplateReader& r) {
        // The shift comes from the template; one that leaves AdaptMoveY out gets -88.
        return std::make_unique<SafeAdapt>(r.Float("AdaptMoveY", -88.f));
    });
    for (const WindowKind& kind : WindowKinds()) ComponentRegistry::Register(kind.name, kind.make);
}
