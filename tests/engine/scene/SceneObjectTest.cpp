// Activation and the component lifecycle that the views and windows rely on.
#include <gtest/gtest.h>

#include "Fixtures.h"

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

}  // namespace
