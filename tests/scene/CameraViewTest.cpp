// The camera's rules: field of view by screen shape, the height limit from the built
// floors, drag clamping and direction, freezing under windows, and the jump back on a
// factory change.
#include "SceneFixture.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "engine/templates/ComponentRegistry.h"
#include "ui/BaseWindow.h"

namespace {

engine::Camera& Cam() { return *CameraViewMgr::Instance().MainCamera(); }

}  // namespace

TEST_F(SceneTest, FieldOfViewFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float fov;
    } cases[] = {{1536, 2048, 30}, {1080, 1920, 35}, {1080, 2340, 40}, {700, 1000, 35}, {1000, 2000, 40}};
    Start();
    for (const Case& c : cases) {
        CameraViewMgr::ResetForTests();
        engine::Camera::Main()->fieldOfView = 35;
        engine::Screen::SetSize(c.w, c.h);
        CameraViewMgr::Instance().Init();
        EXPECT_FLOAT_EQ(Cam().fieldOfView, c.fov) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(CameraViewMgr::Instance().FieldView(), 35);
        CameraViewMgr::Instance().ClearMsg();
    }
}

TEST_F(SceneTest, TheCameraRisesOneFloorAboveTheHighestBuiltOne) {
    for (int id = 1; id <= 9; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 1);
    StartScene();
    CameraViewMgr& cam = CameraViewMgr::Instance();
    const float start = cam.DefaultPos().y;
    EXPECT_FLOAT_EQ(cam.Highest(), start + 38.75f);
    cash().SetGold(1e12);
    ASSERT_TRUE(Floor(10).TryUnlock(true, false));
    EXPECT_FLOAT_EQ(cam.Highest(), start + 40.875f);
}

TEST_F(SceneTest, DragsMoveTheTargetOppositeToTheFingerWithinBounds) {
    for (int id = 1; id <= 5; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 1);
    StartScene();
    CameraViewMgr& cam = CameraViewMgr::Instance();
    const engine::Vec3 start = cam.DefaultPos();
    auto drag = [&](engine::Vec2 from, engine::Vec2 to) {
        host.StepFrame(1.f / 30);
        engine::Input::PointerDown(from);
        cam.Update();
        host.StepFrame(1.f / 30);
        engine::Input::PointerMove(to);
        cam.Update();
        host.StepFrame(1.f / 30);
        engine::Input::PointerUp(to);
        cam.Update();
    };
    // Finger down by a fifth of the screen (pixel y grows upwards): the view climbs 3 units.
    drag({540, 960}, {540, 960 - 384});
    EXPECT_NEAR(cam.TargetPos().y, start.y + 3, 1e-3);
    // Finger up by a whole screen: back to the start height, not below it.
    drag({540, 960}, {540, 960 + 1920});
    EXPECT_FLOAT_EQ(cam.TargetPos().y, start.y);
    // Far down: stops at the height limit.
    drag({540, 1900}, {540, -20000});
    EXPECT_FLOAT_EQ(cam.TargetPos().y, cam.Highest());
    // Sideways: finger left stops at the start x, finger right at -3.
    drag({900, 960}, {100, 960});
    EXPECT_FLOAT_EQ(cam.TargetPos().x, start.x);
    drag({100, 960}, {1000, 960});
    EXPECT_FLOAT_EQ(cam.TargetPos().x, -3);
    EXPECT_FLOAT_EQ(cam.TargetPos().z, start.z);
    // The camera itself follows smoothly and arrives.
    const float before = Cam().gameObject()->localPosition.y;
    Run(0.1f);
    const float during = Cam().gameObject()->localPosition.y;
    EXPECT_GT(during, before);
    EXPECT_LT(during, cam.Highest());
    Run(3);
    EXPECT_NEAR(Cam().gameObject()->localPosition.y, cam.Highest(), 1e-3);
}

TEST_F(SceneTest, ThreeOpenWindowsFreezeTheCameraAndAFactoryChangeResetsIt) {
    StartScene();
    CameraViewMgr& cam = CameraViewMgr::Instance();
    Send::Instance().SendMsg<SendType::CameraToLastLockFloor>();
    EXPECT_FLOAT_EQ(cam.TargetPos().x, -0.5f);
    EXPECT_FLOAT_EQ(cam.TargetPos().y, cam.Highest());
    Step();
    for (const char* name : {"FreezeA", "FreezeB", "FreezeC"}) {
        engine::ComponentRegistry::RegisterPlain<BaseWindow>(name);
        Write(std::string("ui/Win_") + name,
              {{"name", name}, {"components", {{{"type", name}}, {{"type", "WindowInfo"}}}}});
        WindowMgr::Instance().OpenWindow(name);
    }
    ASSERT_GE(WindowMgr::Instance().OpenList().size(), 3u);
    const engine::Vec3 frozen = Cam().gameObject()->localPosition;
    Run(0.5f);
    EXPECT_EQ(Cam().gameObject()->localPosition, frozen);
    WindowMgr::Instance().CloseWindow("FreezeC");
    Run(0.5f);
    EXPECT_NE(Cam().gameObject()->localPosition, frozen);
    // A factory change puts the camera back at once.
    Send::Instance().SendMsg<SendType::FactoryChange>();
    EXPECT_EQ(Cam().gameObject()->localPosition, cam.DefaultPos());
    EXPECT_EQ(cam.TargetPos(), cam.DefaultPos());
}

TEST_F(SceneTest, IsClosestTellsWhenTheViewIsFarBelowTheTop) {
    for (int id = 1; id <= 6; ++id) LocalSave::SetInt(SaveKeys::FloorLevel(id, 1), 1);
    StartScene();
    int posts = 0;
    struct Counter {
        int* n;
        void On(const NoArgs&) { ++*n; }
    } counter{&posts};
    Send::Subscription listening = Send::Instance().Subscribe<SendType::CameraClosetChange>(&counter, &Counter::On);
    Step();
    EXPECT_TRUE(CameraViewMgr::Instance().IsClosest());
    EXPECT_EQ(posts, 1);
    Send::Instance().SendMsg<SendType::CameraToLastLockFloor>();
    Step();
    EXPECT_FALSE(CameraViewMgr::Instance().IsClosest());
    EXPECT_EQ(posts, 2);
}
