/*
 * Holds the bodies behind the static helpers: a number parse that logs why it failed, and a sprite
 * setter that copes with a missing image or sprite.
 */
#include "core/Util.h"

#include "core/LocalAssetMgr.h"
#include "core/NumberText.h"
#include "engine/base/Log.h"

bool Util::TryDoubleParse(const std::string& str, double& value) {
    if (ParseEnUsNumber(str, value)) return true;
    value = 0;
    engine::Log::Warning(str + " Error:" + (str.empty() ? "Value cannot be empty." : "Input string was not in a correct format."));
    return false;
}

void Util::SetSprite(engine::Image* image, const std::string& spriteName, const std::string& atlasName, bool setNative) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName);
    if (!sprite) engine::Log::Error(fmt::format("Sprite is null {}/{}", atlasName, spriteName));
    // Runs for a null sprite as well, so a failed load still reaches the image together with its
    // atlas/name path.
    image->SetSprite(sprite, fmt::format("{}/{}", atlasName, spriteName));
    if (setNative) image->SetNativeSize();
}

void Util::ReportBadFormat(const std::string& str) {
    engine::Log::Warning(fmt::format("Text \"{}\" does not fit its values", str));
}
