#include "ui/BaseWindow.h"

#include "core/GameSounds.h"
#include "core/LocalAssetMgr.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "ui/MaskItemView.h"
#include "ui/WindowMgr.h"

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
        emptyCloseClick_ = button->onClick.Subscribe([this] { CloseWindow(); });
    }
}

void BaseWindow::AddMask() {
    if (!windowInfo()->mask) return;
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
    PlayOpenAnim();
    AddMask();
    if (IsPopUp()) GameSounds::Play(GameSounds::WINDOW_OPEN);
}

bool BaseWindow::IsPopUp() { return windowInfo() && windowInfo()->windowType == WindowType::Modal; }

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) return;
    hasOpen = false;
    ClearMsg();
    subs_.Reset();
    OnPreClose();
    if (IsPopUp()) GameSounds::Play(GameSounds::WINDOW_CLOSE);
    if (needPlay) {
        PlayCloseAnim();
    } else {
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

void BaseWindow::PlayOpenAnim() {
    StopAnim();
    WindowInfo* info = windowInfo();
    engine::SceneObject* o = gameObject();
    float t = info->animTime;
    auto finish = [this] {
        running_.clear();
        tweener = {};
        OnOpen();
    };
    switch (info->openAnimType) {
        case OpenAnimType::None: OnOpen(); return;
        case OpenAnimType::Position:
            o->localPosition = info->defaultPos;
            running_.push_back(engine::tween::MoveLocal(o, info->openPos, t));
            break;
        case OpenAnimType::Scale:
            o->localScale = engine::Vec3::Zero();
            running_.push_back(engine::tween::Scale(o, engine::Vec3::One(), t));
            break;
        case OpenAnimType::Alpha:
            canvasGroup->alpha = 0;
            running_.push_back(engine::tween::Fade(canvasGroup, 1, t));
            break;
        case OpenAnimType::ScaleAndAlpha:
            canvasGroup->alpha = 0;
            o->localScale = engine::Vec3::Zero();
            running_.push_back(engine::tween::Scale(o, engine::Vec3::One(), t));
            running_.push_back(engine::tween::Fade(canvasGroup, 1, t));
            break;
        case OpenAnimType::Custom:
            OnOpen();
            engine::Log::Error("未实现");
            return;
    }
    for (auto& tw : running_) tw.SetUnscaled(true);
    tweener = running_.back();
    tweener.OnComplete(finish);
}

void BaseWindow::PlayCloseAnim() {
    StopAnim();
    WindowInfo* info = windowInfo();
    engine::SceneObject* o = gameObject();
    float t = info->animTime;
    auto finish = [this] {
        running_.clear();
        tweener = {};
        OnClose();
    };
    switch (info->closeAnimType) {
        case OpenAnimType::None: OnClose(); return;
        case OpenAnimType::Position:
            o->localPosition = info->openPos;
            running_.push_back(engine::tween::MoveLocal(o, info->defaultPos, t));
            break;
        case OpenAnimType::Scale: running_.push_back(engine::tween::Scale(o, engine::Vec3::Zero(), t)); break;
        case OpenAnimType::Alpha: running_.push_back(engine::tween::Fade(canvasGroup, 0, t)); break;
        case OpenAnimType::ScaleAndAlpha:
            running_.push_back(engine::tween::Scale(o, engine::Vec3::Zero(), t));
            running_.push_back(engine::tween::Fade(canvasGroup, 0, t));
            break;
        case OpenAnimType::Custom:
            OnClose();
            engine::Log::Error("未实现");
            return;
    }
    for (auto& tw : running_) tw.SetUnscaled(true);
    tweener = running_.back();
    tweener.OnComplete(finish);
}
