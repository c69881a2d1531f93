// Tweens: eases from the tweeny library, completion and kill, real and game time.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::Vec3;
namespace tween = engine::tween;

// Runs tweens by ticking their manager directly, with no host or real waiting. The manager is
// shared between tests, so it is emptied before and after each one. Frames passes two steps, one
// multiplied by the time scale and one in real time, and a tween follows the scaled one unless
// SetUnscaled was called. The scene owns the box.
class TweenTest : public GameTest {
protected:
    TweenTest() { engine::Tweens().KillAll(); }
    ~TweenTest() override { engine::Tweens().KillAll(); }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Tweens().Tick(dt * engine::Time::TimeScale(), dt);
    }
    engine::SceneObject* box = engine::Scene::Current().CreateRoot("Box");
};

TEST_F(TweenTest, EasesComeFromTheLibrary) {
    EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::Linear, 0.25f), 0.25f);
    // 1 - (1 - 0.5)^2 = 0.75. The InOutQuad value below is 2 * 0.25^2 = 0.125, and Default matches
    // OutQuad at this point.
    EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::Default, 0.5f), 0.75f);
    for (auto e : {engine::Ease::InBack, engine::Ease::OutBounce, engine::Ease::OutElastic}) {
        EXPECT_NEAR(engine::Evaluate(e, 0), 0, 1e-4);
        EXPECT_NEAR(engine::Evaluate(e, 1), 1, 1e-4);
    }
}

TEST_F(TweenTest, ATweenReachesItsEndOnceAndAKillNeverCompletesUnlessAsked) {
    int done = 0;
    auto t = tween::MoveLocal(box, {10, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([&] { ++done; });
    Frames(5, 0.1f);
    EXPECT_NEAR(box->localPosition.x, 5, 1e-4);
    EXPECT_TRUE(t.IsActive());
    // Runs to 1.5 seconds, well past the end, to show that the callback does not fire again and
    // the position does not overshoot.
    Frames(10, 0.1f);
    EXPECT_EQ(box->localPosition, (Vec3{10, 0, 0}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());

    auto killed = tween::Scale(box, {2, 2, 2}, 1).OnComplete([&] { ++done; });
    Frames(5, 0.1f);
    // Stops halfway: the scale stays where it was and the callback is dropped.
    killed.Kill();
    Frames(10, 0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_LT(box->localScale.x, 2);

    auto finished = tween::RotateLocal(box, {0, 90, 0}, 1).OnComplete([&] { ++done; });
    // With true, the tween jumps to its end value and runs its callback inside the call, without a
    // frame.
    finished.Kill(true);
    EXPECT_EQ(box->localEulerAngles, (Vec3{0, 90, 0}));
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, RealTimeTweensRunWhileGameTimeStandsStill) {
    engine::Time::SetTimeScale(0);
    auto* group = box->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    tween::Fade(group, 1, 0.5f).SetUnscaled();
    tween::MoveLocalX(box, 4, 0.5f);
    // One real second, twice what either tween needs, but zero game time. The fade finishes and
    // the move does not start.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(box->localPosition.x, 0);
    // The scale is global. Failed EXPECT checks do not end the test, so this line is still
    // reached.
    engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, PathsPassTheirPointsAndShakesComeBack) {
    box->localPosition = {0, 0, 0};
    // The path starts at the box's own position, so its length is 3 up plus 4 across.
    tween::MovePath(box, {{0, 3, 0}, {4, 3, 0}}, 1, engine::PathType::Linear).SetEase(engine::Ease::Linear);
    Frames(3, 0.1f);  // 30 % of 7 units: still on the way up
    EXPECT_NEAR(box->localPosition.y, 2.1f, 1e-3);
    Frames(7, 0.1f);
    EXPECT_EQ(box->localPosition, (Vec3{4, 3, 0}));

    engine::SceneObject* curve = engine::Scene::Current().CreateRoot("Curve");
    tween::MovePath(curve, {{1, 1, 0}, {2, 0, 0}}, 1, engine::PathType::CatmullRom).SetEase(engine::Ease::Linear);
    Frames(10, 0.1f);
    EXPECT_NEAR(curve->localPosition.x, 2, 1e-4);

    box->localScale = {1, 1, 1};
    // Without this flag, a shake that did nothing would also pass the final check.
    bool moved = false;
    tween::ShakeScale(box, 0.1f, 0.1f, 1, 90, true);
    // Single frames of 0.01 cover the 0.1 seconds and let the scale be seen while it is displaced.
    for (int i = 0; i < 10; ++i) {
        Frames(1, 0.01f);
        moved = moved || !(box->localScale == Vec3{1, 1, 1});
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(box->localScale, (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, DestroyingTheTargetStopsItsTweensQuietly) {
    int done = 0;
    auto t = tween::Move(box, {5, 5, 5}, 1).OnComplete([&] { ++done; });
    EXPECT_TRUE(tween::IsTweening(box));
    // Destroys the box, so the pointer must not be used from here on; only the tween's handle is.
    engine::Scene::Current().Clear();
    // Two seconds would be enough to finish the tween, so a count of zero means it was dropped,
    // not still waiting.
    Frames(20, 0.1f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine::Tweens().ActiveCount(), 0u);
}

}  // namespace
