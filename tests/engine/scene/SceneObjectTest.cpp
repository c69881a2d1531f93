// Activation and the component lifecycle that the views and windows rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "Fixtures.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace {

class Probe : public engine::Component {
public:
    std::vector<std::string> log;
    int steps = 0;
    void Awake() override { log.push_back(gameObject()->ActiveInHierarchy() ? "Awake(active)" : "Awake(hidden)"); }
    void OnEnable() override { log.push_back("OnEnable"); }
    void OnDisable() override { log.push_back("OnDisable"); }
    void Update() override { log.push_back("Update"); }
    engine::TaskHandle Wait2s() {
        return StartCoroutine(engine::Sequence({[] { return engine::Wait::Seconds(2); },
                                                [this] {
                                                    ++steps;
                                                    return engine::Wait::Finished();
                                                }}),
                              "wait");
    }
};

// Writes its name into a shared list on Start and Update.
class Named : public engine::Component {
public:
    Named(std::string name, std::vector<std::string>& out) : name_(std::move(name)), out_(out) {}
    void Start() override { out_.push_back(name_ + ".Start"); }
    void Update() override { out_.push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>& out_;
};

// Has no Update of its own; only its Start is heard.
class StartOnly : public engine::Component {
public:
    int starts = 0;
    void Start() override { ++starts; }
};

class SceneObjectTest : public GameTest {
protected:
    engine::Host host{engine::HostConfig{}};
};

TEST_F(SceneObjectTest, ATaskOfAComponentStopsWhenItsObjectIsSwitchedOff) {
    engine::SceneObject* parent = engine::Scene::Current().CreateRoot("Pool");
    engine::SceneObject* popup = parent->AddChild("Popup");
    auto* p = popup->AddComponent<Probe>();
    engine::TaskHandle first = p->Wait2s();
    host.StepFrame(1);
    parent->SetActive(false);  // recycled into the pool: its object is inactive in the hierarchy
    EXPECT_FALSE(engine::Tasks().IsRunning(first));
    parent->SetActive(true);
    p->Wait2s();  // a fresh use starts its own wait
    host.StepFrame(1.5);
    EXPECT_EQ(p->steps, 0);  // the stale wait would have fired here
    host.StepFrame(0.6);
    EXPECT_EQ(p->steps, 1);

    engine::LogCapture log;
    parent->SetActive(false);
    EXPECT_FALSE(p->Wait2s().Valid());
    EXPECT_TRUE(log.Contains("couldn't be started because the game object 'Popup' is inactive"));
}

TEST_F(SceneObjectTest, HiddenObjectsWakeAtCreationAndHearOnlyRealChangesOfActivity) {
    engine::SceneObject* root = engine::Scene::Current().CreateRoot("Root");
    root->SetActive(false);
    auto* p = root->AddChild("Child")->AddComponent<Probe>();
    root->SetActive(false);  // no change
    host.StepFrame(0.1);     // not ticked while hidden
    root->SetActive(true);
    host.StepFrame(0.1);
    root->Find("Child")->SetActive(false);
    root->SetActive(false);  // the child was already off: nothing more
    EXPECT_EQ(p->log, (std::vector<std::string>{"Awake(hidden)", "OnEnable", "Update", "OnDisable"}));

    // Moving an active object under an inactive parent switches it off too.
    engine::SceneObject* other = engine::Scene::Current().CreateRoot("Other");
    auto* q = other->AddComponent<Probe>();
    other->SetParent(root);
    EXPECT_EQ(q->log.back(), "OnDisable");
    EXPECT_EQ(root->Find("Other"), other);  // found by path though inactive
}

TEST_F(SceneObjectTest, TheFramePassesFollowEveryChangeOfTheTreesInTreeOrder) {
    std::vector<std::string> heard;
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneObject* a = scene.CreateRoot("A");
    a->AddComponent<Named>("a", heard);
    engine::SceneObject* b = a->AddChild("B");
    b->AddComponent<Named>("b", heard);
    auto* quiet = b->AddComponent<StartOnly>();
    engine::SceneObject* c = scene.CreateRoot("C");
    c->AddComponent<Named>("c", heard);
    auto frame = [&] {
        heard.clear();
        host.StepFrame(0.1);
        return heard;
    };
    using List = std::vector<std::string>;
    EXPECT_EQ(frame(), (List{"a.Start", "b.Start", "c.Start", "a", "b", "c"}));
    EXPECT_EQ(frame(), (List{"a", "b", "c"}));
    EXPECT_EQ(quiet->starts, 1);

    b->SetActive(false);
    EXPECT_EQ(frame(), (List{"a", "c"}));
    b->SetActive(true);
    b->SetParent(c);  // moved: now after C's own component
    EXPECT_EQ(frame(), (List{"a", "c", "b"}));
    c->AddChild("D")->AddComponent<Named>("d", heard);
    b->SetAsLastSibling();
    EXPECT_EQ(frame(), (List{"d.Start", "a", "c", "d", "b"}));
    scene.Destroy(c->Find("D"));
    EXPECT_EQ(frame(), (List{"a", "c", "b"}));  // gone at the end of the pass that saw it
    EXPECT_EQ(frame(), (List{"a", "c", "b"}));
    auto* late = a->AddComponent<StartOnly>();
    frame();
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(quiet->starts, 1);
}

// The frame keeps its lists of what to update and lay out between changes and brings them
// up to date only where the trees changed: after any run of changes, updates must come in
// the order of a full walk, and the layout must place rectangles where a full layout walk
// places them.
TEST_F(SceneObjectTest, KeptFrameListsMatchAFullWalkAfterAnyChanges) {
    std::vector<std::string> heard;
    engine::Scene& scene = engine::Scene::Current();
    std::vector<engine::SceneObject*> objects;
    std::mt19937 rng(20270102);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    int named = 0;
    auto dress = [&](engine::SceneObject* o) {
        if (pick(3) == 0) o->AddComponent<StartOnly>();
        o->AddComponent<Named>("n" + std::to_string(named++), heard);
        if (pick(2) == 0) {
            auto* rt = o->AddComponent<engine::RectTransform>();
            rt->SetAnchors({0.1f * static_cast<float>(pick(5)), 0}, {1, 0.2f * static_cast<float>(pick(5))});
            rt->SetSizeDelta({static_cast<float>(pick(50)), static_cast<float>(pick(50))});
        }
        objects.push_back(o);
    };
    for (int r = 0; r < 3; ++r) dress(scene.CreateRoot("R" + std::to_string(r)));
    for (int i = 0; i < 60; ++i) dress(objects[pick(objects.size())]->AddChild("O" + std::to_string(i)));

    auto expected = [&] {
        std::vector<std::string> order;
        std::function<void(engine::SceneObject&)> walk = [&](engine::SceneObject& o) {
            if (!o.ActiveSelf()) return;
            for (auto& c : o.Components())
                if (auto* n = dynamic_cast<Named*>(c.get())) {
                    n->Update();
                }
            for (auto& ch : o.Children()) walk(*ch);
        };
        heard.swap(order);
        heard.clear();
        for (auto& root : scene.Roots()) walk(*root);
        heard.swap(order);
        return order;
    };
    auto positions = [&] {
        std::vector<engine::Vec3> at;
        for (engine::SceneObject* o : objects) at.push_back(o->localPosition);
        return at;
    };
    auto isUnder = [](engine::SceneObject* o, engine::SceneObject* top) {
        for (; o; o = o->Parent())
            if (o == top) return true;
        return false;
    };
    // A size worked out from scratch, up the tree (sizes are kept between calls).
    std::function<engine::Vec2(const engine::SceneObject*)> freshSize = [&](const engine::SceneObject* o) {
        const auto* rt = engine::RectTransform::Of(o);
        const auto* parent = o->Parent();
        engine::Vec2 ps = parent && engine::RectTransform::Of(parent) ? freshSize(parent) : engine::Vec2{};
        return rt->SizeIn(ps);
    };
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        engine::SceneObject* o = objects[pick(objects.size())];
        bool destroyed = false;
        switch (pick(10)) {
            case 0: o->SetActive(!o->ActiveSelf()); break;
            case 1: {
                engine::SceneObject* to = objects[pick(objects.size())];
                if (!isUnder(to, o)) o->SetParent(pick(8) == 0 ? nullptr : to);
                break;
            }
            case 2: o->SetSiblingIndex(pick(4)); break;
            case 3: dress(o->AddChild("N" + std::to_string(step))); break;
            case 4:
                if (auto* rt = engine::RectTransform::Of(o)) rt->SetSize({static_cast<float>(pick(300)), 40});
                break;
            case 5: o->AddComponent<StartOnly>(); break;
            case 7:
                if (auto* rt = engine::RectTransform::Of(o)) {
                    rt->SetPivot({0.25f * static_cast<float>(pick(5)), 0.5f});
                    if (pick(2) == 0) rt->SetAnchors({0, 0.1f * static_cast<float>(pick(5))}, {0.5f, 1});
                }
                break;
            case 8:
                if (auto* rt = engine::RectTransform::Of(o)) rt->SetPendingAnchoredPosition({3, 4});
                break;
            case 9: break;  // a still frame: nothing may move
            case 6:
                if (objects.size() > 20) {
                    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                                 [&](engine::SceneObject* x) { return isUnder(x, o); }),
                                  objects.end());
                    scene.Destroy(o);
                    destroyed = true;
                }
                break;
        }
        heard.clear();
        host.StepFrame(0.1);
        if (destroyed) {
            // Objects under a destroyed one still hear the pass that destroys it.
            heard.clear();
            host.StepFrame(0.1);
        }
        std::vector<std::string> updated;
        for (auto& h : heard)
            if (h.find(".Start") == std::string::npos) updated.push_back(h);
        ASSERT_EQ(updated, expected());
        auto placed = positions();
        for (auto& root : scene.Roots()) engine::Layout::Run(*root);
        auto full = positions();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            ASSERT_FLOAT_EQ(placed[i].x, full[i].x) << objects[i]->Path();
            ASSERT_FLOAT_EQ(placed[i].y, full[i].y) << objects[i]->Path();
            if (const auto* rt = engine::RectTransform::Of(objects[i]))
                ASSERT_EQ(rt->Size(), freshSize(objects[i])) << objects[i]->Path();
        }
    }
}

TEST_F(SceneObjectTest, ARectangleLeftStillForFramesFollowsItsParentAndItsOwnMoves) {
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneObject* top = scene.CreateRoot("Top");
    auto* parent = top->AddComponent<engine::RectTransform>();
    parent->SetSizeDelta({200, 100});
    engine::SceneObject* child = top->AddChild("Child");
    auto* rect = child->AddComponent<engine::RectTransform>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetAnchoredPosition({-10, -5});
    for (int i = 0; i < 3; ++i) host.StepFrame(0.1);  // settled: nothing moves
    EXPECT_FLOAT_EQ(child->localPosition.x, 90);
    EXPECT_FLOAT_EQ(child->localPosition.y, 45);

    parent->SetSizeDelta({300, 100});
    host.StepFrame(0.1);
    EXPECT_FLOAT_EQ(child->localPosition.x, 140);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -10);

    child->localPosition.x = 0;  // moved by hand while still: the new place stays
    host.StepFrame(0.1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -150);
    parent->SetSizeDelta({200, 100});
    host.StepFrame(0.1);
    EXPECT_FLOAT_EQ(child->localPosition.x, -50);
}

// The matrices as they were always made: every level's TRS from its current values with
// the full trigonometry, multiplied from the object up to the root.
engine::Mat4 FreshTRS(engine::Vec3 t, engine::Vec3 e, engine::Vec3 s) {
    constexpr float kDeg = 0.017453292f;
    float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
    float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
    float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
    float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    engine::Mat4 out;
    out.m = {r00 * s.x, r10 * s.x, r20 * s.x, 0, r01 * s.y, r11 * s.y, r21 * s.y, 0,
             r02 * s.z, r12 * s.z, r22 * s.z, 0, t.x,       t.y,       t.z,       1};
    return out;
}
engine::Mat4 FreshWorld(const engine::SceneObject& o) {
    engine::Mat4 m = FreshTRS(o.localPosition, o.localEulerAngles, o.localScale);
    for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent())
        m = FreshTRS(p->localPosition, p->localEulerAngles, p->localScale) * m;
    return m;
}
bool SameBits(const engine::Mat4& a, const engine::Mat4& b) { return std::memcmp(a.m.data(), b.m.data(), sizeof(a.m)) == 0; }

TEST(MathTest, TransformsWithoutTurnsAreBitForBitTheTrigonometricOnes) {
    const float z = 0.f, nz = -0.f;
    const engine::Vec3 scales[] = {{1, 1, 1}, {-2, 0.5f, 3}, {0, -1, 1e-3f}};
    const engine::Vec3 turns[] = {{z, z, z}, {nz, nz, nz}, {z, 90, z}, {nz, 270, 0}, {30, z, nz}, {z, nz, -45},
                                  {12.5f, -7, 180}, {360, 0, 0}, {1e-30f, 0, 0}};
    for (engine::Vec3 s : scales)
        for (engine::Vec3 e : turns) {
            SCOPED_TRACE(::testing::Message() << e.x << ' ' << e.y << ' ' << e.z << " / " << s.x << ' ' << s.y);
            EXPECT_TRUE(SameBits(engine::Mat4::TRS({1, -2, 3}, e, s), FreshTRS({1, -2, 3}, e, s)));
        }
}

// World matrices are kept between calls: after any run of moves, turns, scalings (a zero's
// sign flipped included), new parents and new objects, each is the very matrix a fresh
// product gives, and placing an object at a world position puts it where a fresh inverse does.
TEST_F(SceneObjectTest, KeptWorldMatricesAreBitForBitFreshOnesAfterAnyChanges) {
    engine::Scene& scene = engine::Scene::Current();
    std::vector<engine::SceneObject*> objects;
    std::mt19937 rng(7);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    auto value = [&] { return static_cast<float>(static_cast<int>(pick(41)) - 20) * 0.75f; };
    auto isUnder = [](engine::SceneObject* o, engine::SceneObject* top) {
        for (; o; o = o->Parent())
            if (o == top) return true;
        return false;
    };
    for (int r = 0; r < 2; ++r) objects.push_back(scene.CreateRoot("R" + std::to_string(r)));
    for (int i = 0; i < 30; ++i) objects.push_back(objects[pick(objects.size())]->AddChild("O" + std::to_string(i)));
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        engine::SceneObject* o = objects[pick(objects.size())];
        switch (pick(8)) {
            case 0: o->localPosition = {value(), value(), value()}; break;
            case 1: o->localEulerAngles = {pick(2) ? 0.f : value() * 12, value() * 12, pick(2) ? 0.f : value()}; break;
            case 2: o->localScale = {1 + value() / 40, pick(4) ? 1.f : -1.f, 1}; break;
            case 3: o->localPosition.x = -o->localPosition.x; break;  // 0 becomes -0
            case 4: {
                engine::SceneObject* to = objects[pick(objects.size())];
                if (!isUnder(to, o)) o->SetParent(pick(6) == 0 ? nullptr : to);
                break;
            }
            case 5: objects.push_back(o->AddChild("N" + std::to_string(step))); break;
            case 6: {
                // A copy of a subtree under another object.
                engine::SceneObject* to = objects[pick(objects.size())];
                if (!isUnder(to, o)) objects.push_back(engine::Instantiate(*o, to));
                break;
            }
            case 7: {
                const engine::Vec3 target{value(), value(), 0};
                o->SetWorldPosition(target);
                engine::Vec3 expect = target;
                if (o->Parent()) expect = FreshWorld(*o->Parent()).InverseAffine().TransformPoint(target);
                ASSERT_EQ(std::memcmp(&o->localPosition, &expect, sizeof(expect)), 0) << o->Path();
                break;
            }
        }
        // Asked in a random order, so that parents are sometimes kept from an older state.
        for (std::size_t n = 0; n < 6; ++n) {
            engine::SceneObject* q = objects[pick(objects.size())];
            ASSERT_TRUE(SameBits(q->WorldMatrix(), FreshWorld(*q))) << q->Path();
        }
        if (step % 50 == 49)
            for (engine::SceneObject* q : objects) ASSERT_TRUE(SameBits(q->WorldMatrix(), FreshWorld(*q))) << q->Path();
    }
}

// Switched off by a component earlier in the same pass: the components below are not
// updated that frame, and are again once switched back on; one switched off and on again
// within the pass still is.
class Switcher : public engine::Component {
public:
    std::function<void()> act;
    void Update() override {
        if (act) act();
    }
};

TEST_F(SceneObjectTest, ObjectsSwitchedOffDuringAPassMissOnlyThatPartOfIt) {
    engine::Scene& scene = engine::Scene::Current();
    engine::SceneObject* first = scene.CreateRoot("First");
    auto* sw = first->AddComponent<Switcher>();
    engine::SceneObject* holder = scene.CreateRoot("Holder");
    engine::SceneObject* deep = holder->AddChild("A")->AddChild("B");
    auto* below = deep->AddComponent<Probe>();
    engine::SceneObject* other = scene.CreateRoot("Other");
    auto* bounced = other->AddChild("C")->AddComponent<Probe>();
    host.StepFrame(0.1);
    auto updates = [](const Probe* p) { return std::count(p->log.begin(), p->log.end(), "Update"); };
    ASSERT_EQ(updates(below), 1);
    sw->act = [&] {
        holder->Find("A")->SetActive(false);
        other->SetActive(false);
        other->SetActive(true);
    };
    host.StepFrame(0.1);
    EXPECT_EQ(updates(below), 1);
    EXPECT_EQ(updates(bounced), 2);
    sw->act = [&] { holder->Find("A")->SetActive(true); };
    host.StepFrame(0.1);
    host.StepFrame(0.1);
    EXPECT_EQ(updates(below), 2);  // back in the list from the frame after
}

// A component whose creation hook has not run is not started, however many frames pass
// with the same list; it starts in the first frame after its hook has run.
TEST_F(SceneObjectTest, AComponentAwakenedLateStartsInTheNextFrame) {
    engine::SceneObject* root = engine::Scene::Current().CreateRoot("Root");
    auto* late = static_cast<StartOnly*>(root->AttachDeferred(std::make_unique<StartOnly>()));
    for (int i = 0; i < 3; ++i) host.StepFrame(0.1);
    EXPECT_EQ(late->starts, 0);
    root->AwakeTree();
    host.StepFrame(0.1);
    host.StepFrame(0.1);
    EXPECT_EQ(late->starts, 1);
}

// Frames where no rectangle changed skip the rectangles, not the grids: a cell moved by
// hand is back in its cell on the next frame, and a grid's new cell size reaches what
// the cells hold.
TEST_F(SceneObjectTest, GridsKeepTheirCellsInStillFrames) {
    engine::SceneObject* top = engine::Scene::Current().CreateRoot("Top");
    top->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
    auto* grid = top->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    engine::SceneObject* cells[2] = {top->AddChild("A"), top->AddChild("B")};
    engine::SceneObject* label = cells[1]->AddChild("Label");
    for (engine::SceneObject* c : cells) c->AddComponent<engine::RectTransform>();
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    labelRect->SetAnchors({1, 1}, {1, 1});
    for (int i = 0; i < 3; ++i) host.StepFrame(0.1);
    const engine::Vec3 b = cells[1]->localPosition, l = label->localPosition;
    EXPECT_FLOAT_EQ(b.x, -150 + 100 + 50);

    cells[1]->localPosition = {7, 7, 0};
    host.StepFrame(0.1);
    EXPECT_EQ(cells[1]->localPosition, b);

    grid->cellSize = {120, 50};
    host.StepFrame(0.1);
    EXPECT_FLOAT_EQ(cells[1]->localPosition.x, -150 + 120 + 60);
    EXPECT_FLOAT_EQ(label->localPosition.x, l.x + 10);  // kept at the cell's grown corner
}

}  // namespace
