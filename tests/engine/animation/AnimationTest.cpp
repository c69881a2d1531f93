// Animation controllers and particle effects.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"

namespace {

class CountingBehaviour : public engine::StateMachineBehaviour {
public:
    static inline int entered = 0;
    void OnStateEnter(engine::Animator& a, const std::string&) override {
        ++entered;
        a.SetInteger("act", 2);
    }
};

class AnimationTest : public GameTest {
protected:
    AnimationTest() {
        engine::RegisterStateBehaviour("Counting", [](engine::TemplateReader&) { return std::make_unique<CountingBehaviour>(); });
        CountingBehaviour::entered = 0;
    }
    // A customer-like controller: idle, walk on "walk", hold on "hold", wave when act is 1
    // and back to idle when the wave is over.
    engine::Animator* Make(engine::SceneObject* parent) {
        std::vector<std::string> problems;
        auto t = engine::Template::Parse(R"({"name": "Man", "components": [{"type": "Animator", "entry": "idle",
            "parameters": {"act": 0},
            "states": [
              {"name": "idle", "loop": true, "duration": 1, "behaviours": [{"type": "Counting"}]},
              {"name": "walk", "loop": true, "frames": {"target": "Body", "sprites": ["Loading/tip_icon", "Loading/coinless"], "fps": 2}},
              {"name": "hold", "curves": [{"property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [2, 2, 2]]]}]},
              {"name": "wave", "duration": 0.5}
            ],
            "transitions": [
              {"from": "any", "to": "walk", "trigger": "walk"},
              {"from": "walk", "to": "hold", "trigger": "hold"},
              {"from": "idle", "to": "wave", "int": ["act", 1]},
              {"from": "wave", "to": "idle", "exitTime": true}
            ]}],
            "children": [{"name": "Body", "components": [{"type": "Image"}]}]})",
                                         "man", problems);
        EXPECT_EQ(problems.size(), 1u);  // the one missing frame sprite
        engine::SceneObject* o = t->Instantiate(parent);
        return o->GetComponent<engine::Animator>();
    }
    void Run(double seconds) { for (double t = 0; t < seconds - 1e-9; t += 0.1) host.StepFrame(0.1); }
    engine::Host host{engine::HostConfig{}};
};

TEST_F(AnimationTest, TriggersWaitForTheirTransitionAndStatesAnnounceThemselves) {
    engine::Animator* a = Make(nullptr);
    std::vector<std::string> entered;
    a->AddStateEnterListener([&](engine::Animator&, const std::string& s) { entered.push_back(s); });
    a->SetTrigger("hold");  // no transition from idle uses it: it stays set
    Run(0.1);
    EXPECT_EQ(a->CurrentState(), "idle");
    EXPECT_TRUE(a->IsTriggerSet("hold"));
    EXPECT_EQ(CountingBehaviour::entered, 1);
    EXPECT_EQ(a->GetInteger("act"), 2);  // set by the behaviour on entering

    a->SetTrigger("walk");
    Run(0.1);
    EXPECT_EQ(a->CurrentState(), "walk");
    Run(0.1);
    EXPECT_EQ(a->CurrentState(), "hold");  // the latched trigger was used now
    EXPECT_FALSE(a->IsTriggerSet("hold"));
    Run(0.3);
    EXPECT_NEAR(a->gameObject()->localScale.x, 1 + 0.3f / 0.5f, 0.05f);

    a->Play("idle");
    a->SetInteger("act", 1);
    Run(0.1);
    EXPECT_EQ(a->CurrentState(), "wave");
    a->SetInteger("act", 0);
    Run(0.6);
    EXPECT_EQ(a->CurrentState(), "idle");
    EXPECT_EQ(entered, (std::vector<std::string>{"idle", "walk", "hold", "idle", "wave", "idle"}));
}

TEST_F(AnimationTest, AnInactiveControllerDropsTriggersAndStartsAgainWhenShown) {
    engine::SceneObject* holder = engine::Scene::Current().CreateRoot("Holder");
    engine::Animator* a = Make(holder);
    a->SetTrigger("walk");
    Run(0.1);
    ASSERT_EQ(a->CurrentState(), "walk");
    holder->SetActive(false);
    a->SetTrigger("hold");
    EXPECT_FALSE(a->IsTriggerSet("hold"));
    holder->SetActive(true);
    Run(0.1);
    EXPECT_EQ(a->CurrentState(), "idle");
}

TEST_F(AnimationTest, SpriteFramesShowOnTheTargetAndAMissingFrameIsMarked) {
    engine::Animator* a = Make(nullptr);
    auto* body = a->gameObject()->Find("Body")->GetComponent<engine::Image>();
    a->SetTrigger("walk");
    Run(0.1);
    EXPECT_EQ(body->SpriteName(), "tip_icon");
    Run(0.5);  // the second frame, whose art is missing
    EXPECT_TRUE(body->SpriteMissing());
}

TEST_F(AnimationTest, FramesAndCurvesFollowTheirTargetWhenItIsReplaced) {
    engine::Animator* a = Make(nullptr);
    engine::SceneObject* man = a->gameObject();
    a->SetTrigger("walk");
    Run(0.1);
    // The figure's body is swapped for another one under the same name.
    engine::SceneObject* old = man->Find("Body");
    old->SetName("Old");
    auto* body = man->AddChild("Body")->AddComponent<engine::Image>();
    Run(0.1);
    EXPECT_EQ(body->SpriteName(), "tip_icon");
    old->GetComponent<engine::Image>()->SetSprite(nullptr, "none");
    Run(0.1);
    EXPECT_EQ(old->GetComponent<engine::Image>()->SpriteName(), "");  // no longer animated
    EXPECT_EQ(body->SpriteName(), "tip_icon");
}

TEST_F(AnimationTest, ParticlesBurstStreamAndFade) {
    engine::SceneObject* o = engine::Scene::Current().CreateRoot("Fx");
    auto* fx = o->AddComponent<engine::ParticleEffect>();
    fx->bursts = {{0, 12}, {0.5f, 3}};
    fx->rate = 10;
    fx->duration = 1;
    fx->lifetime = {2, 2};
    fx->Play();
    EXPECT_EQ(fx->ParticleCount(), 12);
    fx->Simulate(0.6f);
    EXPECT_NEAR(fx->ParticleCount(), 12 + 3 + 6, 1);  // ten a second for 0.6 s
    fx->Simulate(0.5f);
    EXPECT_FALSE(fx->IsPlaying());  // one second of emitting
    int afterEmitting = fx->ParticleCount();
    fx->Simulate(1.0f);
    EXPECT_LT(fx->ParticleCount(), afterEmitting);  // the first ones have lived their two seconds
    fx->Simulate(2.0f);
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());
}

}  // namespace
