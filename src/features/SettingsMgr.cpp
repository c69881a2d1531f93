/*
 * Keeps two switches in memory and in LocalSave. The setters update the field first, since
 * ApplySound works from m_openMusic and not from the stored value.
 */
#include "features/SettingsMgr.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SoundMgr.h"
#include "engine/base/Log.h"

void SettingsMgr::Init() {
    m_OpenVirate = LocalSave::GetBool(SaveKeys::OpenVirate, true);
    m_openMusic = LocalSave::GetBool(SaveKeys::OpenMusic, true);
    ApplySound();
}

void SettingsMgr::SetOpenMusic(bool value) {
    m_openMusic = value;
    LocalSave::SetBool(SaveKeys::OpenMusic, value);
    ApplySound();
}

void SettingsMgr::ApplySound() const {
    // The sound player lives on the start-up object; without one there is nothing to set.
    if (!SoundMgr::Exists()) return;
    // The second argument is the mute flag, hence the negation; the volume passed stays the same
    // whether sound is on or off.
    SoundMgr::Instance().SetMusicVol(MUSIC_VOLUME, !m_openMusic);
    SoundMgr::Instance().SetSoundVo(SOUND_VOLUME, !m_openMusic);
}

void SettingsMgr::SetOpenVirate(bool value) {
    m_OpenVirate = value;
    LocalSave::SetBool(SaveKeys::OpenVirate, value);
}

void SettingsMgr::PlayVibrate(HapticTypes kind) {
    // Reads the field, so a change through SetOpenVirate counts from the next call.
    if (!m_OpenVirate) return;
    Haptics::Get().Play(kind);
    engine::Log::Info("PlayVibrate");
}
