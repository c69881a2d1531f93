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

}  // namespace
