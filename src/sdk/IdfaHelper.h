#pragma once
// The advertising identifier, with the all-zero identifier in place of the real one
// when the player limits ad tracking and the caller asks for that.
#include <functional>
#include <string>

namespace VantoGames {

class IdfaHelper {
public:
    inline static const std::string LimitedAdTrackingId = "00000000-0000-0000-0000-000000000000";
    using CallBack = std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    // Answers in a later frame. The iOS flag has no effect on this platform.
    static void RequestAdvertisingId(CallBack callBack, bool forceZerosForLimitedAdTrackingIos,
                                     bool forceZerosForLimitedAdTrackingAndroid);
};

}  // namespace VantoGames
