/*
 * Leads a new player through four steps with a hand and a hint bubble placed at the next button to
 * press. Update first moves past finished steps, saving each move, then asks TargetOf for the
 * button and PointAt to place the hand. PointAt tries Place below and above the button and
 * compares the sides with Covered. Without a target the hand hides but the step stays. Positions
 * are compared in screen coordinates with y growing upwards.
 */
#include "ui/FirstGuideProxy.h"

#include <algorithm>
#include <optional>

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
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/Controls.h"
#include "scene/FactoryView.h"
#include "scene/FactoryViewMgr.h"
#include "scene/FloorView.h"
#include "scene/ScreenRect.h"
#include "ui/MainWindow.h"
#include "ui/TopDataWindow.h"
#include "ui/WindowMgr.h"

namespace {

// The floor at a place (1 …) of the factory, in design order.
FloorInfo* FloorAt(const FactoryInfo& factory, std::size_t place) {
    // Place 0, or a place past the last floor, gives null, so a caller may ask for floor 2 of a
    // factory that has only one.
    const auto& floors = factory.Floors();
    return place >= 1 && place <= floors.size() ? floors[place - 1].get() : nullptr;
}

// The guide belongs to the opening: the first factory of the game.
const FactoryInfo* FirstFactory() {
    const auto& all = FactoryMgr::Instance().Factories();
    return all.empty() ? nullptr : all.front().get();
}

// Rectangles that merely share an edge do not overlap, since their intersection has no width or no
// height.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect i = engine::Rect::Intersect(a, b);
    return i.width > 0 && i.height > 0;
}

// Walks up the parents, starting with the object itself, so an object counts as within itself. A
// null object is within nothing.
bool Within(const engine::SceneObject* o, const engine::SceneObject* holder) {
    for (; o; o = o->Parent())
        if (o == holder) return true;
    return false;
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
        {"Art", &FirstGuideProxy::Art},
        {"Bubble", &FirstGuideProxy::Bubble},
    };
    panel::FindControls(*this, Hand, controls, {});
    // The bubble's designed height is read before Place first moves it; Place uses it as it is
    // above a target and negated below one.
    if (const auto* bubble = engine::RectTransform::Of(Bubble)) bubbleHeight_ = bubble->AnchoredPosition().y;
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

// With nothing stored the guide starts at the first step, and a number outside the known steps
// ends it. Whether the player has collected is not saved, so after reopening in the Collect step a
// new collection, a level 2 floor or a started second floor is needed to move on.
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
    // A collection made during an earlier step does not count towards this one.
    if (step_ == Collect) collected_ = true;
}

// Saved at once, so that a finished step does not come back at the next opening.
void FirstGuideProxy::SetStep(Step step) {
    step_ = step;
    LocalSave::SetInt(SaveKeys::FirstGuideStep, static_cast<int>(step));
}

bool FirstGuideProxy::StepDone(const FactoryInfo& factory) const {
    const FloorInfo* first = FloorAt(factory, 1);
    const FloorInfo* second = FloorAt(factory, 2);
    // With fewer than two floors each step counts as done, so Update runs through to Done and
    // saves that.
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

// Null means that there is nothing to press yet, for instance while the coin does not cover the
// price. The step is kept and the question is asked again at the next Update.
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
            // Views are found by floor ID, not by the floor's place in the factory.
            FloorView* floor = view->GetFloorViewWithID(first->RefFloorID());
            return floor && floor->floorUI.btnUpgrade ? floor->floorUI.btnUpgrade->gameObject() : nullptr;
        }
        // Both building steps point at the same unlock button; this one waits until the second
        // floor can be unlocked.
        case BuildSecond: {
            FloorInfo* second = FloorAt(factory, 2);
            if (!second || !second->CanUnlock()) return nullptr;
            return view->FactoryUI.btnUnlock ? view->FactoryUI.btnUnlock->gameObject() : nullptr;
        }
        case Done: break;
    }
    return nullptr;
}

// Gathers the screen rectangles of the labels the hand and bubble should not hide. Labels that are
// missing, inactive or without a screen rectangle are left out.
std::vector<engine::Rect> FirstGuideProxy::KeepClearOf(const engine::SceneObject* target) const {
    std::vector<const engine::SceneObject*> labels;
    if (FactoryView* view = FactoryViewMgr::Instance().CurrentFactoryView()) {
        // A floor's label holds the level button the hand may point at: the hand touches
        // that label by design.
        for (auto& [id, floor] : view->floorViewDic)
            if (floor->floorUI.ItemGO && !Within(target, floor->floorUI.ItemGO)) labels.push_back(floor->floorUI.ItemGO);
        if (view->FactoryCollectUI.ItemGO) labels.push_back(panel::Child(view->FactoryCollectUI.ItemGO, "Canvas", {}));
    }
    if (MainWindow* main = MainWindow::Instance(); main && main->gameObject())
        labels.push_back(panel::Child(main->gameObject(), "Root/Bottom/btnCollect/txtGold", {}));
    std::vector<engine::Rect> out;
    for (const engine::SceneObject* o : labels)
        if (o && o->ActiveInHierarchy())
            if (auto r = ScreenRectOf(o)) out.push_back(*r);
    return out;
}

// Puts the hand at the target's lower or upper edge and moves the bubble aside if it meets a
// label. The labels are taken by value because the guide's own visible siblings are added to the
// list.
void FirstGuideProxy::Place(const engine::Rect& target, bool fromBelow, std::vector<engine::Rect> labels) {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::ScreenProjection ui = engine::ScreenProjection::Interface(w, h);
    // The tip lies three quarters along the width: a target from x 100 to 300 is touched at 250.
    const engine::Vec2 tip{target.Center().x + 0.25f * target.width, fromBelow ? target.y : target.YMax()};
    engine::Vec3 world = ui.Unproject(tip, 0);
    engine::Vec3 now = Hand->WorldPosition();
    Hand->SetWorldPosition({world.x, world.y, now.z});
    // From below, the drawing is turned upside down so that it points up, and the bubble hangs
    // under the hand instead of standing over it.
    if (Art) Art->localEulerAngles.z = fromBelow ? 180.f : 0.f;
    auto* bubble = engine::RectTransform::Of(Bubble);
    if (!bubble) return;
    engine::Vec2 at{0, fromBelow ? -bubbleHeight_ : bubbleHeight_};
    bubble->SetAnchoredPosition(at);
    // Slid sideways, as far as it takes, off the labels beside it (and the guide's own,
    // such as the next factory's price) and back onto the screen.
    auto r = ScreenRectOf(Bubble);
    // Measured after the bubble is set to its middle position. One as wide as the screen could not
    // be slid into view, so it stays there.
    if (!r || r->width >= w) return;
    if (engine::SceneObject* guide = Hand->Parent())
        for (const auto& other : guide->Children())
            if (other.get() != Hand && other->ActiveInHierarchy())
                if (auto o = ScreenRectOf(other.get())) labels.push_back(*o);
    float shift = 0;
    // The first label that overlaps decides the slide. Whatever the bubble still covers afterwards
    // is counted by Covered.
    for (const engine::Rect& o : labels) {
        if (!Overlap(*r, o)) continue;
        // left is a negative move and right a positive one. With a bubble from 100 to 300, a label
        // from 250 to 400 and a gap g, left is -50 - g and right is 300 + g, so left wins if it
        // stays on the screen.
        const float left = o.x - r->XMax() - BUBBLE_GAP, right = o.XMax() - r->x + BUBBLE_GAP;
        // The shorter way that stays on the screen.
        const bool leftFits = r->x + left >= 0, rightFits = r->XMax() + right <= w;
        // If neither way fits, right is taken and the limits below pull the bubble back.
        shift = leftFits && (!rightFits || -left < right) ? left : right;
        break;
    }
    // A bubble that would start at -20 is pushed 20 to the right. As it is narrower than the
    // screen, correcting one edge cannot push it over the other.
    if (r->x + shift < 0) shift = -r->x;
    if (r->XMax() + shift > w) shift = w - r->XMax();
    if (shift == 0) return;
    // Turns the slide from pixels into the hand's own units: the world distance between two points
    // that far apart, divided by the hand's horizontal scale. If 60 pixels are 0.6 world units and
    // the scale is 0.01, the bubble moves by 60. The lower limit prevents a division by zero.
    const engine::Vec3 a = ui.Unproject({0, 0}, 0), b = ui.Unproject({shift, 0}, 0);
    at.x = (b.x - a.x) / std::max(Hand->WorldMatrix().TransformVector({1, 0, 0}).x, 1e-6f);
    bubble->SetAnchoredPosition(at);
}

// Counts pairs, so a label under both the drawing and the bubble counts twice.
int FirstGuideProxy::Covered(const std::vector<engine::Rect>& labels) const {
    int hits = 0;
    for (const engine::SceneObject* part : {Art, Bubble})
        if (auto r = part ? ScreenRectOf(part) : std::nullopt)
            for (const engine::Rect& label : labels) hits += Overlap(*r, label) ? 1 : 0;
    return hits;
}

// Returns whether the hand should be shown. It refuses a target that is inactive, cannot be
// measured or has its centre off the screen; Place runs only after these checks.
bool FirstGuideProxy::PointAt(engine::SceneObject* target) {
    if (!Hand || !target || !target->ActiveInHierarchy()) return false;
    auto rect = ScreenRectOf(target);
    const auto* handRt = engine::RectTransform::Of(Hand);
    auto handRect = ScreenRectOf(Hand);
    if (!rect || !handRt || !handRect || handRt->Size().y <= 0) return false;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::Vec2 c = rect->Center();
    if (c.x < 0 || c.y < 0 || c.x > w || c.y > h) return false;
    // Below the object where the hand and its hint fit there, else above it; whichever
    // side leaves the labels around readable, and below when both or neither do.
    const float reach = HINT_REACH * handRect->height / handRt->Size().y;
    const std::vector<engine::Rect> labels = KeepClearOf(target);
    // -1 means that no side has been tried. The side above is never skipped for lack of room, so a
    // side is always found.
    int best = -1;
    bool bestBelow = false;
    for (bool below : {true, false}) {
        // With the target's lower edge at 80 and a reach of 100, the hint would leave the screen,
        // so below is skipped.
        if (below && rect->y - reach < 0) continue;
        Place(*rect, below, labels);
        const int hits = Covered(labels);
        // Only a strictly lower count replaces the first result, which is what makes below win a
        // tie.
        if (best < 0 || hits < best) {
            best = hits;
            bestBelow = below;
        }
        if (hits == 0) break;
    }
    // When no side was free of overlaps, the last one placed is above, so the hand has to be put
    // back if below was the better. A side without overlaps ended the loop and is still in place.
    if (best != 0 && bestBelow) Place(*rect, true, labels);
    return true;
}

// One call can pass several steps: a save whose second floor is already started goes from the
// first step straight to Done.
void FirstGuideProxy::Update() {
    if (!Hand || step_ == Done) return;
    const FactoryInfo* factory = FirstFactory();
    if (!factory) return;
    while (step_ != Done && StepDone(*factory)) SetStep(static_cast<Step>(step_ + 1));
    bool show = false;
    FactoryMgr& factories = FactoryMgr::Instance();
    // The hand appears only while the first factory is the current one, the portal is not open and
    // no other window lies over the main screen.
    if (step_ != Done && factories.CurFactoryID() == factory->FactoryID && !factories.InPortal && !OtherWindowOpen()) {
        Util::SetText(txtHint, HintOf(step_));
        show = PointAt(TargetOf(*factory));
    }
    // The active state is touched only when it changes.
    if (Hand->ActiveSelf() != show) Hand->SetActive(show);
}
