#pragma once
// Audio: clips loaded from sound resources, one music player and one sound-effect
// player. The silent backend (headless runs, CI, a machine without an audio device)
// never opens a device: it still finds clips, so that missing files are reported the
// same way, and keeps a record of what it was asked, which tests read. The SDL_mixer
// backend plays them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string resource;  // "Sound/coin"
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
    // Holds the music where it is (focus lost) or lets it go on; a stopped player stays stopped.
    virtual void PauseMusic(bool pause) = 0;
    virtual const char* Name() const = 0;
};

// What the silent backend was asked, in the order asked.
struct AudioRecord {
    std::vector<std::string> sounds;  // resource of every effect started
    std::string music;                // resource of the music last started, "" for none
    int musicStarts = 0;
    bool musicLoops = false;
    bool musicPaused = false;
    float musicVolume = 1, soundVolume = 1;
};

std::unique_ptr<AudioBackend> MakeSilentAudio();
// Opens the audio device through SDL_mixer; falls back to silence when that fails.
std::unique_ptr<AudioBackend> MakeMixerAudio();

AudioBackend& Audio();
void SetAudio(std::unique_ptr<AudioBackend> backend);
// The record of the installed backend when it is the silent one, else nothing.
const AudioRecord* SilentAudioRecord();

}  // namespace engine
