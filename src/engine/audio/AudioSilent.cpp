/*
 * Plays nothing: clips are resolved to file paths, and each request to play or set a volume is
 * noted in a record instead. A single slot owns the active backend, starting with the silent one.
 * Audio() lends it out, SetAudio replaces it, and SilentAudioRecord reaches the record only while
 * the slot holds the silent kind.
 */
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

class SilentAudio : public AudioBackend {
public:
    std::shared_ptr<AudioClip> Load(std::string_view resourcePath) override {
        auto file = Resources::Locate(resourcePath, {".ogg", ".wav", ".mp3"});
        if (!file) return nullptr;
        auto clip = std::make_shared<AudioClip>();
        clip->resource = std::string(resourcePath);
        clip->path = file->string();
        return clip;
    }
    void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) override {
        if (!clip) return;
        record.music = clip->resource;
        record.musicLoops = loop;
        record.musicPaused = false;
        ++record.musicStarts;
    }
    void PlaySound(const std::shared_ptr<AudioClip>& clip, float) override {
        if (clip) record.sounds.push_back(clip->resource);
    }
    void SetMusicVolume(float volume) override { record.musicVolume = volume; }
    void SetSoundVolume(float volume) override { record.soundVolume = volume; }
    // Without music on record there is nothing to pause, and PlayMusic clears the flag again.
    void PauseMusic(bool pause) override {
        if (!record.music.empty()) record.musicPaused = pause;
    }
    const char* Name() const override { return "silent"; }

    AudioRecord record;
};

std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend = MakeSilentAudio();
    return backend;
}

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudio() { return std::make_unique<SilentAudio>(); }

AudioBackend& Audio() { return *Slot(); }
// Null is ignored, so the slot stays filled and Audio() can dereference it. A replacement destroys
// the old backend, ending references and record pointers taken earlier.
void SetAudio(std::unique_ptr<AudioBackend> backend) {
    if (backend) Slot() = std::move(backend);
}

const AudioRecord* SilentAudioRecord() {
    auto* silent = dynamic_cast<SilentAudio*>(Slot().get());
    return silent ? &silent->record : nullptr;
}

}  // namespace engine
