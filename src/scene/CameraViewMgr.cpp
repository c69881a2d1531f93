/*
 * Moves the camera towards targetPos with a spring on each Update, then announces when the view
 * crosses the far-from-the-top threshold. Drags, the jump to the newest floor and CameraToFloor
 * write only the target, while a factory change also writes the camera's own position. The
 * ceiling, highest, is recomputed from the unlocked floor count when floor or factory messages
 * arrive. Init has to run first: it finds the camera, records its start position and subscribes to
 * those messages.
 */
#include "scene/CameraViewMgr.h"

#include <algorithm>

#include "core/Send.h"
#include "economy/FactoryMgr.h"
#include "engine/base/Log.h"
#include "engine/controls/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"

namespace {

// The usual critically damped spring (no speed limit), advanced by one step of dt.
engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity, float smoothTime, float dt) {
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), the spring's decay over the step. It stays between 0 and 1 for x of
    // zero or more, so a long frame cannot make the motion blow up: with omega 10 and dt 0.1, x is
    // 1 and e about 0.368.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 c = current - target;
    const engine::Vec3 t = (velocity + c * omega) * dt;
    velocity = (velocity - t * omega) * e;
    engine::Vec3 next = target + (c + t) * e;
    const engine::Vec3 toTarget = target - current, past = next - target;
    // A positive dot product means the step went past the target as seen from the current
    // position, so it is cut short there.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        next = target;
        // Arriving exactly: the spring comes to rest (and a zero frame divides nothing).
        velocity = {0, 0, 0};
    }
    return next;
}

}  // namespace

void CameraViewMgr::Init() {
    m_camera = engine::Camera::Main();
    if (m_camera) {
        fieldView = m_camera->fieldOfView;
        const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
        const float aspect = h > 0 ? w / h : 0.5625f;
        // Wide screens narrow the view and tall ones widen it; in between the scene's own value
        // stays. 768x1024 gives 0.75 and 30, 1080x2400 gives 0.45 and 40, 1080x1920 gives 0.5625
        // and no change. fieldView keeps the value from before this choice.
        if (aspect > 0.7f)
            m_camera->fieldOfView = 30;
        else if (aspect <= 0.5f)
            m_camera->fieldOfView = 40;
        if (m_camera->gameObject()) defaultPos = m_camera->gameObject()->localPosition;
    }
    targetPos = lastPos = defaultPos;
    GetHighest();
    InitMsg();
}

void CameraViewMgr::InitMsg() {
    Send& send = Send::Instance();
    subs_ += send.Subscribe<SendType::FloorUnlock>(this, &CameraViewMgr::FloorUnlock);
    subs_ += send.Subscribe<SendType::FactoryChange>(this, &CameraViewMgr::FactoryChange);
    subs_ += send.Subscribe<SendType::UnlockAllView>(this, &CameraViewMgr::OnUnlockAllView);
    subs_ += send.Subscribe<SendType::CameraToLastLockFloor>(this, &CameraViewMgr::CameraToLastLockFloor);
    subs_ += send.Subscribe<SendType::HeldWindowsChange>(this, &CameraViewMgr::OnHeldWindowsChange);
}

void CameraViewMgr::ClearMsg() { subs_.Reset(); }

void CameraViewMgr::Update() {
    UpdateCamera();
    UpdateCloset();
}

void CameraViewMgr::GetHighest() {
    const int n = FactoryMgr::Instance().GetUnlcokFloorCount();
    // Three unlocked floors put the ceiling at 4 * 3.875 = 15.5 above the start; ten give 42.625
    // less 1.75, so 40.875.
    highest = defaultPos.y + perFloorHeight * static_cast<float>(n + 1);
    if (n >= 10) highest -= addOffset;
}

void CameraViewMgr::UpdateCamera() {
    // The main screen and the top bar are two windows; a third one holds the tower still. A
    // message tip passes, so a refusal does not stop a drag.
    if (!m_camera || !m_camera->enabled || heldWindows_ >= 3) return;
    engine::SceneObject* go = m_camera->gameObject();
    if (!go) return;
    if (engine::Input::GetPointerDown()) {
        downPos = engine::Input::PointerPosition();
        lastPos = targetPos;
    }
    if (engine::Input::GetPointer()) {
        inputPos = engine::Input::PointerPosition();
        const float w = static_cast<float>(std::max(engine::Screen::Width(), 1));
        const float h = static_cast<float>(std::max(engine::Screen::Height(), 1));
        // The offset is measured from the press point and applied to the target held at the press,
        // so nothing accumulates between frames. A drag over the full height is worth 15 units.
        // The inner max keeps the clamp's upper bound from falling below its lower one.
        targetPos.y = std::clamp(lastPos.y - (inputPos.y - downPos.y) / h * 15.f, defaultPos.y, std::max(highest, defaultPos.y));
        targetPos.x = std::clamp(lastPos.x - (inputPos.x - downPos.x) / w * 15.f, std::min(widest, defaultPos.x), defaultPos.x);
    }
    go->localPosition = SmoothDamp(go->localPosition, targetPos, velocity, smoothTime, engine::Time::DeltaTime());
}

bool CameraViewMgr::ClosestLast() const { return highest - targetPos.y > 2 * perFloorHeight; }

void CameraViewMgr::UpdateCloset() {
    const bool closest = ClosestLast();
    if (closest != m_isClosest) {
        // Stored before the message goes out, so a listener that asks IsClosest gets the new
        // answer.
        m_isClosest = closest;
        Send::Instance().SendMsg<SendType::CameraClosetChange>();
    }
}

void CameraViewMgr::FloorUnlock(const NoArgs&) { GetHighest(); }

void CameraViewMgr::FactoryChange(const NoArgs&) {
    // The camera itself is moved as well as its target, otherwise it would glide down from the old
    // factory's height.
    lastPos = targetPos = defaultPos;
    if (m_camera && m_camera->gameObject()) m_camera->gameObject()->localPosition = defaultPos;
    GetHighest();
}

void CameraViewMgr::OnUnlockAllView(const NoArgs&) { GetHighest(); }

void CameraViewMgr::CameraToLastLockFloor(const NoArgs&) {
    targetPos.x = -0.5f;
    targetPos.y = highest;
}

void CameraViewMgr::CameraToFloor(int number) {
    targetPos.x = -0.5f;
    targetPos.y = std::clamp(defaultPos.y + perFloorHeight * static_cast<float>(number), defaultPos.y,
                             std::max(highest, defaultPos.y));
}

void CameraViewMgr::ShowCamera(bool show) {
    if (!m_camera) {
        engine::Log::Error("m_camera is not find");
        return;
    }
    if (m_camera->enabled != show) m_camera->enabled = show;
}
