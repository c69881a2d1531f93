#include "features/SettingsMgr.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "engine/Log.h"

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(SaveKeys::OpenVirate, true);
    m_openMusic = LocalSave::GetBool(SaveKeys::OpenMusic, true);
}

void SettingsMgr::SetOpenMusic(bool value) {
    m_openMusic = value;
    LocalSave::SetBool(SaveKeys::OpenMusic, value);
}

void SettingsMgr::SetOpenVirate(bool value) {
    m_OpenVirate = value;
    LocalSave::SetBool(SaveKeys::OpenVirate, value);
}

void SettingsMgr::PlayVibrate(HapticTypes kind) {
    if (!m_OpenVirate) return;
    Haptics::Get().Play(kind);
    engine::Log::Info("PlayVibrate");
}
