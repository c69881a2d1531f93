#pragma once
// A flattened copy of the active trees of a scene, kept by a per-frame pass (the update
// list, the layout steps) and brought up to date after a change by walking only the
// subtrees that changed: every other subtree's stretch of the list is copied from the
// previous build. The result is the list a full walk would make (active objects depth
// first, parents before children, siblings in order), with each object's own items where
// `own` puts them.
//
// What makes a subtree count as changed is recorded by SceneObject (objects added, moved,
// reordered, switched on or off or destroyed, components added or destroyed, and
// whatever a pass marks with SceneObject::MarkChanged).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// Node is SceneObject (a parameter only so that SceneObject.h can hold one of these).
template <class Item, class Node = SceneObject>
class FlatWalk {
public:
    // `slot` names the pass (SceneObject::WalkSlot); one list per slot at a time.
    using Roots = std::vector<std::unique_ptr<Node>>;
    explicit FlatWalk(int slot) : slot_(slot) {}

    const std::vector<Item>& Items() const { return items_; }
    std::vector<Item>& Items() { return items_; }
    // `scene` tells the trees of one scene from another's.
    bool UpToDate(const void* scene) const { return scene_ == scene && builtAt_ == Node::WalkStamp(); }
    // Forgets the previous build: the next one walks everything.
    void Reset() {
        items_.clear();
        scene_ = nullptr;
        id_ = Node::NewWalkId();
    }

    // own(object, context, items) appends the object's own items and returns the context
    // for its children; copy(first, count, oldBegin, newBegin, context, items) appends a
    // stretch of the previous build (starting at oldBegin there, at newBegin now) whose
    // subtree's parent gave `context`.
    template <class Own, class Copy>
    void Rebuild(const void* scene, const Roots& roots, int context, Own&& own, Copy&& copy) {
        const bool known = scene_ == scene && built_;
        old_.swap(items_);
        items_.clear();
        for (const auto& root : roots) Place(*root, known ? 0 : -1, 0, context, own, copy);
        scene_ = scene;
        builtAt_ = Node::WalkStamp();
        built_ = true;
    }

private:
    // Places `o`, a child of a stretch that began at parentOld in the previous build (-1:
    // it was not there) and begins at parentNew now.
    template <class Own, class Copy>
    void Place(Node& o, std::ptrdiff_t parentOld, std::size_t parentNew, int context, Own& own, Copy& copy) {
        auto& span = o.Span(slot_);
        const bool wasThere = parentOld >= 0 && span.walk == id_;
        const std::ptrdiff_t oldBegin = wasThere ? parentOld + static_cast<std::ptrdiff_t>(span.offset) : -1;
        const std::size_t begin = items_.size();
        if (wasThere && o.SubtreeStamp() <= builtAt_) {
            copy(old_.data() + oldBegin, span.count, static_cast<std::size_t>(oldBegin), begin, context, items_);
        } else if (o.ActiveSelf()) {
            const int inner = own(o, context, items_);
            for (const auto& child : o.Children()) Place(*child, oldBegin, begin, inner, own, copy);
        }
        span = {id_, static_cast<std::uint32_t>(begin - parentNew), static_cast<std::uint32_t>(items_.size() - begin)};
    }

    int slot_;
    std::uint64_t id_ = Node::NewWalkId();
    const void* scene_ = nullptr;
    bool built_ = false;
    std::uint64_t builtAt_ = 0;
    std::vector<Item> items_, old_;
};

}  // namespace engine
