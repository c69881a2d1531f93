/*
 * Takes a window through opening and closing, calling the subclass hooks at fixed points. `DoOpen`
 * and `DoClose` order the steps, and `PlayAnim` decides whether `OnOpen` or `OnClose` runs at once
 * or when the tweens end. `hasOpen` therefore changes at the start of a close, while the window
 * stays visible until `OnClose` hides it.
 */
#include "ui/BaseWindow.h"

#include "core/GameSounds.h"
#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "ui/MaskItemView.h"
#include "ui/WindowAnims.h"
#include "ui/WindowMgr.h"

// Looked up on first use and then cached; null only while there is no scene object.
WindowInfo* BaseWindow::windowInfo() {
    if (!m_windowInfo && gameObject()) {
        m_windowInfo = gameObject()->GetComponent<WindowInfo>();
        // A template without settings gets the defaults of a new settings component.
        if (!m_windowInfo) m_windowInfo = gameObject()->AddComponent<WindowInfo>();
    }
    return m_windowInfo;
}

void BaseWindow::Awake() {
    AddClose();
    InitCtrl();
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(winName_); }

// A closing animation leaves the window moved away, at zero scale or transparent. Without this
// reset, a window that shrinks on closing but only fades in on opening would come back at zero
// size.
void BaseWindow::ResetWindow() {
    engine::SceneObject* o = gameObject();
    o->localPosition = windowInfo()->openPos;
    o->localScale = engine::Vec3::One();
    if (canvasGroup) canvasGroup->alpha = 1;
}

void BaseWindow::AddClose() {
    if (!windowInfo()->closeOnEmpty || emptyClose) return;
    auto prefab = LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
    if (!prefab) return;
    int layer = gameObject()->layer;
    emptyClose = prefab->Instantiate(gameObject(), [layer](engine::SceneObject& o) {
        o.SetName("EmptyClose");
        o.layer = layer;
    });
    // Behind the content: first among the window's children.
    emptyClose->SetAsFirstSibling();
    if (auto* button = emptyClose->GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        // Kept apart from `subs_`, which `DoClose` resets: the close area is built once, so its
        // click has to outlast each closing.
        emptyCloseClick_ = button->onClick.Subscribe([this] { CloseWindow(); });
    }
}

void BaseWindow::AddMask() {
    if (!windowInfo()->mask) return;
    // Reopening during the closing animation skips the `OnClose` that would have released the old
    // mask, so it is released here.
    ReleaseMask();
    mask = WindowMgr::Instance().GetMaskView(gameObject());
}

void BaseWindow::ReleaseMask() {
    if (!mask) return;
    mask->ClearData();
    mask = nullptr;
}

void BaseWindow::DoOpen() {
    hasOpen = true;
    ResetWindow();
    OnPreOpen();
    InitMsg();
    gameObject()->SetActive(true);
    // Without an animation this calls `OnOpen` directly, before the mask is added and the sound
    // played.
    PlayAnim(true);
    AddMask();
    if (const char* sound = SoundsOf(windowInfo()->windowType).open) GameSounds::Play(sound);
}

bool BaseWindow::IsPopUp() { return windowInfo() && windowInfo()->windowType == WindowType::Modal; }

void BaseWindow::DoClose(bool needPlay) {
    // A repeated close stops here, so the hooks and the sound do not run twice.
    if (!hasOpen) return;
    hasOpen = false;
    ClearMsg();
    subs_.Reset();
    OnPreClose();
    if (const char* sound = SoundsOf(windowInfo()->windowType).close) GameSounds::Play(sound);
    if (needPlay) {
        PlayAnim(false);
    } else {
        // An opening animation still under way would otherwise end later and call `OnOpen` on a
        // closed window.
        StopAnim();
        OnClose();
    }
}

void BaseWindow::OnClose() {
    ReleaseMask();
    gameObject()->SetActive(false);
}

void BaseWindow::StopAnim() {
    for (auto& t : running_) t.Kill(false);
    running_.clear();
    tweener = {};
}

void BaseWindow::PlayAnim(bool opening) {
    StopAnim();
    WindowInfo* info = windowInfo();
    const WindowAnim& anim = AnimOf(opening ? info->openAnimType : info->closeAnimType);
    auto finish = [this, opening] {
        // Cleared before the hook runs: a hook that starts another animation would otherwise have
        // its new tweens wiped.
        running_.clear();
        tweener = {};
        if (opening)
            OnOpen();
        else
            OnClose();
    };
    if (!anim.move && !anim.scale && !anim.fade) {
        finish();
        if (anim.missing) engine::Log::Error("未实现");
        return;
    }
    engine::SceneObject* o = gameObject();
    float t = info->animTime;
    if (anim.move) {
        o->localPosition = opening ? info->defaultPos : info->openPos;
        running_.push_back(engine::tween::MoveLocal(o, opening ? info->openPos : info->defaultPos, t));
    }
    if (anim.scale) {
        // Closing shrinks from whatever size the window has.
        if (opening) o->localScale = engine::Vec3::Zero();
        running_.push_back(engine::tween::Scale(o, opening ? engine::Vec3::One() : engine::Vec3::Zero(), t));
    }
    if (anim.fade) {
        if (opening) canvasGroup->alpha = 0;
        running_.push_back(engine::tween::Fade(canvasGroup, opening ? 1 : 0, t));
    }
    for (auto& tw : running_) tw.SetUnscaled(true);
    // At least one tween exists here, as a kind without any returned above. All share the same
    // duration, so the end of the last one stands for the end of all.
    tweener = running_.back();
    tweener.OnComplete(finish);
}
