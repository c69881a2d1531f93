#include "ui/FirstGuideProxy.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/Util.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/controls/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "scene/FloorView.h"
#include "ui/Controls.h"
#include "ui/MainWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

namespace {

// The floor at a place (1 …) of the factory, in design order.
FloorInfo* FloorAt(const FactoryInfo& factory, std::size_t place) {
    const auto& floors = factory.Floors();
    return place >= 1 && place <= floors.size() ? floors[place - 1].get() : nullptr;
}

// The guide belongs to the opening: the first factory of the game.
const FactoryInfo* FirstFactory() {
    const auto& all = FactoryMgr::Instance().Factories();
    return all.empty() ? nullptr : all.front().get();
}

// Where the hand's fingertip goes on an object, in view pixels from the lower left: off
// its centre towards the lower right, so that the hand leaves the price or label readable.
bool ViewPointOf(engine::SceneObject* o, engine::Vec2& out) {
    engine::Mat4 world = o->WorldMatrix();
    engine::Vec3 centre = world.Translation();
    if (const auto* rt = engine::RectTransform::Of(o)) {
        engine::Rect r = rt->LocalRect();
        engine::Vec2 c = r.Center();
        centre = world.TransformPoint({c.x + 0.3f * r.width, c.y - 0.15f * r.height, 0});
    }
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::Canvas* canvas = o->GetComponentInParent<engine::Canvas>();
    engine::Vec3 p;
    if (canvas && canvas->IsScreenSpace()) {
        p = engine::ScreenProjection::Interface(w, h).Project(centre);
    } else {
        engine::Camera* cam = engine::Camera::Main();
        if (!cam) return false;
        p = engine::ScreenProjection::ForCamera(*cam, w, h).Project(centre);
        if (p.z <= 0) return false;
    }
    out = {p.x, p.y};
    return p.x >= 0 && p.y >= 0 && p.x <= w && p.y <= h;
}

// Another window than the main screen's own two covers what the hand points at.
bool OtherWindowOpen() {
    for (const std::string& name : WindowMgr::Instance().OpenList())
        if (name != "MainWindow" && name != "TopDataWindow") return true;
    return false;
}

}  // namespace

FirstGuideProxy::FirstGuideProxy(engine::SceneObject* hand) : Hand(hand) {
    if (!Hand) return;
    static const panel::Controls<FirstGuideProxy> controls = {
        {"Bubble/Text", &FirstGuideProxy::txtHint},
    };
    panel::FindControls(*this, Hand, controls, {});
    Hand->SetActive(false);
}

FirstGuideProxy::~FirstGuideProxy() = default;

const char* FirstGuideProxy::HintOf(Step step) {
    switch (step) {
        case BuildFirst: return "Build your first floor";
        case Collect: return "Collect your coin";
        case LevelUp: return "Level up the floor";
        case BuildSecond: return "Build the next floor";
        case Done: break;
    }
    return "";
}

void FirstGuideProxy::OnOpen() {
    int stored = LocalSave::GetInt(SaveKeys::FirstGuideStep, BuildFirst);
    step_ = stored >= BuildFirst && stored <= Done ? static_cast<Step>(stored) : Done;
    collected_ = false;
    subs_ += Send::Instance().Subscribe<SendType::FactoryCoinCollect>(this, &FirstGuideProxy::OnFactoryCoinCollect);
    if (Hand) Hand->SetActive(false);
}

void FirstGuideProxy::OnClose() {
    subs_.Reset();
    if (Hand) Hand->SetActive(false);
}

void FirstGuideProxy::OnFactoryCoinCollect(const NoArgs&) {
    if (step_ == Collect) collected_ = true;
}

void FirstGuideProxy::SetStep(Step step) {
    step_ = step;
    LocalSave::SetInt(SaveKeys::FirstGuideStep, static_cast<int>(step));
}

bool FirstGuideProxy::StepDone(const FactoryInfo& factory) const {
    const FloorInfo* first = FloorAt(factory, 1);
    const FloorInfo* second = FloorAt(factory, 2);
    if (!first || !second) return true;  // no opening to show
    const bool secondStarted = second->State != FloorState::Lock;
    switch (step_) {
        case BuildFirst: return first->State != FloorState::Lock;
        // A save that has levelled or built on has found the collect button already.
        case Collect: return collected_ || first->Level() >= 2 || secondStarted;
        case LevelUp: return first->Level() >= 2 || secondStarted;
        case BuildSecond: return secondStarted;
        case Done: break;
    }
    return true;
}

engine::SceneObject* FirstGuideProxy::TargetOf(const FactoryInfo& factory) const {
    FactoryView* view = FactoryViewMgr::Instance().CurrentFactoryView();
    FloorInfo* first = FloorAt(factory, 1);
    if (!view || !first) return nullptr;
    switch (step_) {
        case BuildFirst: return view->FactoryUI.btnUnlock ? view->FactoryUI.btnUnlock->gameObject() : nullptr;
        case Collect: {
            // Once the pile pays for the next level; before that there is nothing to do.
            if (factory.Coin() < first->GetUpgradeCost()) return nullptr;
            MainWindow* main = MainWindow::Instance();
            engine::SceneObject* root = main ? main->gameObject() : nullptr;
            return panel::Child(root, "Root/Bottom/btnCollect", {});
        }
        case LevelUp: {
            if (!first->CanUpgrade()) return nullptr;
            FloorView* floor = view->GetFloorViewWithID(first->RefFloorID());
            return floor && floor->floorUI.btnUpgrade ? floor->floorUI.btnUpgrade->gameObject() : nullptr;
        }
        case BuildSecond: {
            FloorInfo* second = FloorAt(factory, 2);
            if (!second || !second->CanUnlock()) return nullptr;
            return view->FactoryUI.btnUnlock ? view->FactoryUI.btnUnlock->gameObject() : nullptr;
        }
        case Done: break;
    }
    return nullptr;
}

bool FirstGuideProxy::PointAt(engine::SceneObject* target) {
    if (!Hand || !target || !target->ActiveInHierarchy()) return false;
    engine::Vec2 at;
    if (!ViewPointOf(target, at)) return false;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    engine::Vec3 world = engine::ScreenProjection::Interface(w, h).Unproject(at, 0);
    engine::Vec3 now = Hand->WorldPosition();
    Hand->SetWorldPosition({world.x, world.y, now.z});
    return true;
}

void FirstGuideProxy::Update() {
    if (!Hand || step_ == Done) return;
    const FactoryInfo* factory = FirstFactory();
    if (!factory) return;
    while (step_ != Done && StepDone(*factory)) SetStep(static_cast<Step>(step_ + 1));
    bool show = false;
    FactoryMgr& factories = FactoryMgr::Instance();
    if (step_ != Done && factories.CurFactoryID() == factory->FactoryID && !factories.InPortal && !OtherWindowOpen()) {
        Util::SetText(txtHint, HintOf(step_));
        show = PointAt(TargetOf(*factory));
    }
    if (Hand->ActiveSelf() != show) Hand->SetActive(show);
}
