/*
 * Shows or hides one progress point and sets its check mark.
 */
#include "ui/NewWorldPoint.h"

#include "core/Util.h"
#include "scene/Controls.h"

NewWorldPoint::NewWorldPoint(engine::SceneObject* itemGO) : itemGO_(itemGO) {
    static const panel::Controls<NewWorldPoint> controls = {
        {"yes", &NewWorldPoint::imgYes},
    };
    panel::FindControls(*this, itemGO_, controls, {});
}

void NewWorldPoint::Show(bool achieve) {
    // Set before the point appears, so it never shows an earlier use's mark.
    Util::SetExpandActive(imgYes, achieve);
    Util::SetExpandActive(itemGO_, true);
}

void NewWorldPoint::Clear() { Util::SetExpandActive(itemGO_, false); }
