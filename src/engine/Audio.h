#pragma once
// Audio: clips loaded from sound resources, one music player and one sound-effect
// player. The silent backend (headless runs) still finds clips so that missing files
// are reported the same way; the SDL_mixer backend plays them.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string path;
    float lengthSeconds = 0;
    void* native = nullptr;  // backend data
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loads the clip of a sound resource ("Sound/coin"), or nothing when it is missing.
    virtual std::shared_ptr<AudioClip> Load(std::string_view resourcePath) = 0;
    virtual void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
    virtual void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual const char* Name() const = 0;
};

std::unique_ptr<AudioBackend> MakeSilentAudio();
// Opens the audio device through SDL_mixer; falls back to silence when that fails.
std::unique_ptr<AudioBackend> MakeMixerAudio();

AudioBackend& Audio();
void SetAudio(std::unique_ptr<AudioBackend> backend);

}  // namespace engine
