// A label kept readable against its distance, watched from frame to frame: it is worked
// out again when anything between it and the camera moved, and only then.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/ReadableLabel.h"

namespace {

class ReadableLabelTest : public GameTest {
protected:
    ReadableLabelTest() {
        engine::Screen::SetSize(540, 960);
        engine::Scene& scene = engine::Scene::Current();
        rig = scene.CreateRoot("Rig");
        rig->AddChild("Camera")->AddComponent<engine::Camera>()->isMain = true;
        building = scene.CreateRoot("Building");
        floor = building->AddChild("Floor");
        panel = floor->AddChild("Panel");
        panel->localScale = kTemplate;
        engine::SceneObject* label = panel->AddChild("Label");
        label->AddComponent<engine::RectTransform>();
        text = label->AddComponent<engine::Text>();
        text->fontSize = 40;
    }
    // A few frames, as the floor view runs it.
    float Keep() {
        for (int i = 0; i < 4; ++i) readable::KeepReadable(panel, kTemplate, text, watch);
        return panel->localScale.x / kTemplate.x;
    }

    static constexpr engine::Vec3 kTemplate{0.01f, 0.01f, 0.01f};
    engine::SceneObject *rig, *building, *floor, *panel;
    engine::Text* text;
    readable::ReadableWatch watch;
};

TEST_F(ReadableLabelTest, GrowsWhenAnythingAboveItOrTheCameraMovesAway) {
    floor->localPosition = {0, 0, 20};  // near: its own size reads well
    EXPECT_FLOAT_EQ(Keep(), 1);

    building->localPosition.z = 40;  // an ancestor two levels up takes it away
    const float far = Keep();
    EXPECT_GT(far, 1.5f);
    EXPECT_NEAR(readable::ScreenTextHeight(*text), readable::MinTextPixels(960), 0.05f);

    rig->localPosition.z = 20;  // the camera's parent brings the camera closer
    const float nearer = Keep();
    EXPECT_LT(nearer, far);
    EXPECT_NEAR(readable::ScreenTextHeight(*text), readable::MinTextPixels(960), 0.05f);

    const engine::Vec3 kept = panel->localScale;
    Keep();  // nothing moved: nothing changes
    EXPECT_EQ(panel->localScale, kept);

    text->fontSize = 80;  // a larger font reads well at the panel's own size
    EXPECT_FLOAT_EQ(Keep(), 1);
}

}  // namespace
