#pragma once
// The music and vibration switches (both on unless an earlier build stored otherwise)
// and what they drive. "OpenMusic" is the one sound switch: off, both the music and the
// sound effects are silent (through SoundMgr's volumes); "OpenVirate" gates the haptic
// feedback. Both are stored the moment they change and take effect at once; at start-up
// Init applies the stored sound switch.
#include <string>

#include "core/Singleton.h"
#include "features/Haptics.h"

class SettingsMgr : public Singleton<SettingsMgr> {
public:

    // The volumes while sound is on: the music stays under the effects so that both can
    // be heard for hours.
    static constexpr float MUSIC_VOLUME = 0.6f;
    static constexpr float SOUND_VOLUME = 1.0f;

    // Reads both switches without storing them again, and applies the sound switch.
    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool value);
    // The mute key: turns the sound switch over.
    void ToggleMusic() { SetOpenMusic(!m_openMusic); }
    bool OpenVirate() const { return m_OpenVirate; }
    void SetOpenVirate(bool value);

    // Plays a haptic of that kind unless vibration is off.
    void PlayVibrate(HapticTypes kind);

private:
    friend class Singleton<SettingsMgr>;
    void ApplySound() const;
    SettingsMgr() = default;
    bool m_openMusic = true;
    bool m_OpenVirate = true;
};
