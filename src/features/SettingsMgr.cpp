#include "features/SettingsMgr.h"

#include "core/LocalSave.h"
#include "engine/Log.h"

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(VIRATE_KEY, true);
    m_openMusic = LocalSave::GetBool(MUSIC_KEY, true);
}

void SettingsMgr::SetOpenMusic(bool value) {
    m_openMusic = value;
    LocalSave::SetBool(MUSIC_KEY, value);
}

void SettingsMgr::SetOpenVirate(bool value) {
    m_OpenVirate = value;
    LocalSave::SetBool(VIRATE_KEY, value);
}

void SettingsMgr::PlayVibrate(HapticTypes kind) {
    if (!m_OpenVirate) return;
    Haptics::Get().Play(kind);
    engine::Log::Info("PlayVibrate");
}
