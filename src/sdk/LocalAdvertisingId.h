#pragma once
// The desktop has no advertising identifier: the stand-in answers, in the next frame,
// with the identifier, tracking flag and error text it was built with (by default an
// empty identifier, tracking off, and an error saying why).
#include <memory>
#include <string>

#include "sdk/AdvertisingIdSource.h"

namespace services {

class LocalAdvertisingId : public AdvertisingIdSource {
public:
    LocalAdvertisingId() = default;
    LocalAdvertisingId(std::string id, bool trackingEnabled, std::string error)
        : id_(std::move(id)), trackingEnabled_(trackingEnabled), error_(std::move(error)) {}

    void RequestAdvertisingId(Answer answer) override;

private:
    std::string id_;
    bool trackingEnabled_ = false;
    std::string error_ = "No advertising identifier on this platform";
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
