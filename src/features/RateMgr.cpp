/*
 * Listens for ShowRate reports and opens the rating window when floor and level match the table.
 */
#include "features/RateMgr.h"

#include "core/Send.h"
#include "features/NativeRating.h"
#include "ui/RateWindow.h"
#include "ui/WindowMgr.h"

void RateMgr::InitMsg() { Send::Instance().AddListener<SendType::ShowRate>(this, &RateMgr::OnShowRate); }

void RateMgr::ClearMsg() { Send::Instance().RemoveListener<SendType::ShowRate>(this, &RateMgr::OnShowRate); }

void RateMgr::ShowRate() { NativeRating::Get().ShowRate(); }

void RateMgr::OnShowRate(const ShowRateArgs& args) {
    auto it = floorLvDic.find(args.floorId);
    // The level must match exactly: for floor 1, neither 14 nor 16 opens the window.
    if (it != floorLvDic.end() && it->second == args.level) WindowMgr::Instance().OpenWindow<RateWindow>();
}
