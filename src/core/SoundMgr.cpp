#include "core/SoundMgr.h"

#include "core/GameSounds.h"
#include "core/LocalAssetMgr.h"
#include "engine/controls/Button.h"
#include "engine/time/Time.h"

void SoundMgr::OnAwake() {
    engine::Button::SetTapHook([] { GameSounds::Play(GameSounds::BUTTON_TAP); });
}

void SoundMgr::OnDestroy() {
    engine::Button::SetTapHook({});
    SingletonMonoBehavior<SoundMgr>::OnDestroy();
}

void SoundMgr::Start() {
    // The two players are children of the start-up object, as the scene expects.
    if (!gameObject()->Find("musicBg")) gameObject()->AddChild("musicBg");
    if (!gameObject()->Find("soundGo")) gameObject()->AddChild("soundGo");
}

void SoundMgr::OnApplicationFocus(bool focus) { engine::Audio().PauseMusic(!focus); }

std::shared_ptr<engine::AudioClip> SoundMgr::Clip(const std::string& name) {
    // Decoding is not free and a missing file would be reported on every play: one look
    // per name, found or not.
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        auto clip = soundsLater_ ? engine::Audio().Load(LocalAssetMgr::basic_music + name)
                                 : LocalAssetMgr::Instance().Load_Music(name);
        it = clips_.emplace(name, std::move(clip)).first;
    }
    return it->second;
}

void SoundMgr::PlayMusic(const std::string& name) {
    auto clip = Clip(name);
    wantedMusic_ = clip ? "" : name;
    if (!clip) return;
    music_ = clip;
    engine::Audio().PlayMusic(clip, true);
}

bool SoundMgr::PlaySound(const std::string& name) {
    double now = engine::Time::GameTime();
    if (auto it = playRecord.find(name); it != playRecord.end() && now - it->second < playCD) return false;
    playRecord[name] = now;
    auto clip = Clip(name);
    if (!clip) return false;
    engine::Audio().PlaySound(clip, 1.0f);
    return true;
}

void SoundMgr::SetMusicVol(float vol, bool close) { engine::Audio().SetMusicVolume(close ? 0.f : vol); }

void SoundMgr::SetSoundVo(float vol, bool close) { engine::Audio().SetSoundVolume(close ? 0.f : vol); }

void SoundMgr::SoundsArrived() {
    // Found clips stay; only the misses are forgotten, so each is reported again at most
    // once if it is still missing.
    soundsLater_ = false;
    for (auto it = clips_.begin(); it != clips_.end();) it = it->second ? std::next(it) : clips_.erase(it);
    if (!wantedMusic_.empty()) PlayMusic(std::string(wantedMusic_));
}
