#pragma once
// Put on interface elements near the top or bottom edge. On Android systems below API
// level 28, which report no display cut-out themselves, an element on a tall notched
// screen (width / height at most 0.5) is moved by AdaptMoveY once, when it is created.
// Where the system description carries no API level (the desktop) nothing moves.
//
// What it needs of the device and of the element comes through Platform(): the system
// description, the screen size in pixels, and the anchored position of the element's
// layout rectangle (the interface layer provides these).
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

class SafeAdapt : public engine::Component {
public:
    enum class Device { Phone = 0, PhoneX = 1, Ipad = 2 };

    static constexpr int CUTOUT_API_LEVEL = 28;
    // What an unreadable API level counts as: a system new enough to need no help.
    static constexpr int UNKNOWN_API_LEVEL = 1000;

    struct PlatformHooks {
        std::function<std::string()> osDescription;
        std::function<float()> screenWidth;
        std::function<float()> screenHeight;
        // The y of the element's anchored position in its layout rectangle, or nullptr
        // when it has no layout rectangle.
        std::function<float*(engine::SceneObject& element)> anchoredPositionY;
    };
    static PlatformHooks& Platform();
    static void ResetPlatformForTests();

    explicit SafeAdapt(float adaptMoveY = -88.f) : AdaptMoveY(adaptMoveY) {}

    float AdaptMoveY;

    void Awake() override;
    int AndroidSDKVersion();
    Device GetDevice() const { return device; }

    // The API level in a system description: the three characters after its first "-",
    // read as a number with blanks allowed; UNKNOWN_API_LEVEL when they are not one.
    static int ApiLevelOf(const std::string& osDescription);
    static Device Classify(float screenWidth, float screenHeight);

private:
    void GetDeviceType();

    int _sdkVersion = -1;
    Device device = Device::Phone;
};
