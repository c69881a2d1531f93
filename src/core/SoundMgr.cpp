#include "core/SoundMgr.h"

#include "core/LocalAssetMgr.h"
#include "engine/Time.h"

void SoundMgr::Start() {
    // The two players are children of the start-up object, as the scene expects.
    if (!gameObject()->Find("musicBg")) gameObject()->AddChild("musicBg");
    if (!gameObject()->Find("soundGo")) gameObject()->AddChild("soundGo");
}

void SoundMgr::PlayMusic(const std::string& name) {
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return;
    music_ = clip;
    engine::Audio().PlayMusic(clip, true);
}

bool SoundMgr::PlaySound(const std::string& name) {
    double now = engine::Time::GameTime();
    if (auto it = playRecord.find(name); it != playRecord.end() && now - it->second < playCD) return false;
    playRecord[name] = now;
    auto clip = LocalAssetMgr::Instance().Load_Music(name);
    if (!clip) return false;
    engine::Audio().PlaySound(clip, 1.0f);
    return true;
}

void SoundMgr::SetMusicVol(float vol, bool close) { engine::Audio().SetMusicVolume(close ? 0.f : vol); }

void SoundMgr::SetSoundVo(float vol, bool close) { engine::Audio().SetSoundVolume(close ? 0.f : vol); }
