/*
 * All Get overloads end in GetGO, which reuses an idle object filed under name plus "(Clone)" or
 * instantiates the template kept in GODic. Recycle deactivates an object and files it in poolDic,
 * where the next GetGO for that key finds it. Init sets up poolTrans, the parent for parked
 * objects, and is harmless to repeat.
 */
#include "core/ObjectPool.h"

#include "core/LocalAssetMgr.h"

void ObjectPool::Init() {
    if (!poolTrans) poolTrans = engine::Scene::Current().CreateRoot("Pool");
}

engine::SceneObject* ObjectPool::Get(const std::string& name, engine::SceneObject* parent, bool isResetPos) {
    return GetGO("", name, parent, isResetPos);
}

engine::SceneObject* ObjectPool::Get(const std::string& name, bool isResetPos) {
    // Before Init poolTrans is null, so a fresh copy becomes a scene root.
    return GetGO("", name, poolTrans, isResetPos);
}

engine::SceneObject* ObjectPool::Get(const std::string& path, const std::string& name, engine::SceneObject* parent,
                                     bool isResetPos) {
    return GetGO(path, name, parent, isResetPos);
}

engine::SceneObject* ObjectPool::GetGO(const std::string& path, const std::string& name, engine::SceneObject* parent,
                                       bool isResetPos) {
    std::string key = name + "(Clone)";
    engine::SceneObject* go = nullptr;
    // A list stays in the map after its last object leaves, hence the check for empty. The object
    // idle longest goes out first.
    if (auto it = poolDic.find(key); it != poolDic.end() && !it->second.empty()) {
        go = it->second.front();
        it->second.erase(it->second.begin());
        go->SetParent(parent);
    } else {
        auto t = GODic.find(name);
        if (t == GODic.end()) {
            // The first template loaded for a name serves every later request of it.
            auto loaded = LocalAssetMgr::Instance().Load_Prefab(path.empty() ? name : path + "/" + name);
            // A failed load is not cached, so the next request tries again.
            if (!loaded) return nullptr;
            t = GODic.emplace(name, std::move(loaded)).first;
        }
        std::unique_ptr<engine::SceneObject> copy = t->second->Instantiate();
        go = parent ? parent->AddChild(std::move(copy)) : engine::Scene::Current().AddRoot(std::move(copy));
    }
    // Recycle files by current name, so this name is what leads the object back to the right list.
    go->SetName(key);
    if (isResetPos) {
        go->localPosition = engine::Vec3::Zero();
        go->localEulerAngles = engine::Vec3::Zero();
    }
    go->SetActive(true);
    return go;
}

engine::SceneObject* ObjectPool::Recycle(engine::SceneObject* o, bool isResetParent) {
    if (!o) return o;
    poolDic[o->Name()].push_back(o);
    if (isResetParent && poolTrans) o->SetParent(poolTrans);
    o->SetActive(false);
    return o;
}

// Only the idle lists are forgotten; the objects stay in the scene and the templates in GODic.
void ObjectPool::Clear() { poolDic.clear(); }

std::size_t ObjectPool::IdleCount(const std::string& objectName) const {
    auto it = poolDic.find(objectName);
    return it == poolDic.end() ? 0 : it->second.size();
}
