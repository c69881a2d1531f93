/*
 * Converts between world space and screen pixels, and keeps the list of cameras that have woken.
 * ScreenProjection is a snapshot: ForCamera copies the lens settings and inverts the object's
 * transform, so a projection kept after the camera moves is out of date. Cameras join the list in
 * Awake and leave it in their destructor, and Main searches that list.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static auto* cameras = new std::vector<Camera*>();  // cameras may outlive static destruction
    return *cameras;
}
}  // namespace

Viewport Viewport::Letterbox(int outputWidth, int outputHeight) {
    const double aspect = static_cast<double>(Screen::DEFAULT_WIDTH) / Screen::DEFAULT_HEIGHT;
    Viewport v;
    if (outputWidth <= 0 || outputHeight <= 0) return v;
    // An output wider than the default shape keeps its full height and gets side bars; otherwise
    // it keeps its full width.
    if (static_cast<double>(outputWidth) / outputHeight > aspect) {
        v.height = outputHeight;
        v.width = static_cast<int>(std::lround(outputHeight * aspect));
    } else {
        v.width = outputWidth;
        v.height = static_cast<int>(std::lround(outputWidth / aspect));
    }
    // Integer halving: an odd spare pixel ends up on the far side.
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

ScreenProjection ScreenProjection::Interface(float width, float height) {
    ScreenProjection p;
    p.orthographic = true;
    p.halfHeight = INTERFACE_HALF_HEIGHT;
    p.width = width;
    p.height = height;
    return p;
}

ScreenProjection ScreenProjection::ForCamera(const Camera& camera, float width, float height) {
    ScreenProjection p;
    p.orthographic = camera.orthographic;
    p.halfHeight = camera.orthographicSize;
    // Half the angle, turned from degrees to radians: 60 degrees gives tan 30, about 0.577.
    p.tanHalfFov = std::tan(camera.fieldOfView * 0.5f * 0.017453292f);
    p.nearClip = camera.nearClipPlane;
    p.farClip = camera.farClipPlane;
    p.width = width;
    p.height = height;
    if (const SceneObject* o = camera.gameObject()) {
        // Cameras are never scaled: the inverse of their rotation and position is the view.
        Mat4 world = o->WorldMatrix();
        p.view = world.InverseAffine();
    }
    return p;
}

Vec3 ScreenProjection::Project(Vec3 world) const {
    Vec3 c = view.TransformPoint(world);
    float aspect = width / height;
    if (orthographic) {
        // Scales to -1..1 across the view, then to pixels. With halfHeight 5 and a height of 1920,
        // c.y = 2.5 gives 0.5 and so pixel 1440.
        float x = c.x / (halfHeight * aspect), y = c.y / halfHeight;
        return {(x + 1) * 0.5f * width, (y + 1) * 0.5f * height, c.z};
    }
    // At or behind the camera the division has no meaning; x and y are placeholders, so check z
    // before using them.
    if (c.z <= 1e-6f) return {0, 0, c.z};
    float x = c.x / (c.z * tanHalfFov * aspect), y = c.y / (c.z * tanHalfFov);
    return {(x + 1) * 0.5f * width, (y + 1) * 0.5f * height, c.z};
}

// Undoes Project when given the z it returned as the distance.
Vec3 ScreenProjection::Unproject(Vec2 screen, float distance) const {
    float aspect = width / height;
    float x = screen.x / width * 2 - 1, y = screen.y / height * 2 - 1;
    Vec3 c;
    if (orthographic) {
        c = {x * halfHeight * aspect, y * halfHeight, distance};
    } else {
        c = {x * distance * tanHalfFov * aspect, y * distance * tanHalfFov, distance};
    }
    return view.InverseAffine().TransformPoint(c);
}

float ScreenProjection::PixelsPerUnit(float distance) const {
    // A height of 1920 over 2 * 5 units gives 192 pixels per unit at any distance.
    if (orthographic) return height / (2 * halfHeight);
    if (distance <= 1e-6f) return 0;
    return height / (2 * distance * tanHalfFov);
}

// Leaves registered_ at false, so that the copy enters the list through its own Awake.
Camera::Camera(const Camera& other)
    : Copyable<Camera>(other),
      enabled(other.enabled),
      isMain(other.isMain),
      orthographic(other.orthographic),
      fieldOfView(other.fieldOfView),
      orthographicSize(other.orthographicSize),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      clearColor(other.clearColor),
      backgroundColor(other.backgroundColor),
      cullingMask(other.cullingMask) {}

Camera::~Camera() {
    auto& r = Registry();
    // Does nothing for a camera that never woke.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::Awake() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

Camera* Camera::Main() {
    // With several marked, the one that woke first wins.
    for (Camera* c : Registry())
        if (c->isMain) return c;
    return nullptr;
}

// This is the live list: waking or destroying a camera while looping over it invalidates the
// iteration.
const std::vector<Camera*>& Camera::All() { return Registry(); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ScreenProjection::ForCamera(*this, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))
        .Project(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ScreenProjection::ForCamera(*this, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))
        .Unproject({s.x, s.y}, s.z);
}

}  // namespace engine
