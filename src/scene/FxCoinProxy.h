#pragma once
// A reward icon that bursts out of a point and flies into its balance on the top bar.
// It first jumps a short way (the burst radius, in a random direction) from where the
// reward was paid, then flies to the target at a steady speed and goes back to the
// object pool. A pointer passing over it sends it on its way early.
#include <string>

#include "engine/animation/Tween.h"
#include "engine/controls/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

class FxCoinProxy : public engine::Component, public engine::IPointerEnterHandler {
public:
    static constexpr float speed = 5.f;  // world units per second on the way to the target

    engine::Image* imgCoin = nullptr;
    engine::Vec3 spawnPos{}, flyPos{}, targetPos{};
    engine::Tween tweener;
    bool canCollect = false;

    void Awake() override;
    // Shows the icon (from the "UI" atlas) and makes the coin ready for a new flight.
    void SetData(const std::string& _iconStr);
    void Spawn(engine::Vec3 _spawnPos, engine::Vec3 _targetPos, float _radius, float size);
    // On to the target, once the burst is over (or the pointer touched it).
    void Collect();
    void ClearData();

    void OnPointerEnter(const engine::PointerEventData&) override { Collect(); }
};
