// The label and sprite setters the windows fill their controls with.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "core/Util.h"

namespace {

class ControlSettersTest : public GameTest {};

TEST_F(ControlSettersTest, LabelsTakeFormattedTextAndImagesTakeSpritesEvenMissingOnes) {
    engine::SceneObject* o = engine::Scene::Current().CreateRoot("Item");
    o->SetActive(false);  // windows fill their controls before they open
    auto* label = o->AddComponent<engine::Text>();
    Util::SetText(label, "Lv{0}", 12);
    EXPECT_EQ(label->text, "Lv12");
    Util::SetText(label, "{0}/{1} {0}", 3, "x");
    EXPECT_EQ(label->text, "3/x 3");
    Util::SetText(label, "{2}", 1);  // no value for it: shown as written
    EXPECT_EQ(label->text, "{2}");
    Util::SetText(nullptr, "nothing happens");

    auto* image = o->AddChild("icon")->AddComponent<engine::Image>();
    o->Find("icon")->AddComponent<engine::RectTransform>();
    Util::SetSprite(image, "tip_icon", "Loading", true);
    EXPECT_EQ(image->SpriteName(), "tip_icon");
    EXPECT_EQ(engine::RectTransform::Of(o->Find("icon"))->Size(), (engine::Vec2{100, 120}));

    engine::LogCapture log;
    Util::SetSprite(image, "coin_99", "UI", false);
    EXPECT_TRUE(log.Contains("Load_UISprite: sprite = Atlas/UI/coin_99, failed!"));
    EXPECT_TRUE(log.Contains("Sprite is null UI/coin_99"));
    EXPECT_EQ(image->SpriteName(), "");
    EXPECT_TRUE(image->SpriteMissing());  // drawn as a placeholder
}

}  // namespace
