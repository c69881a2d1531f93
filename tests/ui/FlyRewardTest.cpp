// The flying bonus over the main screen: when it shows, which bonus it offers, how it
// moves, when it leaves, and a tap on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MainScreenFixture.h"
#include "engine/scene/Camera.h"
#include "engine/time/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "ui/FlyRewardWindow.h"

namespace {

// Drives the flying bonus with messages and simulated frames. Offer posts ShowFlyReward, the proxy
// on the main window picks a bonus and flies it, and HideFlyReward marks the end, which the tests
// count through Posts. Whether anything shows depends on income, so floors are stored before
// StartGame, which loads them. The path test at the end needs no running game and checks the path
// function alone.
class FlyRewardTest : public MainScreenTest {
protected:
    static inline const std::string FLY = "Win_MainWindow/Root/FlyReward";
    FlyRewardProxy& Fly() { return *Main().flyRewardProxy; }
    std::vector<std::string> ShownLooks() {
        std::vector<std::string> out;
        for (auto& look : At(FLY + "/Button/fly")->Children())
            if (look->ActiveSelf()) out.push_back(look->Name());
        return out;
    }
    void Offer() { Send::Instance().SendMsg<SendType::ShowFlyReward>(); }
    static bool Near(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::Distance(a, b) < 1e-3f; }
};

TEST_F(FlyRewardTest, WithoutIncomeTheOfferStaysHiddenAndTheNextOneIsCountedDown) {
    StartGame();
    Posts<SendType::HideFlyReward> hides;
    Offer();
    EXPECT_EQ(hides.count, 1);  // at once, so the boost manager starts counting again
    // A shown offer is gone after about 32 s, so 40 s would also reveal a late second hide.
    Run(40, 0.25);
    EXPECT_FALSE(Shown(FLY));
    EXPECT_EQ(hides.count, 1);
}

TEST_F(FlyRewardTest, ARunningBoostAndAutoCollectLeaveOnlyFiveMinutesOfIncome) {
    StoreBuiltFloors(3);
    StartGame();
    Send::Instance().SendMsg<SendType::OpenBoost>();
    Send::Instance().SendMsg<SendType::OpenAutoCollect>();
    // Repeating the offer makes it likely that a pick which only sometimes falls on coin is
    // caught.
    for (int i = 0; i < 8; ++i) {
        Offer();
        ASSERT_TRUE(Shown(FLY));
        EXPECT_EQ(Fly().curRewardType, FlyRewardType::Coin);
        EXPECT_DOUBLE_EQ(Fly().reward, FactoryMgr::Instance().FactorysPerSecondIncome * 300);
        EXPECT_EQ(ShownLooks(), std::vector<std::string>{"Bonus_3"});
    }
}

TEST_F(FlyRewardTest, ItEntersSwingsBetweenTheSidesAndLeavesAfterThirtySeconds) {
    StoreBuiltFloors(1);
    StartGame();
    Posts<SendType::HideFlyReward> hides;
    Offer();
    engine::SceneObject* fly = At(FLY);
    EXPECT_TRUE(Near(fly->WorldPosition(), {4, -1, 99}));
    const std::vector<engine::Vec3> targets = Fly().posList;
    // A side of 1 matches the listed targets as they are, and -1 matches them mirrored to the
    // other side. A target with x 0 matches both.
    auto isTarget = [&](engine::Vec3 p, float side) {
        for (auto t : targets)
            if (Near(p, {t.x * side, t.y, t.z})) return true;
        return false;
    };
    Run(2.05, 0.05);  // in: to a target on the right (or the middle)
    EXPECT_TRUE(isTarget(fly->WorldPosition(), 1)) << fly->WorldPosition().x << "," << fly->WorldPosition().y;
    engine::Vec3 first = fly->WorldPosition();
    Run(4, 0.05);  // the first swing, to the other side
    EXPECT_TRUE(isTarget(fly->WorldPosition(), -1));
    // The point straight across from the first one is ruled out as the end of the swing. For a
    // first point with x 0 that is the point itself.
    EXPECT_FALSE(Near(engine::Vec3{-first.x, first.y, first.z}, fly->WorldPosition()));  // never the same point twice
    Run(7, 0.05);  // rest, then back again
    EXPECT_TRUE(isTarget(fly->WorldPosition(), 1));
    // 2.05 + 4 + 7 = 13.05 s have passed, so this run stops at 29.9 s, just before the bonus
    // starts to leave.
    Run(29.9 - 13.05, 0.05);
    EXPECT_TRUE(Shown(FLY));
    EXPECT_EQ(hides.count, 0);
    Run(2.0, 0.05);  // leaving since 30 s: gone at about 32 s
    EXPECT_EQ(hides.count, 0);
    // 31.9 s had passed without a hide. This brings the total to 32.2 s, past the end of the exit.
    Run(0.3, 0.05);
    EXPECT_EQ(hides.count, 1);
    EXPECT_FALSE(Shown(FLY));
}

TEST_F(FlyRewardTest, ATapHidesItAndOpensTheBonusWindowWithItsOffer) {
    StoreBuiltFloors(1);
    StartGame();
    Posts<SendType::HideFlyReward> hides;
    Offer();
    Run(3);
    Tap(FLY + "/Button");
    EXPECT_EQ(hides.count, 1);
    EXPECT_FALSE(Shown(FLY));
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    const FlyRewardWindow& window = *FlyRewardWindow::Instance();
    EXPECT_EQ(window.curRewardType, Fly().curRewardType);
    if (window.curRewardType == FlyRewardType::Coin) {
        EXPECT_DOUBLE_EQ(window.reward, Fly().reward);
    }
    Run(40, 0.25);  // no motion left running
    EXPECT_EQ(hides.count, 1);
}

TEST_F(FlyRewardTest, ItIsDrawnAndTakenBetweenTheBarsWithATargetWiderThanItsArt) {
    StoreBuiltFloors(1);
    StartGame();
    Offer();
    const float bottomPanelTop = 400, topBarBottom = 1920 - 300;  // view pixels from the bottom
    // Both start at the opposite end of the view, so the first sample replaces both.
    float lowest = 1920, highest = 0;
    // 120 samples a quarter of a second apart cover the 30 s until the bonus starts to leave.
    for (int i = 0; i < 120; ++i) {
        Run(0.25, 0.05);
        std::string why;
        auto at = ScriptPlayer::CentreOf(FLY + "/Button", why);
        ASSERT_TRUE(at) << why;
        lowest = std::min(lowest, at->y);
        highest = std::max(highest, at->y);
    }
    EXPECT_GT(lowest, bottomPanelTop);
    EXPECT_LT(highest, topBarBottom);
    auto* art = engine::RectTransform::Of(At(FLY + "/Button/fly"));
    auto* target = engine::RectTransform::Of(At(FLY + "/Button"));
    EXPECT_GT(target->LocalRect().width, art->LocalRect().width + 100);
    EXPECT_GT(target->LocalRect().height, art->LocalRect().height + 100);
}

// Hovering over a floor's level button, the bonus's reach leaves the tap to the button;
// a tap on its art still takes the bonus.
TEST_F(FlyRewardTest, ItsReachGivesWayToAButtonItPassesOverButItsArtDoesNot) {
    // The cash pays for the floor level that the first tap is meant to buy.
    StoreBuiltFloors(1, 1000);
    StartGame();
    Offer();
    Run(3);
    // Both motions and the delay have to stop, or the frames run below would carry the bonus away
    // from where the test puts it.
    Fly().moveTW.Kill();
    Fly().repeTW.Kill();
    engine::Tasks().Stop(Fly().coDelay);
    const std::string level = "Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)/productLineUI/btnUpgrade";
    std::string why;
    auto button = ScriptPlayer::CentreOf(level, why);
    ASSERT_TRUE(button) << why;
    // The art's centre 130 px above the button: the button lies in the reach, off the art.
    const engine::Vec2 want{button->x, button->y + 130};
    // Half the view is 960 px high and spans INTERFACE_HALF_HEIGHT world units, which gives the
    // world length of one pixel.
    const float worldPerPixel = engine::ScreenProjection::INTERFACE_HALF_HEIGHT / 960.f;
    // A pass measures the gap left by the one before and moves the bonus by it. The check after
    // the loop accepts a remaining height error of 2 px.
    for (int i = 0; i < 3; ++i) {
        auto art = ScriptPlayer::CentreOf(FLY + "/Button/fly", why);
        ASSERT_TRUE(art) << why;
        engine::Vec3 at = Fly().Trans->WorldPosition();
        at.x += (want.x - art->x) * worldPerPixel / FlyRewardProxy::SHOWN_SCALE_X;
        at.y += (want.y - art->y) * worldPerPixel / FlyRewardProxy::SHOWN_SCALE_Y;
        Fly().Trans->SetWorldPosition(at);
        Frame();
    }
    auto art = ScriptPlayer::CentreOf(FLY + "/Button/fly", why);
    ASSERT_TRUE(art);
    ASSERT_NEAR(art->y, want.y, 2);
    TapAt(*button);
    Frame();
    // The floor was stored at level 1, so level 2 shows that the tap reached the button beneath
    // the bonus's reach.
    EXPECT_EQ(Factory().Floors().front()->Level(), 2);
    EXPECT_TRUE(Shown(FLY));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    TapAt(*art);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
}

TEST(FlyRewardPathTest, APathWavesFromAboveItsStartToItsEnd) {
    engine::Vec3 start{2, 2, 99}, end{-2, -4, 99};
    auto path = FlyRewardProxy::GetMovePath(start, end, 5);
    ASSERT_EQ(path.size(), 5u);
    // The path begins 0.4 above the given start: 2 becomes 2.4.
    EXPECT_TRUE(path.front() == (engine::Vec3{2, 2.4f, 99}));
    EXPECT_TRUE(path.back() == end);
    for (int i = 1; i <= 3; ++i) {
        const engine::Vec3& p = path[static_cast<std::size_t>(i)];
        // The x distance of 4 is divided by the number of points, 5, and not by the four gaps.
        // Points 1 to 3 lie at 1.2, 0.4 and -0.4, and the last step is then 1.6 long, to -2.
        EXPECT_NEAR(p.x, 2 - 0.8f * static_cast<float>(i), 1e-5f);
        // The wave runs around the raised start height and not along the line to the end. Points 1
        // and 3 lie between 2.45 and 2.55, point 2 between 2.25 and 2.35.
        float wave = p.y - 2.4f;
        EXPECT_GE(std::fabs(wave), 0.05f - 1e-5f);
        EXPECT_LE(std::fabs(wave), 0.15f + 1e-5f);
        EXPECT_EQ(wave > 0, i % 2 == 1) << i;
        EXPECT_EQ(p.z, FlyRewardProxy::Z_POS);
    }
}

}  // namespace
