#pragma once
// The bundle's start-up component, on a scene object at the root of the first scene. On
// waking it loads the settings record, sets the bundle's log level, starts analytics
// (and the social network through it), starts the ad manager when the settings enable
// ads, and adds the first-day play-time counter. Only the first bundle object of a run
// starts anything; a later one removes itself. It can also measure the frame rate for an
// on-screen text that the window layer draws.
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "sdk/SDKBundleSettings.h"
#include "sdk/VantoLog.h"

namespace VantoGames {

class VantoSDKBundleBehaviour : public engine::Component {
public:
    inline static const std::string TAG = "VantoSDKBundle";
    inline static const std::string NOT_AT_ROOT_ERROR =
        "The VantoSDKBundle object has to be at the root level of the scene.";
    inline static const std::string NO_SETTINGS_ERROR = "Can't find VantoSDKBundle Settings file.";
    // Where and how big the frame-rate text is drawn, in screen pixels from the top left.
    static constexpr int FPS_X = 40, FPS_Y = 0, FPS_WIDTH = 100, FPS_HEIGHT = 20, FPS_FONT_SIZE = 30;

    explicit VantoSDKBundleBehaviour(VantoLogLevel logLevel = VantoLogLevel::DEBUG) : vantoLogLevel(logLevel) {}

    void Awake() override;
    void Update() override;
    // The frame-rate label, when the settings ask for it.
    void OnGUI() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;
    // Entering (true) or leaving (false) the background.
    void OnApplicationPause(bool paused);

    // The live bundle component of this run, if any.
    static VantoSDKBundleBehaviour* Instance() { return _instance; }
    bool Started() const { return started_; }
    const SDKBundleSettings* Settings() const { return _Settings ? &*_Settings : nullptr; }

    // The frame-rate text to draw on each interface pass; empty while it is off.
    bool ShowsFps() const { return _Settings && _Settings->enableFPS; }
    const std::string& FpsText() const { return fpsText; }

private:
    void InitAnalytics();
    void InitAd();

    static inline VantoSDKBundleBehaviour* _instance = nullptr;
    std::optional<SDKBundleSettings> _Settings;
    VantoLogLevel vantoLogLevel;
    bool started_ = false;
    float fps = 0;
    std::string fpsText;
    float curTime = 0;
    double lastUpdate = 0;
};

}  // namespace VantoGames
