/*
 * Keeps the tree of scene objects and delivers the engine's notifications to their components. An
 * object is owned by its parent's children_ or by the scene's roots_, and parent_ is a plain back
 * pointer, so a move must hand over ownership and update both. Scene::Destroy only queues an
 * object; FlushDestroyed frees it at the end of a notification round, because the round works on
 * collected raw pointers.
 */
#include "engine/SceneObject.h"

#include <algorithm>

namespace engine {

// Skips components that Scene::Destroy has already notified, so OnDestroy runs once. The flag is
// set before the call so that a Destroy made from inside it returns at once. Children still exist
// here, since members are destroyed after this body.
SceneObject::~SceneObject() {
    for (auto& c : components_)
        if (!c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

SceneObject* SceneObject::AddChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// Hands ownership to the caller; dropping the result frees the object and its subtree. An object
// without a parent is looked up among the roots, and the result is null if it is not there.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        std::unique_ptr<SceneObject> self = std::move(*it);
        sib.erase(it);
        parent_ = nullptr;
        return self;
    }
    return Scene::Current().Release(this);
}

// Keeps the local position, rotation and scale, so the world position follows the new parent. The
// object becomes the last of its new siblings, or the last root when parent is null.
void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) return;
    if (parent) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        Scene::Current().Adopt(std::move(self));
    }
}

std::size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    std::size_t cur = SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(sib[cur]);
    sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(cur));
    // Clamped after the removal, so it counts the remaining siblings: moving the first of 3 to
    // index 5 gives min(5, 2) = 2, the last place.
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

// Among children of the same name the first one wins, active or not. Empty parts are skipped, so
// "/a//b" finds the same object as "a/b", and an empty path returns this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

Mat4 SceneObject::WorldMatrix() const {
    Mat4 m = LocalMatrix();
    for (const SceneObject* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

void SceneObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // Parents in this game are never rotated or scaled unevenly when a world position is
    // set, so undoing their translation and scale is enough.
    Mat4 pm = parent_->WorldMatrix();
    Vec3 origin = pm.Translation();
    // The first three matrix columns are the parent's axes and their lengths its scale. With a
    // parent at x = 10 scaled by 2, world x = 16 gives d.x = 6 and local x = 3. An axis scaled to
    // 0 yields 0 instead of dividing by zero.
    Vec3 sx{pm.m[0], pm.m[1], pm.m[2]}, sy{pm.m[4], pm.m[5], pm.m[6]}, sz{pm.m[8], pm.m[9], pm.m[10]};
    Vec3 d = world - origin;
    auto inv = [](float v) { return v == 0 ? 0.f : 1.f / v; };
    localPosition = {d.x * inv(sx.Length()), d.y * inv(sy.Length()), d.z * inv(sz.Length())};
}

// The owner is set and the component stored before Awake, so Awake can already use its object. The
// raw pointer stays valid if Awake attaches more components and the vector grows.
void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    raw->Awake();
}

// Copies names, active flags and local transforms but no components. The copy has no parent and is
// in no scene until the caller places it.
std::unique_ptr<SceneObject> SceneObject::CloneTree() const {
    auto copy = std::make_unique<SceneObject>(name_);
    copy->active_ = active_;
    copy->localPosition = localPosition;
    copy->localEulerAngles = localEulerAngles;
    copy->localScale = localScale;
    for (auto& c : children_) {
        auto child = c->CloneTree();
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

SceneObject* Scene::CreateRoot(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(std::move(name)));
    return roots_.back().get();
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    roots_.push_back(std::move(root));
    return roots_.back().get();
}

void Scene::Adopt(std::unique_ptr<SceneObject> root) { roots_.push_back(std::move(root)); }

std::unique_ptr<SceneObject> Scene::Release(SceneObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](auto& p) { return p.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name) return r.get();
    return nullptr;
}

// The first part must name a root. Unlike in SceneObject::Find it is not skipped when empty, so a
// leading slash looks for a root with an empty name.
SceneObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    SceneObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void Scene::Destroy(SceneObject* object) {
    if (object && std::find(pendingDestroy_.begin(), pendingDestroy_.end(), object) == pendingDestroy_.end())
        pendingDestroy_.push_back(object);
}

// Notifies at once but frees nothing: the component stays in its owner's list, is skipped by later
// rounds and is released with the owner.
void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    component->OnDestroy();
}

void Scene::FlushDestroyed() {
    // The list is taken over first, so an object queued by an OnDestroy during this loop waits for
    // the next flush and does not disturb the iteration.
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (SceneObject* o : pending) {
        // An object already freed with a destroyed ancestor is no longer reachable.
        bool reachable = false;
        std::vector<const SceneObject*> stack;
        for (auto& r : roots_) stack.push_back(r.get());
        while (!stack.empty() && !reachable) {
            const SceneObject* s = stack.back();
            stack.pop_back();
            // Only addresses are compared, so o is not dereferenced before it has been found in
            // the tree.
            if (s == o) reachable = true;
            for (auto& c : s->Children()) stack.push_back(c.get());
        }
        if (reachable) o->Detach().reset();
    }
}

template <class F>
void Scene::ForEachComponent(F&& f) {
    // Collect first: a notification may create or destroy objects.
    std::vector<Component*> all;
    // Roots and children are pushed in reverse so that they pop in order: a parent's components
    // come before its children's, and earlier siblings before later ones. An inactive object cuts
    // off its whole subtree.
    std::vector<SceneObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveSelf()) continue;
        for (auto& c : o->components_) all.push_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (Component* c : all) {
        // Tested right before each call, so what an earlier component destroyed in this round is
        // skipped.
        if (!c->destroyed_ && std::find(pendingDestroy_.begin(), pendingDestroy_.end(), c->owner_) == pendingDestroy_.end())
            f(*c);
    }
    FlushDestroyed();
}

// Two full rounds, so the components collected in the first have started before the first Update.
// One created during a Start may be collected by the second round, where started_ holds back its
// Update until the next frame has started it.
void Scene::Tick() {
    ForEachComponent([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
    });
    ForEachComponent([](Component& c) {
        if (c.started_) c.Update();
    });
}

void Scene::Focus(bool focus) {
    ForEachComponent([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void Scene::Quit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::Clear() {
    // Dropped before the roots are freed, as the queued pointers would otherwise outlive their
    // objects.
    pendingDestroy_.clear();
    roots_.clear();
}

}  // namespace engine

