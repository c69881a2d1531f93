// The counting label: small steps and the first value after being hidden jump, bigger
// steps count over the animation time.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/platform/Host.h"
#include "engine/ui/Text.h"
#include "scene/AnimText.h"

namespace {

class AnimTextTest : public GameTest {
protected:
    AnimTextTest() {
        engine::SceneObject* o = engine::Scene::Current().CreateRoot("Count");
        label = o->AddComponent<engine::Text>();
        count = o->AddComponent<AnimText>();
        count->SetHeadStr("x");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host.StepFrame(0.1);
    }
    engine::Host host{engine::HostConfig{}};
    engine::Text* label = nullptr;
    AnimText* count = nullptr;
};

TEST_F(AnimTextTest, SmallStepsAndTheFirstValueJumpBigStepsCount) {
    count->SetTarget(100);  // the first value always shows at once
    EXPECT_EQ(label->text, "x100");
    count->SetTarget(102);
    EXPECT_EQ(label->text, "x102");
    count->SetTarget(202);
    EXPECT_EQ(label->text, "x102");
    Frames(1);
    EXPECT_EQ(label->text, "x122");  // a fifth of the way after 0.1 s of 0.5 s
    Frames(2);
    EXPECT_EQ(label->text, "x162");
    Frames(2);
    EXPECT_EQ(label->text, "x202");
    Frames(3);
    EXPECT_EQ(label->text, "x202");
}

TEST_F(AnimTextTest, AfterBeingHiddenTheNextValueShowsAtOnce) {
    count->SetTarget(100);
    count->gameObject()->SetActive(false);
    count->gameObject()->SetActive(true);
    count->SetTarget(500);
    EXPECT_EQ(label->text, "x500");
    count->SetAnimTime(1.0f);
    count->SetTarget(600);
    Frames(5);
    EXPECT_EQ(label->text, "x550");
}

}  // namespace
