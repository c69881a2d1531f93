/*
 * Clears the caches, the tip hook and the installed services together, so a test starts without an
 * earlier one's leftovers.
 */
#include "sdk/SdkReset.h"

#include "sdk/PlatformServices.h"
#include "sdk/RewardedAdStep.h"
#include "sdk/SDKBundle.h"
#include "sdk/SocialMgr.h"
#include "sdk/VantoLog.h"

namespace VantoGames {

void ResetSdkForTests() {
    SDKBundle::ResetForTests();
    VantoLog::ResetForTests();
    SocialMgr::ResetForTests();
    SetShowTipHook({});
    services::ResetToDefaults();
}

}  // namespace VantoGames
