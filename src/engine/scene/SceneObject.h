#pragma once
// Scene objects: a named tree with an active flag, a layer, a local transform and
// components. Objects are owned by their parent (roots by the Scene). Components
// receive the engine's notifications: creation (Awake), first frame (Start), every
// frame (Update), becoming active or inactive in the hierarchy (OnEnable, OnDisable),
// focus changes, quit and the immediate-mode interface pass (OnGUI).
//
// Rules the game relies on:
// - Awake runs once, when the component is created, whether or not its object is active
//   (a window finds its controls although its copy is hidden at once).
// - Start, Update and OnGUI reach only components of objects active in the hierarchy.
// - OnEnable/OnDisable fire when an existing object's effective activity changes; a
//   component's own tasks (StartCoroutine) stop when its object stops being active.
// - Children are found by path whether they are active or not.
// - A component without an Update of its own is left out of the frame's update pass after
//   its first one; an override of Update therefore never calls Component::Update.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/FlatWalk.h"
#include "engine/time/Tasks.h"

namespace engine {

class SceneObject;

class Component {
public:
    Component() = default;
    // Copies carry settings only: the owner, the lifecycle and the running tasks stay.
    Component(const Component& other) : recreate_(other.recreate_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();
    SceneObject* gameObject() const { return owner_; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() { noUpdate_ = true; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}

    // The component for a copy of its object (Instantiate). Components built from a
    // template are rebuilt from their template entry; engine controls copy their current
    // settings. A component that can be neither returns nothing and is left out.
    virtual std::unique_ptr<Component> Clone() const;
    // How a copy of this component is rebuilt (set by the template builder).
    void SetRecreate(std::function<std::unique_ptr<Component>()> recreate) { recreate_ = std::move(recreate); }

    // Tasks that belong to this component: they stop when its object is deactivated or
    // destroyed. Starting one on an inactive object is refused (and logged).
    TaskHandle StartCoroutine(TaskStep step, std::string name = {});
    void StopCoroutine(TaskHandle handle);
    void StopAllCoroutines();

    bool Awakened() const { return awakened_; }

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner_ = nullptr;
    bool awakened_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Set by the empty Update: such a component is left out of the frame's update list.
    bool noUpdate_ = false;
    std::vector<TaskHandle> coroutines_;
    std::function<std::unique_ptr<Component>()> recreate_;
};

// Copy-constructible components declare their copy through this helper.
template <class T, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

class SceneObject {
public:
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        ++structureChanges_;
        MarkChanged();  // paths through it lead elsewhere now
    }

    // Active in itself, and active in the hierarchy when every ancestor is active too.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // A small number naming what kind of thing this is for cameras and the interface
    // (the close area and the mask take the window's layer).
    int layer = 0;

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    SceneObject* AddChild(std::string name);
    // Takes ownership of a detached tree (an instantiated template) as the last child.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    // Moves this object under another parent (nullptr: a root of the scene), keeping its
    // local transform values.
    void SetParent(SceneObject* parent);
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    std::size_t SiblingIndex() const;
    // Finds a descendant by a slash-separated path of child names ("Root/BG/btnClose").
    SceneObject* Find(std::string_view path) const;
    // The slash-separated path from the scene's root to this object.
    std::string Path() const;

    Vec3 localPosition{}, localEulerAngles{}, localScale = Vec3::One();
    // Both are kept between calls and made again only when a position, rotation or scale
    // on the way to the root (or the way itself) differs from what they were made from;
    // a kept matrix is the very one a fresh computation gives.
    Mat4 LocalMatrix() const { return KeptLocal(); }
    Mat4 WorldMatrix() const { return KeptWorld(); }
    Vec3 WorldPosition() const { return KeptWorld().Translation(); }
    // Changes whenever the world matrix may have (it counts the matrix's rebuilds), so that
    // work derived from where an object is can be kept while it stays.
    std::uint64_t WorldStamp() const {
        KeptWorld();
        return worldBuilds_;
    }
    void SetWorldPosition(Vec3 world);
    // World rotation as Euler angles; setting it assumes unrotated parents, as in this game.
    Vec3 WorldEulerAngles() const;
    void SetWorldEulerAngles(Vec3 euler);
    Vec3 Forward() const { return WorldMatrix().TransformVector({0, 0, 1}).Normalized(); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), true);
        return raw;
    }
    // Adds a component without running its creation hook yet (template building: the
    // hooks run once the whole copy exists, see AwakeTree).
    Component* AttachDeferred(std::unique_ptr<Component> c) { return Attach(std::move(c), false); }
    // Runs the creation hook of every component of this tree that has not had it, parents
    // before children.
    void AwakeTree();

    template <class T>
    T* GetComponent() const {
        // Lookups by kind are remembered until the components change: the layout and the
        // frame walk ask every object for the same few kinds every frame.
        const std::type_info* kind = &typeid(T);
        for (auto& [k, found] : lookups_)
            if (k == kind) return static_cast<T*>(const_cast<void*>(found));
        T* hit = nullptr;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
                hit = t;
                break;
            }
        lookups_.emplace_back(kind, hit);
        return hit;
    }
    // Forgets the remembered lookups (a component was added or destroyed).
    void ComponentsChanged() const {
        lookups_.clear();
        ++structureChanges_;
        MarkChanged();
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Creates a deep copy of this object's tree (components are not copied; templates
    // add theirs when instantiated).
    std::unique_ptr<SceneObject> CloneTree() const;
    // A deep copy with copies of the components; their creation hooks have not run yet.
    std::unique_ptr<SceneObject> CloneWithComponents() const;

    // Told about every object that is being destroyed, so that systems holding plain
    // pointers to objects (tweens, pointer targets) can let go of them.
    static int AddDestroyObserver(std::function<void(SceneObject*)> observer);
    static void RemoveDestroyObserver(int id);

    // Counts every change of the trees that a cached walk could have seen: objects added,
    // moved, reordered, renamed, switched on or off or destroyed, components added or
    // destroyed. Equal counts mean the same objects in the same order with the same
    // activity, so per-frame passes keep what they found until it moves.
    static std::uint64_t StructureVersion() { return structureChanges_; }

    // Bookkeeping of the passes that keep a flattened copy of the active trees (FlatWalk):
    // where this object's stretch sat in a pass's last list, relative to its parent's, and
    // the stamp of the latest change anywhere in its subtree.
    enum WalkSlot { UPDATE_WALK = 0, LAYOUT_WALK = 1, WALK_SLOTS = 2 };
    struct WalkSpan {
        std::uint64_t walk = 0;  // the list it belongs to (0: none)
        std::uint32_t offset = 0, count = 0;
    };
    WalkSpan& Span(int slot) const { return spans_[slot]; }
    std::uint64_t SubtreeStamp() const { return subtreeStamp_; }
    // Changes with every change a flattened copy could have seen.
    static std::uint64_t WalkStamp() { return walkStamp_; }
    static std::uint64_t NewWalkId() { return ++walkIds_; }
    // Tells the passes that this object's own part of their lists may differ now (a
    // component that turned out to have no work).
    void MarkChanged() const;

private:
    friend class Scene;
    Component* Attach(std::unique_ptr<Component> c, bool awake);
    std::unique_ptr<SceneObject> Detach();
    void ActivityChanged(bool nowActive);
    // The object sits elsewhere now (moved, switched on or off): its old stretches say nothing.
    void MarkMoved() const;
    const Mat4& KeptLocal() const;
    const Mat4& KeptWorld() const;
    const Mat4& KeptWorldInverse() const;

    std::string name_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<std::pair<const std::type_info*, const void*>> lookups_;
    // Counts every change of an active flag, so that a frame pass can tell whether the
    // activity it saw at its start still holds.
    static inline std::uint64_t activitySwitches_ = 0;
    static inline std::uint64_t structureChanges_ = 0;
    mutable WalkSpan spans_[WALK_SLOTS];
    mutable std::uint64_t subtreeStamp_ = 0;
    static inline std::uint64_t walkStamp_ = 0;
    static inline std::uint64_t walkIds_ = 0;
    // Kept matrices: the local one with the values it was made from and the stamp it got
    // then (stamps only grow, so the newest stamp along the way to the root changes
    // whenever any matrix on it was made again); the world one with that newest stamp and
    // the count of parent changes it was made under; the world inverse with the world
    // matrix it was made from.
    // (The values and the stamp checked on every way up sit together, in one cache line.)
    mutable Vec3 keptPosition_{}, keptEuler_{}, keptScale_{};
    mutable std::uint64_t localStamp_ = 0;
    mutable Mat4 keptLocal_, keptWorld_, keptInverse_;
    mutable std::uint64_t worldKey_ = 0, worldTree_ = 0, worldBuilds_ = 0, inverseOf_ = 0;
    static inline std::uint64_t matrixStamps_ = 0;
    static inline std::uint64_t parentChanges_ = 0;
    // Stamps of switching objects off in the hierarchy, so that a frame pass rechecks the
    // activity of only the objects switched off since it began.
    mutable std::uint64_t deactivatedAt_ = 0;
    static inline std::uint64_t deactivations_ = 0;
};

// Copies an object with its components under a parent (a root of the scene when
// nullptr) and runs the copy's creation hooks. The copy keeps the original's name.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent);

// The loaded scene: its root objects and the walk that delivers notifications.
class Scene {
public:
    static Scene& Current();

    SceneObject* CreateRoot(std::string name);
    SceneObject* AddRoot(std::unique_ptr<SceneObject> root);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    SceneObject* FindRoot(std::string_view name) const;
    // Finds an object by path from the roots ("Pool", "Launch/musicBg").
    SceneObject* Find(std::string_view path) const;
    // Like Find, but when the first name is no root it is looked for anywhere in the
    // scene (breadth first), so "Win_ShopWindow/Root/BG/btnClose" works wherever the
    // window sits.
    SceneObject* FindAnywhere(std::string_view path) const;
    // Destroys an object and its subtree at the end of the current notification pass.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    template <class T>
    T* FindComponent() const {
        for (auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>()) return t;
        return nullptr;
    }

    // Host notifications, delivered to the components of active objects in tree order.
    void Tick();  // Start for components not yet started, then Update for all
    void Focus(bool focus);
    void Quit();
    void Gui();
    void Clear();  // removes everything (tests)

private:
    friend class SceneObject;
    void Adopt(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> Release(SceneObject* root);
    void FlushDestroyed();
    template <class F>
    void ForEachComponent(F&& f);
    template <class F>
    void RunPass(std::vector<Component*>& list, F&& f);
    void RefreshTickList();

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<SceneObject*> pendingDestroy_;
    // Components of active objects, in tree order, that still need a Start or have an
    // Update of their own; brought up to date where the trees changed.
    FlatWalk<Component*> tickWalk_{SceneObject::UPDATE_WALK};
    bool maybeUnstarted_ = true;             // the list may hold components not yet started
    std::vector<Component*> pass_;           // the list a pass runs through (reused)
    std::vector<SceneObject*> walkStack_;    // reused by the walks
};

}  // namespace engine
