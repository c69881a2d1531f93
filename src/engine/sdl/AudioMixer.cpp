/*
 * Plays music and sound effects through SDL_mixer behind the AudioBackend interface.
 * MakeMixerAudio starts SDL's audio and opens the mixer, and hands out the silent backend if
 * either step fails. Load decodes a file into a chunk and returns a clip pointing at native data
 * that the backend owns; PlaySound uses that chunk, while PlayMusic opens the same file as a
 * stream on first use. Clips must not be played once the backend is gone.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Music is streamed (Mix_Music); effects are decoded chunks. A clip keeps both forms
// lazily since the game loads music and sounds through the same call.
struct MixerClip {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    ~MixerClip() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
};

class MixerAudio : public AudioBackend {
public:
    // The order matters: playback stops first, then the chunks and music are freed while the mixer
    // is still open, and only then are the mixer and SDL's audio closed.
    ~MixerAudio() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::shared_ptr<AudioClip> Load(std::string_view resourcePath) override {
        auto file = Resources::Locate(resourcePath, {".ogg", ".wav", ".mp3"});
        if (!file) return nullptr;
        auto native = std::make_shared<MixerClip>();
        native->chunk = Mix_LoadWAV(file->string().c_str());
        if (!native->chunk) {
            Log::Warning(std::string("Audio: cannot decode ") + file->string() + ": " + Mix_GetError());
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->resource = std::string(resourcePath);
        clip->path = file->string();
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // The chunk is already converted to the mixer's output format, so its length follows from
        // that format. At 44100 Hz in 16-bit stereo this is 4 bytes, so 352800 bytes last 2
        // seconds.
        int bytesPerSample = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        if (freq > 0 && bytesPerSample > 0)
            clip->lengthSeconds = static_cast<float>(native->chunk->alen) / static_cast<float>(bytesPerSample * freq);
        // A plain pointer without ownership; clips_ keeps the data alive until the destructor,
        // even after the caller drops the clip.
        clip->native = native.get();
        clips_.push_back(native);
        return clip;
    }
    void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) override {
        if (!clip || !clip->native) return;
        auto* native = static_cast<MixerClip*>(clip->native);
        // The stream is kept for later plays; after a failed open the pointer stays null and the
        // next call tries again.
        if (!native->music) native->music = Mix_LoadMUS(clip->path.c_str());
        if (native->music) Mix_PlayMusic(native->music, loop ? -1 : 1);
    }
    void PlaySound(const std::shared_ptr<AudioClip>& clip, float volume) override {
        if (!clip || !clip->native) return;
        auto* native = static_cast<MixerClip*>(clip->native);
        // The volume belongs to the chunk, so it also changes copies of this sound that are still
        // playing. 0.5 becomes 64 of 128.
        Mix_VolumeChunk(native->chunk, static_cast<int>(volume * MIX_MAX_VOLUME));
        Mix_PlayChannel(-1, native->chunk, 0);
    }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }
    void SetSoundVolume(float volume) override { Mix_Volume(-1, static_cast<int>(volume * MIX_MAX_VOLUME)); }
    void PauseMusic(bool pause) override {
        if (pause)
            Mix_PauseMusic();
        else
            Mix_ResumeMusic();
    }
    const char* Name() const override { return "sdl-mixer"; }

private:
    std::vector<std::shared_ptr<MixerClip>> clips_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "), playing silently");
        return MakeSilentAudio();
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the mixer (") + Mix_GetError() + "), playing silently");
        // Balances the successful start above, as no MixerAudio exists to do it in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MakeSilentAudio();
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace engine
