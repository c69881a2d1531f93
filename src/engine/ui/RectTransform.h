#pragma once
// The layout rectangle of an interface element. Its anchors are fractions of the
// parent's rectangle; its pivot is the point (as fractions of its own size) that the
// object's local position places. The anchored position is the pivot's offset from the
// anchor reference point, and it is what stays put when the parent is resized: the
// layout pass (Layout::Run) moves the local position when the parent's rectangle
// changes. Setting the local position directly moves the element as well.
#include "engine/scene/SceneObject.h"

namespace engine {

class RectTransform : public Copyable<RectTransform> {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, sizeDelta{100, 100};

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
        return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // An anchored position that waits for the parent's real size (template entries: the
    // copy's rectangles are placed once the copy stands under its parent).
    void SetPendingAnchoredPosition(Vec2 position);
    // Places the pending rectangles of a tree, parents first.
    static void ResolvePending(SceneObject& root);

private:
    Vec2 ParentSize() const;
    Vec2 AnchorReferenceIn(const RectTransform* parent, Vec2 parentSize) const;
    bool pending_ = false;
    Vec2 pendingPosition_{};
    const SceneObject* syncedParent_ = nullptr;
    Vec2 syncedReference_{};
    bool synced_ = false;
};

}  // namespace engine
