#pragma once
// What the game needs from a social network's SDK: initialisation with a locale, a
// visibility callback (the SDK's own screen may hide the game) and a completion
// callback; an app-activated notification; app events with optional parameters.
// Callbacks arrive on the main thread in a later frame.
#include <functional>
#include <optional>
#include <string>

#include "sdk/EventValue.h"

namespace services {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(const std::string& locale, std::function<void(bool isGameShown)> onHideGame,
                      std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<EventProperties>& parameters) = 0;
};

}  // namespace services
