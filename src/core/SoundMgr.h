#pragma once
// Plays music and sound effects. Each sound plays at most once per 0.1 s of game time,
// so a burst of identical events does not stack up the same clip.
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/Audio.h"

class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
public:
    void Start() override;
    void PlayMusic(const std::string& name);
    float GetMusicLength() const { return music_ ? music_->lengthSeconds : 0.f; }
    // Returns whether the sound was started (false when rate-limited or missing).
    bool PlaySound(const std::string& name);
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);

    static constexpr float playCD = 0.1f;

private:
    std::map<std::string, double> playRecord;
    std::shared_ptr<engine::AudioClip> music_;
};
