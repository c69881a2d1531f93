/*
 * Brings the bundle up in Awake and passes later returns to the game on to analytics. Awake checks
 * the object's place, the settings and the live instance in that order; a failed check leaves
 * started_ false, which keeps OnApplicationPause from doing anything. With enableFPS on, Update
 * measures the frame rate and OnGUI draws the text made last.
 */
#include "sdk/VantoSDKBundleBehaviour.h"

#include "engine/ui/Gui.h"

#include "core/DecimalText.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "sdk/AdManager.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/SDKBundle.h"
#include "sdk/Tracking.h"
#include "sdk/VantoSDKTime.h"

namespace VantoGames {

void VantoSDKBundleBehaviour::Awake() {
    if (gameObject()->Parent() != nullptr) {
        engine::Log::Error(NOT_AT_ROOT_ERROR);
        return;
    }
    const SDKBundleSettings* settings = SDKBundle::SDKSettings();
    if (!settings) {
        engine::Log::Error(NO_SETTINGS_ERROR);
        return;
    }
    _Settings = *settings;
    if (_instance && _instance != this) {
        engine::Scene::Current().Destroy(gameObject());
        return;
    }
    _instance = this;
    started_ = true;
    // The bundle's tasks run on the game's task runner (CoDelegator); a second runner
    // component here would only remove itself.
    gameObject()->AddComponent<VantoSDKTime>();
    if (Tracking::TryIsAdvertisingTracking()) Tracking::TryRequestTracking();
    // Comes before analytics and ads so that their log lines already follow this component's
    // level.
    VantoLog::Initialize(vantoLogLevel);
    InitAnalytics();
    InitAd();
}

void VantoSDKBundleBehaviour::InitAnalytics() {
    AnalyticsManager::Initialize(&*_Settings, true);
    VantoLog::Log(TAG, "Initializing Analytics");
}

void VantoSDKBundleBehaviour::InitAd() {
    if (SDKBundle::IsEnableAds()) AdManager::Instance().Init();
    VantoLog::Log(TAG, "Initializing Ad");
}

void VantoSDKBundleBehaviour::OnDestroy() {
    // A duplicate that removes itself also ends up here and must not clear the pointer to the live
    // component.
    if (_instance == this) _instance = nullptr;
}

void VantoSDKBundleBehaviour::OnApplicationFocus(bool focus) {
    // The engine tells us of focus only; coming back to the game is the end of a pause.
    OnApplicationPause(!focus);
}

void VantoSDKBundleBehaviour::OnApplicationPause(bool paused) {
    if (!started_ || paused) return;
    AnalyticsManager::OnApplicationResume();
}

void VantoSDKBundleBehaviour::Update() {
    if (!ShowsFps()) return;
    double now = engine::Time::RealTime();
    double elapsed = now - lastUpdate;
    lastUpdate = now;
    // Two updates at the same clock reading would divide by zero, so the previous rate stays. A
    // frame of 0.02 s gives 50.
    if (elapsed > 0) fps = static_cast<float>(1.0 / elapsed);
    curTime += engine::Time::DeltaTime();
    // The text changes about twice a second to stay readable, and shows the latest frame's rate,
    // not an average.
    if (curTime >= 0.5f) {
        curTime = 0;
        fpsText = "FPS: " + FixedText(fps, 1);
    }
}

void VantoSDKBundleBehaviour::OnGUI() {
    if (!ShowsFps()) return;
    engine::Gui::Label({static_cast<float>(FPS_X), static_cast<float>(FPS_Y), static_cast<float>(FPS_WIDTH),
                        static_cast<float>(FPS_HEIGHT)},
                       FpsText(), FPS_FONT_SIZE);
}

}  // namespace VantoGames
