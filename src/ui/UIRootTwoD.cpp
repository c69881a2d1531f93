/*
 * Holds the single root of the interface with its four window layers, and answers the back and
 * mute inputs. Ensure yields the root, from the prefab or built bare; Awake registers the first
 * one as Instance and finds the layers by path, and SortWindow then places a window under the
 * layer for its type.
 */
#include "ui/UIRootTwoD.h"

#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/controls/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/BrowserPage.h"
#include "features/SettingsMgr.h"
#include "ui/MsgTipWindow.h"
#include "ui/PanelControls.h"
#include "ui/WindowMgr.h"

void UIRootTwoD::Awake() {
    if (!Instance) Instance = this;
    // A second root removes itself and looks up no layers, so the first keeps serving.
    if (Instance != this) {
        engine::Scene::Current().Destroy(gameObject());
        engine::Log::Warning(" UIRoot2D Already Awaked !!! ");
        return;
    }
    normalCanvas = panel::Child(gameObject(), normalPath, {});
    modalCanvas = panel::Child(gameObject(), modalPath, {});
    tipCanvas = panel::Child(gameObject(), tipPath, {});
    systemCanvas = panel::Child(gameObject(), systemPath, {});
}

void UIRootTwoD::OnDestroy() {
    // A rejected second root is destroyed too and must not clear the pointer to the live one.
    if (Instance == this) Instance = nullptr;
}

void UIRootTwoD::Update() {
    // The order matters: a back press first tries to close a window, and only when none closed,
    // and back may leave the game, does the hold apply.
    if (engine::Input::GetBackDown() && !WindowMgr::Instance().CloseTopmostClosable() && engine::Input::BackMayLeave())
        HoldOnMainScreen();
    if (engine::Input::GetMuteDown()) SettingsMgr::Instance().ToggleMusic();
}

// A phone's back on the main screen would drop the game at once, perhaps by a slip of
// the thumb; it leaves only when pressed again soon after this message.
void UIRootTwoD::HoldOnMainScreen() {
    MsgTipWindow::ShowTip(BACK_AGAIN_TEXT);
    engine::BrowserPage::LeaveOnNextBack(BACK_AGAIN_SECONDS);
}

engine::SceneObject* UIRootTwoD::LayerOf(WindowType type) const {
    switch (type) {
        case WindowType::Normal: return normalCanvas;
        case WindowType::Modal: return modalCanvas;
        case WindowType::Tips: return tipCanvas;
        case WindowType::System: return systemCanvas;
    }
    return nullptr;
}

void UIRootTwoD::SortWindow(engine::SceneObject* winTransform, WindowType winType) {
    if (!winTransform) return;
    if (engine::SceneObject* layer = LayerOf(winType)) winTransform->SetParent(layer);
}

std::unique_ptr<engine::Component> UIRootTwoD::FromTemplate(engine::TemplateReader& r) {
    auto c = std::make_unique<UIRootTwoD>();
    c->normalPath = r.String("normalCanvas", c->normalPath);
    c->modalPath = r.String("modalCanvas", c->modalPath);
    c->tipPath = r.String("tipCanvas", c->tipPath);
    c->systemPath = r.String("systemCanvas", c->systemPath);
    return c;
}

namespace {

// The root as the template would make it, for a game whose template is missing.
void BuildBareRoot() {
    engine::SceneObject* root = engine::Scene::Current().CreateRoot("UIRoot");
    root->localPosition = {0, 0, 100};
    // Shrinks the canvas so that UNITS_PER_WORLD_UNIT of its units span one world unit.
    float k = 1 / engine::Canvas::UNITS_PER_WORLD_UNIT;
    root->localScale = {k, k, k};
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    const char* names[] = {"NormalCanvas", "ModalCanvas", "TipCanvas", "SystemCanvas"};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* layer = root->AddChild(names[i]);
        auto* rt = layer->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        auto* c = layer->AddComponent<engine::Canvas>();
        c->overrideSorting = true;
        // The orders come out as 10, 20, 30 and 40, rising from the normal layer to the system
        // layer.
        c->sortingOrder = 10 * (i + 1);
    }
    // Added last, when the four layers exist, because Awake looks them up among the children.
    root->AddComponent<UIRootTwoD>();
}

}  // namespace

UIRootTwoD& UIRootTwoD::Ensure() {
    if (!Instance) {
        if (auto prefab = LocalAssetMgr::Instance().Load_UIPrefab("UIRoot")) prefab->Instantiate(nullptr);
        // Checked again because the prefab may be missing or may carry no UIRootTwoD; the return
        // below needs an Instance.
        if (!Instance) BuildBareRoot();
    }
    return *Instance;
}
