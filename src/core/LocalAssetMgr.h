#pragma once
// Builds the resource path of each kind of asset and reports what is missing. All
// loading is synchronous: the asset is there, or known missing, when the call returns.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Sprite.h"
#include "engine/templates/Template.h"

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    static inline const std::string basic_ui = "ui/";
    static inline const std::string basic_refdata = "refdata/";
    static inline const std::string basic_music = "Sound/";

    // The callback receives the table text, or nothing when the table is missing, before
    // this call returns.
    void Load_RefData(const std::string& name, const std::function<void(const std::optional<std::string>&)>& callback);
    // A window template: "ui/Win_" + name.
    std::shared_ptr<engine::Template> Load_UI(const std::string& name);
    // An interface template: "ui/Prefab/" + name ("WindowClose", "WindowMask").
    std::shared_ptr<engine::Template> Load_UIPrefab(const std::string& name);
    // A scene template for the pool: "Prefab/" + name.
    std::shared_ptr<engine::Template> Load_Prefab(const std::string& name);
    // A sprite: "Atlas/" + pack + "/" + name.
    std::shared_ptr<engine::Sprite> Load_UISprite(const std::string& pack, const std::string& name);
    std::shared_ptr<engine::AudioClip> Load_Music(const std::string& name);

private:
    friend class Singleton<LocalAssetMgr>;
    LocalAssetMgr() = default;
};
