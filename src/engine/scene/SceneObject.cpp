/*
 * Moves, switches, copies, searches and destroys objects in an owned tree, and delivers
 * notifications to the components on them. Structural edits raise global counters and stamp the
 * path up to the root, which lets a flattened per-frame list of components be repaired instead of
 * rebuilt. Tick refreshes that list, runs Start where it is due, then Update. Deleting an object
 * is only queued by Destroy and carried out at the end of a notification pass, so hooks can ask
 * for it while components are being visited. Matrices are computed on demand and reused until a
 * value or a parent on the way to the root differs.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/time/Tasks.h"

namespace engine {
namespace {

// Ids count up from 1 and are not given out again, so the id of a removed observer cannot match a
// later one.
struct DestroyObservers {
    int nextId = 1;
    std::vector<std::pair<int, std::function<void(SceneObject*)>>> list;
};
DestroyObservers& Observers() {
    static auto* observers = new DestroyObservers();  // outlives every scene object
    return *observers;
}

}  // namespace

// Tasks still recorded here are stopped with the component, so none of them runs on after it is
// gone.
Component::~Component() {
    for (TaskHandle h : coroutines_) Tasks().Stop(h);
}

// The copy also receives recreate_, so that it can be cloned in turn. Without it a copy of a copy
// would yield nullptr and be dropped by CloneWithComponents.
std::unique_ptr<Component> Component::Clone() const {
    if (!recreate_) return nullptr;
    std::unique_ptr<Component> c = recreate_();
    if (c) c->recreate_ = recreate_;
    return c;
}

TaskHandle Component::StartCoroutine(TaskStep step, std::string name) {
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        Log::Warning(fmt::format("Coroutine '{}' couldn't be started because the game object '{}' is inactive!", name,
                                 owner_ ? owner_->Name() : std::string("?")));
        return {};
    }
    // Handles of finished tasks are dropped on each start, which keeps the list from growing for a
    // component that starts many short tasks.
    coroutines_.erase(std::remove_if(coroutines_.begin(), coroutines_.end(),
                                     [](TaskHandle h) { return !Tasks().IsRunning(h); }),
                      coroutines_.end());
    // The handle is kept before the first step runs, so that a first step which
    // deactivates the object also stops its own task.
    TaskHandle handle = Tasks().Start(std::move(step), std::move(name));
    if (Tasks().IsRunning(handle)) coroutines_.push_back(handle);
    return handle;
}

void Component::StopCoroutine(TaskHandle handle) {
    Tasks().Stop(handle);
    coroutines_.erase(std::remove(coroutines_.begin(), coroutines_.end(), handle), coroutines_.end());
}

void Component::StopAllCoroutines() {
    // The list is taken out before any task is stopped, so code that reaches this component again
    // meanwhile does not change the vector being looped over.
    auto running = std::move(coroutines_);
    coroutines_.clear();
    for (TaskHandle h : running) Tasks().Stop(h);
}

int SceneObject::AddDestroyObserver(std::function<void(SceneObject*)> observer) {
    DestroyObservers& o = Observers();
    o.list.emplace_back(o.nextId, std::move(observer));
    return o.nextId++;
}

void SceneObject::RemoveDestroyObserver(int id) {
    auto& list = Observers().list;
    list.erase(std::remove_if(list.begin(), list.end(), [id](auto& e) { return e.first == id; }), list.end());
}

// Gives this object and its ancestors one new stamp; siblings keep theirs. FlatWalk copies a
// subtree whose stamp is not newer than its last build. With a list built at stamp 7, a change
// stamps the path up to the root with 8: that path is walked again, while sibling subtrees at 7 or
// less are copied.
void SceneObject::MarkChanged() const {
    ++walkStamp_;
    for (const SceneObject* o = this; o; o = o->parent_) o->subtreeStamp_ = walkStamp_;
}

// Clearing this object's own spans is enough for its whole subtree: FlatWalk finds a child's old
// stretch through its parent's, so once the parent counts as not there, the offsets its
// descendants still hold are ignored.
void SceneObject::MarkMoved() const {
    for (WalkSpan& span : spans_) span = {};
    MarkChanged();
}

SceneObject::~SceneObject() {
    // The destructor runs in a fixed order: observers first, while the object is still whole, then
    // this object's OnDestroy hooks, then the children. Components already destroyed through
    // Scene::Destroy have had their hook and are passed over.
    ++structureChanges_;
    ++walkStamp_;
    for (auto& [id, observer] : Observers().list) observer(this);
    for (auto& c : components_)
        if (!c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    // Children go first, while this object still exists for their hooks.
    children_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    // Setting the flag to its present value must stay free of effects, or hooks would fire and
    // lists be rebuilt for nothing.
    if (active_ == active) return;
    ++activitySwitches_;
    ++structureChanges_;
    MarkMoved();
    // Hooks follow the effective state, not the flag. Under an inactive parent, before and after
    // are both false, so only the flag changes and no OnEnable or OnDisable runs.
    bool before = ActiveInHierarchy();
    active_ = active;
    bool after = ActiveInHierarchy();
    if (before != after) ActivityChanged(after);
}

// Carries a change of effective activity down the tree. A child whose own flag is off was inactive
// before and stays so, hence its subtree is skipped. The loops go by index because a hook may
// append components or children, which would invalidate iterators.
void SceneObject::ActivityChanged(bool nowActive) {
    // RunPass compares this stamp with the count at its start to find objects switched off during
    // the pass.
    if (!nowActive) deactivatedAt_ = ++deactivations_;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // A component that has not had its Awake gets neither OnEnable nor OnDisable; this matters
        // for copies placed in the tree before AwakeTree runs.
        if (c->destroyed_ || !c->awakened_) continue;
        if (nowActive) {
            c->OnEnable();
        } else {
            c->StopAllCoroutines();
            c->OnDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->ActivityChanged(nowActive);
}

SceneObject* SceneObject::AddChild(std::string name) {
    ++structureChanges_;
    auto child = std::make_unique<SceneObject>(std::move(name));
    child->parent_ = this;
    children_.push_back(std::move(child));
    MarkChanged();
    return children_.back().get();
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    ++structureChanges_;
    ++parentChanges_;
    // A detached tree has no parent, so its own flag is its effective activity. Joining an
    // inactive parent can therefore only switch it off, never on.
    bool before = child->active_;
    child->parent_ = this;
    children_.push_back(std::move(child));
    SceneObject* raw = children_.back().get();
    raw->MarkMoved();
    if (before && !raw->ActiveInHierarchy()) raw->ActivityChanged(false);
    return raw;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    ++structureChanges_;
    ++parentChanges_;
    // Must come before parent_ is cleared: the stamp has to reach the old ancestors, whose lists
    // lose this stretch.
    MarkMoved();
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        std::unique_ptr<SceneObject> self = std::move(*it);
        sib.erase(it);
        parent_ = nullptr;
        return self;
    }
    // Without a parent the object is either a root, which Release hands over, or not in the scene
    // at all, which gives nullptr.
    return Scene::Current().Release(this);
}

void SceneObject::SetParent(SceneObject* parent) {
    ++activitySwitches_;  // the new parent may be inactive
    ++structureChanges_;
    // A root given nullptr also stops here, since its parent_ is already nullptr.
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Has to be read while the old ancestors are still linked; the comparison below decides
    // whether hooks run.
    bool before = ActiveInHierarchy();
    std::unique_ptr<SceneObject> self = Detach();
    if (!self) return;
    ++parentChanges_;
    if (parent) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        Scene::Current().Adopt(std::move(self));
    }
    // Detach stamped the old ancestors; this stamps the new ones, so that both places are walked
    // again.
    MarkMoved();
    bool after = ActiveInHierarchy();
    if (before != after) ActivityChanged(after);
}

std::size_t SceneObject::SiblingIndex() const {
    // Roots have no sibling list here and report 0, whatever their place in the scene.
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    ++structureChanges_;
    // Marking the parent is enough: its children are placed again in the new order, while their
    // unchanged stretches are copied from where they sat before.
    parent_->MarkChanged();
    auto& sib = parent_->children_;
    std::size_t cur = SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(sib[cur]);
    sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(cur));
    // The index counts positions after the removal. Moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D. SetAsLastSibling passes 4 there, which is cut to 3, the end of the
    // shortened list.
    index = std::min(index, sib.size());
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size());
}

// Follows one name per step and takes the first child that matches, without trying a later sibling
// of the same name if the rest of the path fails. An empty path gives this object itself, which
// FindAnywhere relies on.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "BG//btnClose" and "BG/btnClose/" lead to the same object as
        // "BG/btnClose".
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

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->parent_) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

namespace {
// Bitwise, so that a sign of zero flipped is seen as the change it is for the matrix.
bool Same(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
}  // namespace

// The transform fields are public and written directly, so no setter can announce a change; the
// values are compared on each call instead. Stamp 0 means never built, and the first stamp given
// out is 1.
const Mat4& SceneObject::KeptLocal() const {
    if (localStamp_ == 0 || !Same(keptPosition_, localPosition) || !Same(keptEuler_, localEulerAngles) ||
        !Same(keptScale_, localScale)) {
        keptPosition_ = localPosition;
        keptEuler_ = localEulerAngles;
        keptScale_ = localScale;
        keptLocal_ = Mat4::TRS(localPosition, localEulerAngles, localScale);
        localStamp_ = ++matrixStamps_;
    }
    return keptLocal_;
}

const Mat4& SceneObject::KeptWorld() const {
    // The key is the newest local stamp from here to the root. KeptLocal runs on each object
    // first, so a value changed anywhere on the way raises the key above the kept one.
    std::uint64_t key = 0;
    for (const SceneObject* o = this; o; o = o->parent_) {
        o->KeptLocal();
        key = std::max(key, o->localStamp_);
    }
    // The key alone would miss some moves: an object stamped 9 that goes from a parent stamped 4
    // to one stamped 5 has key 9 both times. The count of parent changes tells the two apart, at
    // the cost of a rebuild after any move in the scene.
    if (key == worldKey_ && worldTree_ == parentChanges_) return keptWorld_;
    // Multiplied from the object up to the root, in the order it has always been made in.
    Mat4 m = keptLocal_;
    for (const SceneObject* p = parent_; p; p = p->parent_) m = p->keptLocal_ * m;
    keptWorld_ = m;
    worldKey_ = key;
    worldTree_ = parentChanges_;
    // WorldStamp and KeptWorldInverse both read this count. It is at least 1 after the first
    // build, so the initial 0 in inverseOf_ never matches.
    ++worldBuilds_;
    return keptWorld_;
}

const Mat4& SceneObject::KeptWorldInverse() const {
    const Mat4& world = KeptWorld();
    if (inverseOf_ != worldBuilds_) {
        keptInverse_ = world.InverseAffine();
        inverseOf_ = worldBuilds_;
    }
    return keptInverse_;
}

void SceneObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // With an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0) becomes the
    // local position (2, 0, 0).
    localPosition = parent_->KeptWorldInverse().TransformPoint(world);
}

// Adds the angles axis by axis up to the root rather than composing rotations. SetWorldEulerAngles
// subtracts the same sum, so the two undo each other.
Vec3 SceneObject::WorldEulerAngles() const {
    Vec3 e = localEulerAngles;
    for (const SceneObject* p = parent_; p; p = p->parent_) e = e + p->localEulerAngles;
    return e;
}

void SceneObject::SetWorldEulerAngles(Vec3 euler) {
    Vec3 parents{};
    for (const SceneObject* p = parent_; p; p = p->parent_) parents = parents + p->localEulerAngles;
    localEulerAngles = euler - parents;
}

Component* SceneObject::Attach(std::unique_ptr<Component> c, bool awake) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Comes before Awake, so the hook already finds its own component: lookups also remember
    // misses, and a remembered miss would hide the new one.
    ComponentsChanged();
    if (awake) {
        // Set before the call, so that an AwakeTree started from inside the hook does not wake
        // this component twice.
        raw->awakened_ = true;
        raw->Awake();
    }
    return raw;
}

void SceneObject::AwakeTree() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->awakened_ || c->destroyed_) continue;
        c->awakened_ = true;
        c->Awake();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeTree();
}

// Children are linked directly, without the counters AddChild raises, because the copy is in no
// scene yet; AddChild or AddRoot raises them when it is placed.
std::unique_ptr<SceneObject> SceneObject::CloneTree() const {
    auto copy = std::make_unique<SceneObject>(name_);
    copy->active_ = active_;
    copy->layer = layer;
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

std::unique_ptr<SceneObject> SceneObject::CloneWithComponents() const {
    auto copy = std::make_unique<SceneObject>(name_);
    copy->active_ = active_;
    copy->layer = layer;
    copy->localPosition = localPosition;
    copy->localEulerAngles = localEulerAngles;
    copy->localScale = localScale;
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        // A component whose Clone returns nullptr is left out of the copy. The others are attached
        // without Awake, so no hook sees a half-built tree.
        if (auto clone = c->Clone()) copy->Attach(std::move(clone), false);
    }
    for (auto& c : children_) {
        auto child = c->CloneWithComponents();
        child->parent_ = copy.get();
        copy->children_.push_back(std::move(child));
    }
    return copy;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy = original.CloneWithComponents();
    SceneObject* raw = parent ? parent->AddChild(std::move(copy)) : Scene::Current().AddRoot(std::move(copy));
    // Runs once the copy is complete and in its final place, so an Awake hook can already look up
    // its parents, siblings and children.
    raw->AwakeTree();
    return raw;
}

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

// A new root has no ancestors to stamp. Raising walkStamp_ makes the tick list out of date, and
// the root's blank span makes the next build walk it.
SceneObject* Scene::CreateRoot(std::string name) {
    ++SceneObject::structureChanges_;
    ++SceneObject::walkStamp_;
    roots_.push_back(std::make_unique<SceneObject>(std::move(name)));
    return roots_.back().get();
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    ++SceneObject::structureChanges_;
    ++SceneObject::parentChanges_;
    root->MarkMoved();
    roots_.push_back(std::move(root));
    return roots_.back().get();
}

// Leaves the root's spans alone, because SetParent calls MarkMoved right after.
void Scene::Adopt(std::unique_ptr<SceneObject> root) {
    ++SceneObject::structureChanges_;
    ++SceneObject::walkStamp_;
    roots_.push_back(std::move(root));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject* root) {
    ++SceneObject::structureChanges_;
    ++SceneObject::walkStamp_;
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

SceneObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    SceneObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// Tries the path from the roots first, then each object breadth first. A candidate with the right
// first name whose remaining path fails does not end the search, so a deeper object of the same
// name can still match.
SceneObject* Scene::FindAnywhere(std::string_view path) const {
    if (SceneObject* o = Find(path)) return o;
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    std::deque<const SceneObject*> queue;
    for (auto& r : roots_) queue.push_back(r.get());
    while (!queue.empty()) {
        const SceneObject* o = queue.front();
        queue.pop_front();
        if (o->Name() == first)
            if (SceneObject* hit = o->Find(rest)) return hit;
        for (auto& c : o->Children()) queue.push_back(c.get());
    }
    return nullptr;
}

// Null and objects already queued are ignored. The object stays alive and findable until
// FlushDestroyed.
void Scene::Destroy(SceneObject* object) {
    if (object && std::find(pendingDestroy_.begin(), pendingDestroy_.end(), object) == pendingDestroy_.end())
        pendingDestroy_.push_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // Set first, so a second Destroy from within OnDestroy returns at once. The component's memory
    // stays with its owner until that object is deleted.
    component->destroyed_ = true;
    if (component->owner_) component->owner_->ComponentsChanged();
    component->StopAllCoroutines();
    component->OnDestroy();
}

void Scene::FlushDestroyed() {
    // The queue is emptied up front, so an object that an OnDestroy hook queues meanwhile waits
    // for the next flush instead of changing the list in use.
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
            if (s == o) reachable = true;
            for (auto& c : s->Children()) stack.push_back(c.get());
        }
        // The queued pointer is only compared by address until the walk from the roots has met it;
        // only then is it used.
        if (reachable) o->Detach().reset();
    }
}

template <class F>
void Scene::RunPass(std::vector<Component*>& all, F&& f) {
    // A component whose object was switched off or destroyed by an earlier one in this
    // pass is skipped.
    int observer = SceneObject::AddDestroyObserver([&all](SceneObject* gone) {
        for (Component*& c : all)
            if (c && c->owner_ == gone) c = nullptr;
    });
    // Everything collected was active; only an object switched off in the hierarchy during
    // the pass (every such object is stamped) can have stopped being so.
    const std::uint64_t deactivations = SceneObject::deactivations_;
    // Runs over a list fixed in advance; components created during the pass wait for a later one.
    for (std::size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        // The components are scattered over the heap: ask for the next ones early.
        if (i + 4 < all.size() && all[i + 4]) __builtin_prefetch(all[i + 4]);
        if (!c || c->destroyed_ || !c->awakened_) continue;
        // A queued object still exists, but its own components get no more calls from here on.
        if (!pendingDestroy_.empty() &&
            std::find(pendingDestroy_.begin(), pendingDestroy_.end(), c->owner_) != pendingDestroy_.end())
            continue;
        // If the pass began at count 5, an object switched off since carries 6 or more and is
        // checked up to the root; others skip that climb. One switched off and on again still gets
        // its call.
        if (SceneObject::deactivations_ != deactivations && c->owner_->deactivatedAt_ > deactivations &&
            !c->owner_->ActiveInHierarchy())
            continue;
        f(*c);
    }
    SceneObject::RemoveDestroyObserver(observer);
    FlushDestroyed();
}

template <class F>
void Scene::ForEachComponent(F&& f) {
    // Collect first: a notification may create or destroy objects.
    std::vector<Component*> all;
    std::vector<SceneObject*> stack;
    // Pushed in reverse so that the first root, and below each object the first child, is popped
    // first: parents before children, siblings in order.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // Dropping an inactive object here leaves out its whole subtree, so no ancestor check is
        // needed.
        if (!o->ActiveSelf()) continue;
        for (auto& c : o->components_) all.push_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    RunPass(all, f);
}

void Scene::RefreshTickList() {
    if (tickWalk_.UpToDate(this)) return;
    maybeUnstarted_ = true;
    tickWalk_.Rebuild(
        this, roots_, 0,
        [](SceneObject& o, int context, std::vector<Component*>& out) {
            // A component is listed until it has both started and proved to have no Update of its
            // own.
            for (auto& c : o.components_)
                if (!c->destroyed_ && (!c->started_ || !c->noUpdate_)) out.push_back(c.get());
            return context;
        },
        [](Component* const* first, std::size_t count, std::size_t, std::size_t, int, std::vector<Component*>& out) {
            // Entries are bare pointers that hold no positions, so a kept stretch is appended as
            // it is and the old and new offsets go unused.
            out.insert(out.end(), first, first + count);
        });
}

void Scene::Tick() {
    // The same passes as a walk of every active object, run over the components that have
    // something to do; the list is brought up to date only where the trees have changed.
    RefreshTickList();
    std::vector<Component*>& tickList = tickWalk_.Items();
    // Components join the list only when it is rebuilt, so a list found all started stays so.
    bool unstarted = false;
    if (maybeUnstarted_) {
        for (Component* c : tickList)
            if (!c->started_) {
                unstarted = true;
                break;
            }
        maybeUnstarted_ = unstarted;
    }
    if (unstarted) {
        // Passes run over a copy, because RunPass overwrites entries with nullptr and the kept
        // list is the source of the next rebuild.
        pass_ = tickList;
        RunPass(pass_, [](Component& c) {
            if (!c.started_) {
                c.started_ = true;
                c.Start();
            }
        });
        // A Start may have added, moved or switched objects, so the list is refreshed before the
        // Update pass.
        RefreshTickList();
    }
    pass_ = tickWalk_.Items();
    bool idle = false;
    RunPass(pass_, [&idle](Component& c) {
        // A component created by a Start in this same Tick is now listed but not started; it gets
        // Start, then Update, in the next Tick.
        if (!c.started_) return;
        c.Update();
        idle = idle || c.noUpdate_;
    });
    // Components found to have no Update of their own leave the list when it is next
    // brought up to date (the order of the others stays).
    if (idle)
        for (Component* c : pass_)
            if (c && !c->destroyed_ && c->started_ && c->noUpdate_ && c->owner_) c->owner_->MarkChanged();
}

// Walks the trees afresh, as Quit and Gui do: the tick list lacks started components without an
// Update, and these may still handle the notification.
void Scene::Focus(bool focus) {
    ForEachComponent([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void Scene::Quit() {
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::Gui() {
    ForEachComponent([](Component& c) { c.OnGUI(); });
}

void Scene::Clear() {
    pendingDestroy_.clear();
    // Takes a new walk id, so spans left from the previous build match nothing.
    tickWalk_.Reset();
    maybeUnstarted_ = true;
    // Roots are destroyed one by one so that hooks running meanwhile see a consistent list.
    while (!roots_.empty()) {
        std::unique_ptr<SceneObject> last = std::move(roots_.back());
        roots_.pop_back();
        last.reset();
    }
}

}  // namespace engine
