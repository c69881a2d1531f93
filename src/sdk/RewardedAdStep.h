#pragma once
// The step every rewarded-ad button takes: show the ad for its placement when one is
// ready, otherwise the message tip "Please wait, AD not ready". The tip goes through a
// hook that the window layer points at its message tip; until then the text is logged.
#include <functional>
#include <string>

#include "sdk/AdManager.h"

namespace VantoGames {

inline const std::string AD_NOT_READY_TIP = "Please wait, AD not ready";
// Shown when a rewarded ad is closed before it paid, whatever the placement.
inline const std::string AD_CLOSED_EARLY_TIP = "Ad closed early: no reward";

// Placements reported with rewarded ads.
namespace AdPlacement {
inline const std::string SkipUnlockTime = "skip_unlock_time";
inline const std::string Fly = "fly";
inline const std::string Offline = "Offline";
inline const std::string Prestige = "Prestige";
inline const std::string Spin = "Spin";
inline const std::string TipGift = "TipGift";
inline const std::string FreeUpgrade = "FreeUpgrade";
}  // namespace AdPlacement

using ShowTipHook = std::function<void(const std::string& text)>;
// An empty hook puts back the logging one.
void SetShowTipHook(ShowTipHook hook);
void ShowTip(const std::string& text);

// True when the ad was asked for; false when the tip was shown instead.
bool TryShowRewardAD(const std::string& placement, AdManager::CallBack done = {}, AdManager::CallBack failed = {});

}  // namespace VantoGames
