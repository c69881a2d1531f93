// Animation controllers and particle effects.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/scene/Camera.h"
#include "engine/templates/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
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

TEST_F(AnimationTest, CurvesFollowTheirKeysThroughLoopsRestartsAndReplacedAlphaHolders) {
    std::vector<std::string> problems;
    auto t = engine::Template::Parse(R"({"name": "Sign", "components": [{"type": "Image"}, {"type": "Animator",
        "entry": "sway", "states": [
          {"name": "sway", "loop": true, "duration": 1, "curves": [
            {"property": "position", "keys": [[0, [0, 0, 0]], [0.25, [4, 0, 0]], [0.5, [4, 8, 0]], [1, [0, 0, 0]]]},
            {"property": "alpha", "keys": [[0, 0], [1, 1]]}]},
          {"name": "still", "duration": 0.5, "curves": [{"property": "position", "keys": [[0, [1, 1, 1]], [0.5, [3, 3, 3]]]}]}]}]})",
                                     "sign", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    engine::SceneObject* o = t->Instantiate(nullptr);
    auto* a = o->GetComponent<engine::Animator>();
    // Where the sway puts the object at a time within the loop.
    auto sway = [](float u) -> engine::Vec3 {
        if (u <= 0.25f) return {16 * u, 0, 0};
        if (u <= 0.5f) return {4, 32 * (u - 0.25f), 0};
        return {4 - 8 * (u - 0.5f), 8 - 16 * (u - 0.5f), 0};
    };
    // Through three loops at an uneven step, then the same again after a restart.
    for (int pass = 0; pass < 2; ++pass) {
        for (int frame = 0; frame < 40; ++frame) {
            host.StepFrame(0.07);
            engine::Vec3 want = sway(a->StateTime());
            ASSERT_NEAR(o->localPosition.x, want.x, 1e-3) << "pass " << pass << " frame " << frame;
            ASSERT_NEAR(o->localPosition.y, want.y, 1e-3) << "pass " << pass << " frame " << frame;
            ASSERT_NEAR(o->GetComponent<engine::Image>()->color.a, a->StateTime(), 1e-3);
        }
        a->Play("sway");
    }
    // A group added later takes the alpha from the image, as the first holder found.
    auto* group = o->AddComponent<engine::CanvasGroup>();
    o->GetComponent<engine::Image>()->color.a = 1;
    host.StepFrame(0.07);
    EXPECT_NEAR(group->alpha, a->StateTime(), 1e-3);
    EXPECT_EQ(o->GetComponent<engine::Image>()->color.a, 1);
    // A state that has ended keeps its last values, also when something else moved them.
    a->Play("still");
    host.StepFrame(0.3);
    host.StepFrame(0.3);
    EXPECT_EQ(o->localPosition, (engine::Vec3{3, 3, 3}));
    o->localPosition = {};
    host.StepFrame(0.1);
    EXPECT_EQ(o->localPosition, (engine::Vec3{3, 3, 3}));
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

TEST_F(AnimationTest, ParticlesLeftToFlyWhileUnseenAreWhereStepByStepFlightPutsThem) {
    // The same effect twice: one in the scene's frames, one stepped by hand on a hidden object.
    auto make = [](const char* name, bool active) {
        engine::SceneObject* o = engine::Scene::Current().CreateRoot(name);
        o->SetActive(active);
        auto* fx = o->AddComponent<engine::ParticleEffect>();
        fx->bursts = {{0, 30}, {0.1f, 20}};
        fx->duration = 0.2f;
        fx->lifetime = {0.3f, 1.2f};
        fx->gravity = {0, -40};
        fx->endScale = 0.5f;
        fx->SetSeed(7);
        return fx;
    };
    engine::ParticleEffect* framed = make("Framed", true);
    engine::ParticleEffect* stepped = make("Stepped", false);
    auto drawn = [](const engine::ParticleEffect* fx) {
        engine::ScreenProjection proj = engine::ScreenProjection::Interface(1080, 1920);
        engine::DrawList out;
        engine::DrawContext c;
        c.projection = &proj;
        c.out = &out;
        fx->Populate(c);
        std::vector<float> corners;
        for (const auto& item : out)
            for (const auto& q : item.quad) corners.insert(corners.end(), {q.x, q.y});
        return corners;
    };
    const double step = 1.0 / 60;
    int frame = 0;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            host.StepFrame(step);
            stepped->Simulate(engine::Time::DeltaTime());
        }
    };
    framed->Play();
    stepped->Play();
    // Looked at while emitting, while flying after it, and once nothing is left.
    for (int frames : {5, 20, 1, 30, 200}) {
        run(frames);
        EXPECT_EQ(framed->ParticleCount(), stepped->ParticleCount()) << "frame " << frame;
        EXPECT_EQ(framed->IsAlive(), stepped->IsAlive()) << "frame " << frame;
        EXPECT_EQ(drawn(framed), drawn(stepped)) << "frame " << frame;
    }
    EXPECT_FALSE(framed->IsAlive());
    framed->Play();
    stepped->Play();
    run(40);
    framed->Play();  // again while the first play's particles still fly
    stepped->Play();
    for (int frames : {3, 45, 100}) {
        run(frames);
        EXPECT_EQ(drawn(framed), drawn(stepped)) << "frame " << frame;
    }
    EXPECT_FALSE(framed->IsAlive());
}

}  // namespace
