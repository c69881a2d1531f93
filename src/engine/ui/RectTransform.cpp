/*
 * Works out a rectangle's size and place from its parent's rectangle and moves the object's local
 * position to match. Size climbs the parents and keeps its answer until a rectangle value or the
 * trees change. Sync shifts the local position by however far the anchor reference point moved
 * since the last call. Apart from a pending one, the anchored position is not stored but derived
 * as local position minus reference, so reading or setting it syncs first.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

// The synced parent, the synced reference and the kept size stay at their defaults, so the copy's
// first sync records its new place without shifting it; a pending position comes along and is
// applied then.
RectTransform::RectTransform(const RectTransform& other)
    : Copyable<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      pending_(other.pending_),
      pendingPosition_(other.pendingPosition_) {}

Vec2 RectTransform::ParentSize() const {
    const SceneObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    const RectTransform* p = RectTransform::Of(parent);
    return p ? p->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
    // Asked for by every child and by drawing each frame; worked out up the tree only
    // after a rectangle or the trees changed.
    if (sized_ && sizeChanges_ == changes_ && sizeWalk_ == SceneObject::WalkStamp()) return size_;
    size_ = SizeIn(ParentSize());
    sizeChanges_ = changes_;
    sizeWalk_ = SceneObject::WalkStamp();
    sized_ = true;
    return size_;
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const SceneObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    const RectTransform* p = RectTransform::Of(parent);
    if (!p) return {};
    return AnchorReferenceIn(p, p->Size());
}

Vec2 RectTransform::AnchorReferenceIn(const RectTransform* p, Vec2 ps) const {
    if (!p) return {};
    // With a parent 200 wide, pivot 0.5, the left edge is at -100; anchors 0 to 1 and an own pivot
    // of 0.25 give point 0.25, so the reference is -100 + 200 * 0.25 = -50.
    Vec2 parentMin{-p->pivot_.x * ps.x, -p->pivot_.y * ps.y};
    Vec2 point{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
               anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parentMin.x + ps.x * point.x, parentMin.y + ps.y * point.y};
}

void RectTransform::SetPendingAnchoredPosition(Vec2 position) {
    pending_ = true;
    pendingPosition_ = position;
    ++changes_;
}

// Goes through inactive objects too, which Layout::Run leaves out.
void RectTransform::ResolvePending(SceneObject& root) {
    if (RectTransform* rt = Of(&root)) rt->Sync();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ResolvePending(*root.Child(i));
}

void RectTransform::Sync() {
    SceneObject* o = gameObject();
    if (!o) return;
    const RectTransform* p = RectTransform::Of(o->Parent());
    SyncIn(p, p ? p->Size() : Vec2{});
}

void RectTransform::SyncIn(const RectTransform* parent, Vec2 parentSize) {
    SceneObject* o = gameObject();
    if (!o) return;
    Vec2 ref = AnchorReferenceIn(parent, parentSize);
    if (pending_) {
        pending_ = false;
        o->localPosition.x = ref.x + pendingPosition_.x;
        o->localPosition.y = ref.y + pendingPosition_.y;
        // The position just set already includes the current reference, so the shift below must
        // not be added to it.
        synced_ = false;
    }
    // Only a move under the same parent counts: a reference going from 50 to 80 adds 30 to the
    // local position.
    if (synced_ && syncedParent_ == o->Parent() && !(ref == syncedReference_)) {
        o->localPosition.x += ref.x - syncedReference_.x;
        o->localPosition.y += ref.y - syncedReference_.y;
    }
    synced_ = true;
    syncedParent_ = o->Parent();
    syncedReference_ = ref;
}

Vec2 RectTransform::AnchoredPosition() const {
    const_cast<RectTransform*>(this)->Sync();
    const SceneObject* o = gameObject();
    if (!o) return {};
    return {o->localPosition.x - syncedReference_.x, o->localPosition.y - syncedReference_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Uses up a pending position first; left waiting, it would overwrite this one at the next
    // sync.
    Sync();
    SceneObject* o = gameObject();
    if (!o) return;
    o->localPosition.x = syncedReference_.x + position.x;
    o->localPosition.y = syncedReference_.y + position.y;
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 ps = ParentSize();
    // Solves SizeIn for the delta: for width 300 in a parent 400 wide with an anchor spread of
    // 0.5, it is 300 - 200 = 100.
    SetSizeDelta({size.x - ps.x * (anchorMax_.x - anchorMin_.x), size.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::SetWidth(float width) { SetSize({width, Size().y}); }
void RectTransform::SetHeight(float height) { SetSize({Size().x, height}); }

}  // namespace engine
