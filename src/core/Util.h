#pragma once
// Static helpers used across the game: the tolerant number parse, scene-object helpers,
// and the label and sprite setters of the interface.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Util {
public:
    // Parses "en-US" number text (sign, digits, comma group separators, a decimal point,
    // an exponent, surrounding white space). On failure: value 0, the text followed by
    // " Error:" and the reason is logged, and false is returned.
    static bool TryDoubleParse(const std::string& str, double& value);

    // Sets the label's text to str with the values put in for {0}, {1} … (nothing happens
    // without a label). A text whose placeholders do not fit the values is shown as it is.
    template <class... Objs>
    static void SetText(engine::Text* label, const std::string& str, const Objs&... objs) {
        if (!label) return;
        if constexpr (sizeof...(Objs) == 0) {
            label->SetText(str);
        } else {
            try {
                label->SetText(fmt::vformat(str, fmt::make_format_args(objs...)));
            } catch (const fmt::format_error&) {
                ReportBadFormat(str);
                label->SetText(str);
            }
        }
    }
    // Loads the sprite from the atlas pack and assigns it, also when it is missing (then
    // "Sprite is null " + atlas + "/" + name is logged and the image shows that art is
    // missing); with setNative the image takes the sprite's own size.
    static void SetSprite(engine::Image* image, const std::string& spriteName, const std::string& atlasName,
                          bool setNative);

    template <class T>
    static T* AddMissingComponent(engine::SceneObject* go) {
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->AddComponent<T>();
    }
    static void SetExpandActive(engine::SceneObject* go, bool isActive) {
        if (go && go->ActiveSelf() != isActive) go->SetActive(isActive);
    }
    static void SetLocalPosX(engine::SceneObject* go, float x) { if (go) go->localPosition.x = x; }
    static void SetLocalPosY(engine::SceneObject* go, float y) { if (go) go->localPosition.y = y; }
    static void SetLocalPosZ(engine::SceneObject* go, float z) { if (go) go->localPosition.z = z; }
    static void SetScale(engine::SceneObject* go, float s) { if (go) go->localScale = {s, s, s}; }

private:
    static void ReportBadFormat(const std::string& str);
};
