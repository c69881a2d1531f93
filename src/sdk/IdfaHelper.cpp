/*
 * Forwards the request to the platform's advertising identifier service and wraps the caller's
 * callback to adjust the answer on its way back.
 */
#include "sdk/IdfaHelper.h"

#include "sdk/PlatformServices.h"

namespace VantoGames {

void IdfaHelper::RequestAdvertisingId(CallBack callBack, bool, bool forceZerosForLimitedAdTrackingAndroid) {
    services::AdvertisingId().RequestAdvertisingId(
        [callBack = std::move(callBack), forceZerosForLimitedAdTrackingAndroid](
            const std::string& id, bool trackingEnabled, const std::string& error) {
            if (!callBack) return;
            // The identifier is replaced only when both hold; the tracking flag and the error text
            // pass through unchanged either way.
            bool zeros = forceZerosForLimitedAdTrackingAndroid && !trackingEnabled;
            callBack(zeros ? LimitedAdTrackingId : id, trackingEnabled, error);
        });
}

}  // namespace VantoGames
