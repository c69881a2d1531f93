/*
 * Shows or hides one progress point, setting its check mark first so that it appears in the right
 * state.
 */
#include "ui/NewWorldPoint.h"

#include "core/Util.h"

NewWorldPoint::NewWorldPoint(engine::SceneObject* itemGO) : itemGO_(itemGO) {
    if (itemGO_) imgYes = itemGO_->Find("yes");
}

void NewWorldPoint::Show(bool achieve) {
    Util::SetExpandActive(imgYes, achieve);
    Util::SetExpandActive(itemGO_, true);
}

void NewWorldPoint::Clear() { Util::SetExpandActive(itemGO_, false); }
