/*
 * Turns short asset names into resource paths, loads them through the engine and logs an error
 * naming what failed. A failed load comes back as an empty pointer or optional, so callers must
 * test the result.
 */
#include "core/LocalAssetMgr.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

// The callback runs before this returns, and on failure too, with an empty optional; an empty
// callback is skipped, as calling one would throw.
void LocalAssetMgr::Load_RefData(const std::string& name,
                                 const std::function<void(const std::optional<std::string>&)>& callback) {
    std::string path = basic_refdata + name;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) engine::Log::Error("Failed Load_RefData from " + path);
    if (callback) callback(text);
}

std::shared_ptr<engine::Template> LocalAssetMgr::Load_UI(const std::string& name) {
    // MainWindow becomes basic_ui followed by Win_MainWindow.
    std::string path = basic_ui + "Win_" + name;
    std::shared_ptr<engine::Template> t = engine::Template::Load(path);
    if (!t) engine::Log::Error("Failed UIPrb_Local from " + path);
    return t;
}

std::shared_ptr<engine::Template> LocalAssetMgr::Load_UIPrefab(const std::string& name) {
    std::string path = basic_ui + "Prefab/" + name;
    std::shared_ptr<engine::Template> t = engine::Template::Load(path);
    if (!t) engine::Log::Error("Failed Load_UIPrefab from " + path);
    return t;
}

std::shared_ptr<engine::Sprite> LocalAssetMgr::Load_UISprite(const std::string& pack, const std::string& name) {
    // No path is built here: Sprites looks up by pack and name and also words the error.
    std::shared_ptr<engine::Sprite> s = engine::Sprites::Load(pack, name);
    if (!s) engine::Log::Error(engine::Sprites::MissingMessage(pack, name));
    return s;
}

std::shared_ptr<engine::Template> LocalAssetMgr::Load_Prefab(const std::string& name) {
    std::string path = "Prefab/" + name;
    std::shared_ptr<engine::Template> t = engine::Template::Load(path);
    if (!t) engine::Log::Error("Failed Load_UIPrefab from " + path);
    return t;
}

std::shared_ptr<engine::AudioClip> LocalAssetMgr::Load_Music(const std::string& name) {
    std::string path = basic_music + name;
    auto clip = engine::Audio().Load(path);
    if (!clip) engine::Log::Error("Failed Load_Music from " + path);
    return clip;
}
