/*
 * Small helpers that adjust controls a window has already found; a missing button, column or grid
 * is ignored.
 */
#include "ui/PanelControls.h"

#include "core/Util.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace panel {

void ShowUsable(engine::Button* button, bool usable) {
    if (!button) return;
    Util::SetExpandActive(panel::Child(button->gameObject(), "Off", {}), !usable);
}

void SetColumnRows(engine::RectTransform* column, const engine::GridLayoutGroup* grid, int rows) {
    if (!column || !grid) return;
    // Spacing is counted after the last row too: cells of 100 with spacing 10 and 3 rows give 330.
    column->SetHeight((grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows));
}

}  // namespace panel
