/*
 * Moves a pooled icon in two tweens, a burst away from the spawn point and a flight to the target.
 * SetData prepares the icon, Spawn starts the burst, its completion calls Collect, and arrival
 * plays a sound and calls ClearData, which recycles the object.
 */
#include "scene/FxCoinProxy.h"

#include "core/GameSounds.h"
#include "core/LookRandom.h"
#include "core/ObjectPool.h"
#include "core/ToolMgr.h"
#include "core/Util.h"
#include "scene/ControlLookup.h"

void FxCoinProxy::Awake() { imgCoin = panel::Control<engine::Image>(gameObject(), "imgIcon", {}, {}); }

void FxCoinProxy::SetData(const std::string& _iconStr) {
    Util::SetSprite(imgCoin, _iconStr, "UI", false);
    canCollect = false;
    gameObject()->SetActive(true);
}

void FxCoinProxy::Spawn(engine::Vec3 _spawnPos, engine::Vec3 _targetPos, float _radius, float size) {
    engine::SceneObject* go = gameObject();
    go->SetWorldPosition(_spawnPos);
    spawnPos = _spawnPos;
    targetPos = _targetPos;
    go->localScale = {size, size, size};
    float angle = static_cast<float>(LookRandom::Below(361));
    // Turns a point _radius above the spawn point around it by a whole number of degrees from 0 to
    // 360.
    flyPos = ToolMgr::GetRotPos({_spawnPos.x, _spawnPos.y + _radius, _spawnPos.z}, _spawnPos, angle, false);
    tweener.Kill();
    // Half a second per unit, so a radius of 1 takes 0.5 s.
    tweener = engine::tween::Move(go, flyPos, engine::Vec3::Distance(_spawnPos, flyPos) * 0.5f).OnComplete([this] {
        canCollect = true;
        Collect();
    });
}

void FxCoinProxy::Collect() {
    if (!canCollect) return;
    // Cleared at once, so another call during the flight cannot restart it.
    canCollect = false;
    tweener.Kill();
    engine::SceneObject* go = gameObject();
    float time = engine::Vec3::Distance(go->WorldPosition(), targetPos) / speed;
    tweener = engine::tween::Move(go, targetPos, time).OnComplete([this] {
        GameSounds::Play(GameSounds::COIN_ARRIVE);
        ClearData();
    });
}

void FxCoinProxy::ClearData() {
    // Stops the motion before pooling, or the tween would go on moving an object that may be in
    // use again.
    tweener.Kill();
    canCollect = false;
    ObjectPool::Instance().Recycle(gameObject(), false);
}
