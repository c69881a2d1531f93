#include "app/FirstScene.h"

#include "core/LocalAssetMgr.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "scene/SceneComponents.h"
#include "ui/SafeAdapt.h"
#include "ui/UIRootTwoD.h"
#include "ui/UiComponents.h"

void BuildFirstScene() {
    RegisterUiComponents();
    RegisterSceneComponents();
    SafeAdapt::PlatformHooks& hooks = SafeAdapt::Platform();
    hooks.screenWidth = [] { return static_cast<float>(engine::Screen::Width()); };
    hooks.screenHeight = [] { return static_cast<float>(engine::Screen::Height()); };
    // Moving the local position moves the anchored position by the same amount.
    hooks.anchoredPositionY = [](engine::SceneObject& e) -> float* {
        return engine::RectTransform::Of(&e) ? &e.localPosition.y : nullptr;
    };
    UIRootTwoD::Ensure();
    // A window of another shape shows the world's scenery beside the view, not black bars.
    engine::SceneRenderer::SetBackdrop(engine::Sprites::Load("UI", "backdrop"));
    if (!engine::Camera::Main())
        if (auto camera = LocalAssetMgr::Instance().Load_Prefab("MainCamera")) camera->Instantiate(nullptr);
}
