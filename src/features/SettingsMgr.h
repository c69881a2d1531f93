#pragma once
// The music and vibration switches (both on unless an earlier build stored otherwise)
// and the haptic feedback they gate.
#include <string>

#include "core/Singleton.h"
#include "features/Haptics.h"

class SettingsMgr : public Singleton<SettingsMgr> {
public:

    // Reads both switches without storing them again.
    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    bool OpenMusic() const { return m_openMusic; }
    void SetOpenMusic(bool value);
    bool OpenVirate() const { return m_OpenVirate; }
    void SetOpenVirate(bool value);

    // Plays a haptic of that kind unless vibration is off.
    void PlayVibrate(HapticTypes kind);

private:
    friend class Singleton<SettingsMgr>;
    SettingsMgr() = default;
    bool m_openMusic = true;
    bool m_OpenVirate = true;
};
