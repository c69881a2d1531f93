#pragma once
// The layout rectangle of an interface element. Its anchors are fractions of the
// parent's rectangle; its pivot is the point (as fractions of its own size) that the
// object's local position places. The anchored position is the pivot's offset from the
// anchor reference point, and it is what stays put when the parent is resized: the
// layout pass (Layout::Run) moves the local position when the parent's rectangle
// changes. Setting the local position directly moves the element as well.
//
// The rectangle's own values (anchors, pivot, size delta) change only through their
// setters, which count every real change (Changes): the layout pass and the sizes kept
// between calls rely on that count to tell that nothing moved.
#include <cstdint>
#include <cstring>

#include "engine/scene/SceneObject.h"

namespace engine {

class RectTransform : public Copyable<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vec2 v) { Change(anchorMax_, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vec2 v) { Change(pivot_, v); }
    void SetSizeDelta(Vec2 v) { Change(sizeDelta_, v); }
    // Counts the changes of any rectangle's own values and of pending positions; with an
    // unchanged count (and unchanged trees) every rectangle sits where it sat.
    static std::uint64_t Changes() { return changes_; }

    static RectTransform* Of(const SceneObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

    // The rectangle's size: the parent's size times the anchors' spread, plus sizeDelta.
    Vec2 Size() const;
    // The rectangle in the object's own space, relative to its pivot.
    Rect LocalRect() const;
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // Where an anchored position of (0, 0) puts the pivot, in the parent's space.
    Vec2 AnchorReference() const;
    // Keeps the anchored position when the parent's rectangle changed since the last
    // call; a new parent is taken as it is (local values are kept on re-parenting).
    void Sync();
    // The same, given the parent's rectangle and its size (the layout pass knows them
    // already, so nothing is asked up the tree); no parent rectangle counts as size zero.
    void SyncIn(const RectTransform* parent, Vec2 parentSize);
    // The size under a parent rectangle of the given size.
    Vec2 SizeIn(Vec2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    // An anchored position that waits for the parent's real size (template entries: the
    // copy's rectangles are placed once the copy stands under its parent).
    void SetPendingAnchoredPosition(Vec2 position);
    // Places the pending rectangles of a tree, parents first.
    static void ResolvePending(SceneObject& root);

private:
    // Compared bit for bit, so that even a zero's sign reaches whoever reads it.
    static void Change(Vec2& field, Vec2 value) {
        if (std::memcmp(&field, &value, sizeof value) == 0) return;
        field = value;
        ++changes_;
    }
    Vec2 ParentSize() const;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
    Vec2 AnchorReferenceIn(const RectTransform* parent, Vec2 parentSize) const;
    bool pending_ = false;
    Vec2 pendingPosition_{};
    const SceneObject* syncedParent_ = nullptr;
    Vec2 syncedReference_{};
    bool synced_ = false;
    // The size as last worked out, good while neither a rectangle nor the trees changed.
    mutable Vec2 size_{};
    mutable std::uint64_t sizeChanges_ = 0, sizeWalk_ = 0;
    mutable bool sized_ = false;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
