/*
 * Creates windows on demand, keeps them by name in allList for reuse, and tracks in openList which
 * are open, oldest first. OpenWindow and CloseWindow update openList and post the new held count
 * before the window itself starts to open or close. The back key, group closing and the held count
 * all work from openList, so its order and contents must match what is on screen.
 */
#include "ui/WindowMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/LocalAssetMgr.h"
#include "core/Send.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "ui/UIRootTwoD.h"
#include "ui/UiComponents.h"

WindowMgr::WindowMgr() {
    ++generation_;
    // Has to happen before the first template is built, since window templates name these
    // component kinds.
    RegisterUiComponents();
}

// Only forgets the windows: none is closed or destroyed here, and the pool of masks is left alone.
void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    PostHeldCount();
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& winName) {
    auto prefab = LocalAssetMgr::Instance().Load_UI(winName);
    if (!prefab) {
        engine::Log::Error(fmt::format("无法获得窗口{0}资源！", winName));
        return nullptr;
    }
    UIRootTwoD& root = UIRootTwoD::Ensure();
    // Built straight in its layer, so that its layout rectangles know their real sizes.
    const WindowInfo* settings = prefab->Root().GetComponent<WindowInfo>();
    engine::SceneObject* layer = root.LayerOf(settings ? settings->windowType : WindowType::Normal);
    engine::SceneObject* copy = prefab->Instantiate(layer, [&winName](engine::SceneObject& o) {
        o.SetName(fmt::format("Win_{}", winName));
        o.SetActive(false);
        if (auto* w = o.GetComponent<BaseWindow>()) w->winName_ = winName;
    });
    // The window component must sit on the template's root object; one on a child is not found.
    BaseWindow* window = copy->GetComponent<BaseWindow>();
    if (!window) {
        engine::Log::Error(fmt::format("预制上没有挂对应的脚本:{}", winName));
        return nullptr;
    }
    root.SortWindow(copy, window->windowInfo()->windowType);
    return window;
}

// A failed load is stored as null as well, so later calls return null without trying again until
// Clear. Other loops over the windows check for null for this reason.
BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    if (auto it = allList.find(name); it != allList.end()) return it->second;
    BaseWindow* w = InstantiateWin(name);
    allList[name] = w;
    return w;
}

void WindowMgr::OpenWindow(const std::string& name) {
    BaseWindow* window = GetWindow(name);
    if (!window) {
        engine::Log::Error(fmt::format("open window fail window is null {}", name));
        return;
    }
    if (window->hasOpen) return;
    int group = window->windowInfo()->group;
    // Runs before the new name joins openList, so the window being opened is not closed along with
    // its group.
    if (group != 0) CloseGroupWindow(group);
    openList.push_back(name);
    PostHeldCount();
    // Puts it after its siblings, so it is drawn over the windows already in its layer.
    window->gameObject()->SetAsLastSibling();
    window->DoOpen();
}

void WindowMgr::CloseWindow(const std::string& winName) {
    BaseWindow* window = GetWindow(winName);
    if (!window) {
        engine::Log::Error(fmt::format("open window fail window is null {}", winName));
        return;
    }
    if (!window->hasOpen) return;
    // The name leaves the list first, so IsOpen and the held count already leave this window out
    // when its closing starts.
    openList.erase(std::remove(openList.begin(), openList.end(), winName), openList.end());
    PostHeldCount();
    window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Closing a window can remove its name from openList, which would upset a loop running over
    // the list itself.
    auto copy = openList;
    for (const auto& name : copy) {
        auto it = allList.find(name);
        if (it == allList.end() || !it->second) continue;
        if (it->second->windowInfo()->group == group) it->second->CloseWindow();
    }
}

// Reuses the first idle mask and adds one only when all are in use: with states Use, None, Use the
// second is taken. The pool holds pointers, so masks handed out earlier stay valid when it grows.
// Returns null if the mask template cannot be loaded.
MaskItemView* WindowMgr::GetMaskView(engine::SceneObject* winTR) {
    MaskItemView* free = nullptr;
    for (auto& m : maskItemViewList)
        if (m->State == UIMaskState::None) {
            free = m.get();
            break;
        }
    if (!free) {
        auto prefab = LocalAssetMgr::Instance().Load_UIPrefab("WindowMask");
        if (!prefab) return nullptr;
        maskItemViewList.push_back(std::make_unique<MaskItemView>(prefab->Instantiate(nullptr)));
        free = maskItemViewList.back().get();
    }
    free->SetData(winTR);
    return free;
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

namespace {

// The first shown "btnClose" button of a window (depth first), optionally only one that
// has something listening to it.
engine::Button* FindCloseButton(engine::SceneObject* root, bool withListener) {
    // Children are taken from the end of the stack, so of several siblings the last one is
    // searched first.
    std::vector<engine::SceneObject*> stack{root};
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        if (o->Name() == "btnClose" && o->ActiveInHierarchy())
            if (auto* b = o->GetComponent<engine::Button>(); b && (!withListener || b->onClick.ListenerCount() > 0))
                return b;
        for (auto& c : o->Children()) stack.push_back(c.get());
    }
    return nullptr;
}

}  // namespace

// Returns false when no open window can be closed this way, leaving the back key to the caller.
bool WindowMgr::CloseTopmostClosable() {
    // Topmost: the highest layer first, then the one opened last.
    BaseWindow* best = nullptr;
    engine::Button* bestButton = nullptr;  // the button the key presses in a window without a close
    int bestLayer = -1;
    for (const auto& name : openList) {
        auto it = allList.find(name);
        if (it == allList.end() || !it->second || it->second->IsNotice()) continue;
        BaseWindow* w = it->second;
        int layer = static_cast<int>(w->windowInfo()->windowType);
        // A shown close button counts here even if nothing listens to it; such a window is closed
        // directly at the end.
        bool closable = w->windowInfo()->closeOnEmpty || FindCloseButton(w->gameObject(), false);
        engine::Button* button = closable ? nullptr : w->BackKeyButton();
        if (button && !button->gameObject()->ActiveInHierarchy()) button = nullptr;
        // Using >= lets a later window win a tie. With a modal A, a modal B and then a normal
        // window opened, A is replaced by B (1 >= 1), and the normal one (0) does not replace B.
        if ((closable || button) && layer >= bestLayer) {
            best = w;
            bestButton = button;
            bestLayer = layer;
        }
    }
    if (!best) return false;
    if (bestButton) {
        bestButton->Click();
        return true;
    }
    // As if its close button were tapped, so that the window's own close handling runs.
    if (engine::Button* b = FindCloseButton(best->gameObject(), true)) {
        b->Click();
        return true;
    }
    // Reached by windows that close on a tap beside them but have no close button, or whose button
    // has no listener.
    best->CloseWindow();
    return true;
}

// The scene stops the camera under held windows without reaching up to ask.
void WindowMgr::PostHeldCount() const { Send::Instance().SendMsg<SendType::HeldWindowsChange>({HoldingOpenCount()}); }

// Notice windows do not count: three open windows, one of them a notice, give 2.
std::size_t WindowMgr::HoldingOpenCount() const {
    std::size_t n = 0;
    for (const auto& name : openList) {
        auto it = allList.find(name);
        if (it == allList.end() || !it->second || !it->second->IsNotice()) ++n;
    }
    return n;
}
