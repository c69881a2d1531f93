#pragma once
// Moves the scene's main camera along the factory tower. One-finger drags scroll the
// floors (vertical) and pan a little (horizontal); the camera follows its target with
// critically damped smoothing, never rises above one floor over the highest built one,
// and jumps back to its start whenever the factory changes. `IsClosest` tells the main
// screen that the view is far below the top of the tower (it posts CameraClosetChange
// whenever that changes); CameraToLastLockFloor flies the camera up to the newest floor.
// The camera does not move while three or more windows other than a message tip are open
// (the window manager posts that count, HeldWindowsChange, whenever it changes; the
// start-up's windows change it before play begins), or while it is off.
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"

namespace engine {
class Camera;
}

class CameraViewMgr : public Singleton<CameraViewMgr> {
public:
    static constexpr float perFloorHeight = 3.875f;
    static constexpr float smoothTime = 0.2f;
    static constexpr float addOffset = 1.75f;
    static constexpr float widest = -3.f;

    void Init();
    void Clear() { ClearMsg(); }
    void Update();
    void InitMsg();
    void ClearMsg();

    bool IsClosest() const { return m_isClosest; }
    bool ClosestLast() const;
    void ShowCamera(bool show);
    // Glides to a floor of the current factory (1 … 10), framed as the new-floor jump frames
    // the floor to build, as far as the tower goes.
    void CameraToFloor(int number);

    // Read by tests and the state dump.
    engine::Vec3 TargetPos() const { return targetPos; }
    engine::Vec3 DefaultPos() const { return defaultPos; }
    float Highest() const { return highest; }
    float FieldView() const { return fieldView; }
    engine::Camera* MainCamera() const { return m_camera; }

private:
    friend class Singleton<CameraViewMgr>;
    CameraViewMgr() = default;

    void GetHighest();
    void UpdateCamera();
    void UpdateCloset();
    void FloorUnlock(const NoArgs&);
    void FactoryChange(const NoArgs&);
    void OnUnlockAllView(const NoArgs&);
    void CameraToLastLockFloor(const NoArgs&);
    void OnHeldWindowsChange(const HeldWindowsChangeArgs& args) { heldWindows_ = args.count; }

    engine::Camera* m_camera = nullptr;
    engine::Vec2 downPos{}, inputPos{};
    engine::Vec3 defaultPos{}, lastPos{}, targetPos{}, velocity{};
    float highest = 0;
    float fieldView = 35;
    bool m_isClosest = false;
    std::size_t heldWindows_ = 0;
    engine::Subscriptions subs_;  // the messages it follows from Init on
};
