/*
 * Initialises two singletons, the scene views first, then the window router.
 */
#include "app/Presentation.h"

#include "scene/SceneViews.h"
#include "ui/WindowRouter.h"

void WirePresentation() {
    SceneViews::Instance().Init();
    WindowRouter::Instance().Init();
}
