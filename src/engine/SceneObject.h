#pragma once
// Scene objects: a named tree with an active flag, a local transform and components.
// Objects are owned by their parent (roots by the Scene). Components receive the
// engine's notifications: creation (Awake), first frame (Start), every frame (Update),
// focus changes and quit.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SceneObject;

class Component {
public:
    virtual ~Component() = default;
    SceneObject* gameObject() const { return owner_; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* owner_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
};

class SceneObject {
public:
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Active in itself, and active in the hierarchy when every ancestor is active too.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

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
    std::size_t SiblingIndex() const;
    // Finds a descendant by a slash-separated path of child names ("Root/BG/btnClose").
    SceneObject* Find(std::string_view path) const;

    Vec3 localPosition{}, localEulerAngles{}, localScale = Vec3::One();
    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localEulerAngles, localScale); }
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix().Translation(); }
    void SetWorldPosition(Vec3 world);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Creates a deep copy of this object's tree (components are not copied; templates
    // add theirs when instantiated).
    std::unique_ptr<SceneObject> CloneTree() const;

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    std::unique_ptr<SceneObject> Detach();

    std::string name_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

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
    void Clear();  // removes everything (tests)

private:
    friend class SceneObject;
    void Adopt(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> Release(SceneObject* root);
    void FlushDestroyed();
    template <class F>
    void ForEachComponent(F&& f);

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<SceneObject*> pendingDestroy_;
};

}  // namespace engine
