#pragma once
// Spins its object at a constant speed (degrees per second about x, y and z).
#include "engine/scene/SceneObject.h"

class RotateProxy : public engine::Component {
public:
    engine::Vec3 speed{};
    void Update() override;
};
