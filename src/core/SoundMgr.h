#pragma once
// Plays music and sound effects from "Sound/". Each sound plays at most once per 0.1 s of
// game time, so a burst of identical events does not stack up the same clip. Clips are
// loaded once per name (a missing one is reported once and stays silent until
// SoundsArrived says the sound files may have come since). The music
// holds while the game is out of focus and goes on when it comes back, and every button
// tap clicks while the player is on the start-up object.
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/audio/Audio.h"

class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
public:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    void PlayMusic(const std::string& name);
    float GetMusicLength() const { return music_ ? music_->lengthSeconds : 0.f; }
    // Returns whether the sound was started (false when rate-limited or missing).
    bool PlaySound(const std::string& name);
    void SetMusicVol(float vol, bool close);
    void SetSoundVo(float vol, bool close);
    // The sound files came later than the game's start (the browser fetches them after the
    // first frame): names that were missing are looked up again on their next play, and
    // music asked for while it was missing starts now.
    void SoundsArrived();
    // Said before the game starts where the sound files come later (the browser): until
    // SoundsArrived, a missing one is expected and not reported as an error.
    static void SoundsComeLater() { soundsLater_ = true; }

    static constexpr float playCD = 0.1f;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<engine::AudioClip> Clip(const std::string& name);

    std::map<std::string, double> playRecord;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
    std::shared_ptr<engine::AudioClip> music_;
    std::string wantedMusic_;  // asked for but missing, "" for none
    static inline bool soundsLater_ = false;
};
