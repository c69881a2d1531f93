#pragma once
// Static helpers used across the game: the tolerant number parse and scene-object
// helpers. (Label and sprite setters join when the interface controls exist.)
#include <string>
#include <string_view>

#include "engine/SceneObject.h"

class Util {
public:
    // Parses "en-US" number text (sign, digits, comma group separators, a decimal point,
    // an exponent, surrounding white space). On failure: value 0, the text followed by
    // " Error:" and the reason is logged, and false is returned.
    static bool TryDoubleParse(const std::string& str, double& value);

    template <class T>
    static T* AddMissingComponent(engine::SceneObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
    template <class T>
    static T* GetChildControl(engine::SceneObject* go, std::string_view target) {
        if (!go) return nullptr;
        engine::SceneObject* child = go->Find(target);
        return child ? child->GetComponent<T>() : nullptr;
    }
    static void SetExpandActive(engine::SceneObject* go, bool isActive) {
        if (go && go->ActiveSelf() != isActive) go->SetActive(isActive);
    }
    static void SetLocalPosX(engine::SceneObject* go, float x) { if (go) go->localPosition.x = x; }
    static void SetLocalPosY(engine::SceneObject* go, float y) { if (go) go->localPosition.y = y; }
    static void SetLocalPosZ(engine::SceneObject* go, float z) { if (go) go->localPosition.z = z; }
    static void SetScale(engine::SceneObject* go, float s) { if (go) go->localScale = {s, s, s}; }
};
