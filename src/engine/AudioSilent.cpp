/*
 * Resolves sound resources to files without decoding or playing them, and holds the one backend
 * slot behind Audio(). The slot is filled with the silent backend on first use and changes only
 * through SetAudio.
 */
#include "engine/Audio.h"
#include "engine/Resources.h"

namespace engine {
namespace {

class SilentAudio : public AudioBackend {
public:
    std::shared_ptr<AudioClip> Load(std::string_view resourcePath) override {
        auto file = Resources::Locate(resourcePath, {".ogg", ".wav", ".mp3"});
        if (!file) return nullptr;
        auto clip = std::make_shared<AudioClip>();
        clip->path = file->string();
        return clip;
    }
    void PlayMusic(const std::shared_ptr<AudioClip>&, bool) override {}
    void PlaySound(const std::shared_ptr<AudioClip>&, float) override {}
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}
    const char* Name() const override { return "silent"; }
};

std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend = MakeSilentAudio();
    return backend;
}

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudio() { return std::make_unique<SilentAudio>(); }

AudioBackend& Audio() { return *Slot(); }
void SetAudio(std::unique_ptr<AudioBackend> backend) {
    // A null backend is ignored, so Audio() can dereference the slot unchecked. Replacing the
    // backend destroys the previous one, which ends any reference obtained from Audio() before.
    if (backend) Slot() = std::move(backend);
}

}  // namespace engine
