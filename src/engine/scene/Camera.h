#pragma once
// Cameras draw the 3D scene (everything outside screen-space canvases). A perspective
// camera looks along its forward axis (+z of its object) with a vertical field of view;
// an orthographic one shows `orthographicSize` units above and below its centre. The
// main camera is the one marked `isMain`; it stays findable while switched off.
//
// ScreenProjection maps world points to screen pixels (y up, origin at the lower left of
// the view) for a camera, and for the interface, whose canvases all share one space:
// the interface camera at the origin looking along +z, orthographic, showing
// INTERFACE_HALF_HEIGHT units above and below the centre.
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Camera;

struct ScreenProjection {
    static constexpr float INTERFACE_HALF_HEIGHT = 5.f;

    bool orthographic = true;
    float halfHeight = INTERFACE_HALF_HEIGHT;  // orthographic: units above the centre
    float tanHalfFov = 0.577f;                 // perspective
    float nearClip = 0.3f, farClip = 1000.f;
    Mat4 view;  // world to camera space
    float width = 1080, height = 1920;  // pixels of the view

    static ScreenProjection Interface(float width, float height);
    static ScreenProjection ForCamera(const Camera& camera, float width, float height);

    // x, y: screen pixels (y up); z: distance in front of the camera (≤ 0: behind it).
    Vec3 Project(Vec3 world) const;
    // The world point at the given screen position and distance in front of the camera.
    Vec3 Unproject(Vec2 screen, float distance) const;
    // Screen pixels per world unit at a distance (the scale sprites are drawn at).
    float PixelsPerUnit(float distance) const;
};

class Camera : public Copyable<Camera> {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    bool enabled = true;
    bool isMain = false;
    bool orthographic = false;
    float fieldOfView = 60.f;  // vertical, degrees
    float orthographicSize = 5.f;
    float nearClipPlane = 0.3f, farClipPlane = 1000.f;
    float depth = 0;  // cameras draw in increasing depth
    bool clearColor = true;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    unsigned cullingMask = ~0u;  // bit n set: objects of layer n are drawn

    void Awake() override;

    static Camera* Main();
    static const std::vector<Camera*>& All();

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screenAndDistance) const;

private:
    bool registered_ = false;
};

}  // namespace engine
