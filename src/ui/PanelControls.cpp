#include "ui/PanelControls.h"

#include <fmt/format.h>

#include "core/Util.h"
#include "engine/base/Log.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace panel {

engine::SceneObject* Child(engine::SceneObject* root, std::string_view path, std::string_view panelName) {
    if (!root) return nullptr;
    engine::SceneObject* o = root->Find(path);
    if (!o && !panelName.empty())
        engine::Log::Warning(fmt::format("{}: {} has no child {}", panelName, root->Name(), path));
    return o;
}

void ReportMissingControl(engine::SceneObject* at, std::string_view kind, std::string_view panelName) {
    engine::Log::Warning(fmt::format("{}: {} is no {}", panelName, at->Name(), kind));
}

void ShowUsable(engine::Button* button, bool usable) {
    if (!button) return;
    Util::SetExpandActive(button->gameObject()->Find("Off"), !usable);
}

void SetColumnRows(engine::RectTransform* column, const engine::GridLayoutGroup* grid, int rows) {
    if (!column || !grid) return;
    column->SetHeight((grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows));
}

}  // namespace panel
