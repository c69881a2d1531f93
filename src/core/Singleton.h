#pragma once
// Process-wide single instances. A plain singleton is created on first use and lives
// until the process ends. A scene-component singleton is a component of a scene object:
// Instance finds the live component in the scene or creates an object named after the
// type to carry it; a second component of the same type destroys itself on creation.
#include <memory>
#include <string>

#include "core/TypeName.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

class ISingleton {};

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }
    // Drops the instance so the next use builds a fresh one (tests only; the game never
    // destroys a manager).
    static void ResetForTests() { _instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

template <class T>
class SingletonMonoBehavior : public engine::Component {
public:
    static T& Instance() {
        if (!_Instance) {
            _Instance = engine::Scene::Current().FindComponent<T>();
            if (!_Instance) {
                engine::SceneObject* go = engine::Scene::Current().CreateRoot(TypeName<T>());
                _Instance = go->AddComponent<T>();
            }
        }
        return *_Instance;
    }
    static bool Exists() { return _Instance != nullptr; }

    // The creation hook: a duplicate destroys itself and its scene object.
    void Awake() override {
        if (!_Instance) _Instance = static_cast<T*>(this);
        if (_Instance != this) {
            engine::Scene::Current().Destroy(gameObject());
            engine::Log::Warning("has instance destory " + TypeName<T>());
            return;
        }
        OnAwake();
    }
    void OnDestroy() override {
        if (_Instance == this) _Instance = nullptr;
    }

protected:
    virtual void OnAwake() {}

private:
    static inline T* _Instance = nullptr;
};
