#pragma once
// The local social-network stand-in: initialisation completes in the next frame; app
// events and app activations become JSON lines in social.jsonl of the save folder
// (bounded, see JsonLinesFile). Its own screen never hides the game.
#include <filesystem>
#include <memory>

#include "sdk/JsonLinesFile.h"
#include "sdk/SocialSdk.h"

namespace services {

class LocalSocialSdk : public SocialSdk {
public:
    static constexpr const char* FILE_NAME = "social.jsonl";

    LocalSocialSdk() = default;
    explicit LocalSocialSdk(std::filesystem::path file, std::uintmax_t maxBytes = JsonLinesFile::DEFAULT_MAX_BYTES);

    bool IsInitialized() const override { return initialized_; }
    void Init(const std::string& locale, std::function<void(bool isGameShown)> onHideGame,
              std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<EventProperties>& parameters) override;

private:
    void Write(const std::string& kind, const std::string& name, nlohmann::json parameters);

    std::unique_ptr<JsonLinesFile> file_;
    bool initialized_ = false;
    bool initPending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
