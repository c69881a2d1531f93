#pragma once
// Hands out copies of scene templates and takes them back for reuse, so that the
// objects made per customer and per coin are not created again and again. Copies are
// named after their template plus "(Clone)" and are found again under their current
// name when recycled.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"

class ObjectPool : public Singleton<ObjectPool> {
public:
    void Init();
    engine::SceneObject* Get(const std::string& name, engine::SceneObject* parent, bool isResetPos);
    engine::SceneObject* Get(const std::string& name, bool isResetPos);
    engine::SceneObject* Get(const std::string& path, const std::string& name, engine::SceneObject* parent,
                             bool isResetPos);
    engine::SceneObject* GetTrans() const { return poolTrans; }
    engine::SceneObject* PoolTrans() const { return poolTrans; }
    engine::SceneObject* Recycle(engine::SceneObject* o, bool isResetParent);
    void Clear();
    std::size_t IdleCount(const std::string& objectName) const;

private:
    friend class Singleton<ObjectPool>;
    ObjectPool() = default;
    engine::SceneObject* GetGO(const std::string& path, const std::string& name, engine::SceneObject* parent,
                               bool isResetPos);

    std::map<std::string, std::vector<engine::SceneObject*>> poolDic;
    std::map<std::string, std::shared_ptr<engine::Template>> GODic;
    engine::SceneObject* poolTrans = nullptr;
};
