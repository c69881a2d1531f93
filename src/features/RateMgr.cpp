/*
 * Listens for floor level reports and asks for the rating prompt when one matches floorLvDic.
 */
#include "features/RateMgr.h"

#include "core/Send.h"
#include "features/NativeRating.h"

void RateMgr::InitMsg() { subs_ += Send::Instance().Subscribe<SendType::ShowRate>(this, &RateMgr::OnShowRate); }

void RateMgr::ClearMsg() { subs_.Reset(); }

void RateMgr::ShowRate() { NativeRating::Get().ShowRate(); }

void RateMgr::OnShowRate(const ShowRateArgs& args) {
    auto it = floorLvDic.find(args.floorId);
    // The level must match exactly: floor 1 at 14 or 16 asks for nothing.
    if (it != floorLvDic.end() && it->second == args.level) Send::Instance().SendMsg<SendType::ShowRatePrompt>();
}
