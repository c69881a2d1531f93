/*
 * Shifts an interface element once on tall screens of older Android systems. Awake reads the API
 * level first and stops there if it is high enough or unknown; only then does it classify the
 * screen and ask for the element's position. All device access goes through the replaceable hooks
 * of Platform, whose defaults describe a desktop on which nothing moves.
 */
#include "ui/SafeAdapt.h"

#include <sys/utsname.h>

#include <cctype>

#include "engine/base/Log.h"

namespace {

SafeAdapt::PlatformHooks DefaultHooks() {
    SafeAdapt::PlatformHooks h;
    // The system's name alone ("Linux"): a desktop has no API level to report.
    h.osDescription = [] {
        utsname u{};
        return uname(&u) == 0 ? std::string(u.sysname) : std::string("Unknown");
    };
    h.screenWidth = [] { return 540.f; };
    h.screenHeight = [] { return 960.f; };
    h.anchoredPositionY = [](engine::SceneObject&) -> float* { return nullptr; };
    return h;
}

}  // namespace

SafeAdapt::PlatformHooks& SafeAdapt::Platform() {
    static PlatformHooks hooks = DefaultHooks();
    return hooks;
}

void SafeAdapt::ResetPlatformForTests() { Platform() = DefaultHooks(); }

int SafeAdapt::ApiLevelOf(const std::string& osDescription) {
    std::size_t dash = osDescription.find('-');
    // At least three characters must follow the dash, so "API-28" alone counts as unknown, while
    // "API-28 (" yields "28 " and, once trimmed, 28.
    if (dash == std::string::npos || osDescription.size() - dash - 1 < 3) return UNKNOWN_API_LEVEL;
    std::string digits = osDescription.substr(dash + 1, 3);
    std::size_t i = 0, n = digits.size();
    while (i < n && std::isspace(static_cast<unsigned char>(digits[i]))) ++i;
    while (n > i && std::isspace(static_cast<unsigned char>(digits[n - 1]))) --n;
    if (i == n) return UNKNOWN_API_LEVEL;
    int v = 0;
    for (; i < n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(digits[i]))) return UNKNOWN_API_LEVEL;
        v = v * 10 + (digits[i] - '0');
    }
    return v;
}

SafeAdapt::Device SafeAdapt::Classify(float screenWidth, float screenHeight) {
    // Written as a negation so that a NaN height is caught along with zero and negative ones.
    if (!(screenHeight > 0)) return Device::Phone;
    // 1080 x 2400 gives 0.45 and PhoneX, 1080 x 1920 gives 0.56 and Phone, 1536 x 2048 gives 0.75
    // and Ipad.
    float r = screenWidth / screenHeight;
    if (r > 0.7f) return Device::Ipad;
    if (r <= 0.5f) return Device::PhoneX;
    return Device::Phone;
}

int SafeAdapt::AndroidSDKVersion() {
    // -1 means not read yet; ApiLevelOf never returns it, so the description is parsed once per
    // component.
    if (_sdkVersion != -1) return _sdkVersion;
    const auto& describe = Platform().osDescription;
    _sdkVersion = ApiLevelOf(describe ? describe() : std::string());
    return _sdkVersion;
}

void SafeAdapt::GetDeviceType() {
    const PlatformHooks& p = Platform();
    // A missing size hook counts as 0, which Classify turns into Phone.
    device = Classify(p.screenWidth ? p.screenWidth() : 0.f, p.screenHeight ? p.screenHeight() : 0.f);
}

void SafeAdapt::Awake() {
    if (AndroidSDKVersion() >= CUTOUT_API_LEVEL) return;
    GetDeviceType();
    const auto& rectOf = Platform().anchoredPositionY;
    float* anchoredY = rectOf ? rectOf(*gameObject()) : nullptr;
    if (!anchoredY) {
        engine::Log::Error("RectTransfrom is null!");
        return;
    }
    // The offset is added to the current position, so with the default -88 an element at 10 ends
    // at -78.
    if (device == Device::PhoneX) *anchoredY += AdaptMoveY;
}
