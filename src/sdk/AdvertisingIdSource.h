#pragma once
// The device's advertising identifier. The answer comes on the main thread in a later
// frame: the identifier, whether the player allows tracking, and an error text.
#include <functional>
#include <string>

namespace services {

class AdvertisingIdSource {
public:
    using Answer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    virtual ~AdvertisingIdSource() = default;
    virtual void RequestAdvertisingId(Answer answer) = 0;
};

}  // namespace services
