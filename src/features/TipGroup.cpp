/*
 * Decides when a tip pops up and which one. Each group fills its list from a design table, then
 * m_Update adds frame time to its timers and, when one runs out, picks a tip, raises curShowCount
 * and posts ShowTip. A full group returns at the top of m_Update, so its timers stand still until
 * a Recycle lowers the count.
 */
#include "features/TipGroup.h"

#include <algorithm>

#include "core/Random.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "features/TipMgr.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"
#include "refdata/RefTipNews.h"

void TipGroup::Offer(TipInfo* tip) {
    // Counted before posting, so whoever handles ShowTip finds this tip already included in
    // curShowCount.
    ChangeShowCount(1);
    Send::Instance().SendMsg<SendType::ShowTip>({tip});
}

void TipGroup::RandomTip() {
    std::vector<TipInfo*> candidates;
    for (auto& tip : infoList)
        if (tip->canUse) candidates.push_back(tip.get());
    if (candidates.empty()) return;
    TipInfo* tip = candidates[static_cast<std::size_t>(ToolMgr::Instance().Range(0, static_cast<int>(candidates.size())))];
    tip->Use();
    Offer(tip);
}

void TipGroup::ChangeShowCount(int count) {
    // A tip recycled twice must not leave room for more tips than the column holds.
    curShowCount = std::max(0, curShowCount + count);
}

// ---- gifts ----

void TipGift::InitDic() {
    infoList.clear();
    for (const auto& [key, record] : RefTipGift::cacheMap) infoList.push_back(std::make_unique<TipGiftInfo>(this, &record));
    goldTime = baseGoldTime;
    giftTime = baseGiftTime + 10;
}

void TipGift::m_Update(float dt) {
    if (curShowCount >= maxShowCount) return;
    curTime += dt;
    if (curTime >= giftTime) {
        curTime = 0;
        giftTime = baseGiftTime;
        RandomTip();
    }
    curGoldTime += dt;
    if (curGoldTime >= goldTime) {
        curGoldTime = 0;
        RandomGold();
    }
    for (auto& tip : infoList) tip->m_Update(dt);
}

TipGiftInfo* TipGift::FirstOfType(TipGiftType type) const {
    for (auto& tip : infoList) {
        auto* gift = static_cast<TipGiftInfo*>(tip.get());
        if (gift->refTipGift->TipGiftType == type) return gift;
    }
    return nullptr;
}

void TipGift::RandomTip() {
    float p = firstGift ? 1.0f : 0.5f;
    // The first gift has p = 1 and is therefore Cash. Later draws are Cash about half of the time,
    // and None offers nothing unless the table holds a record of that type.
    TipGiftType wanted = Random::Value() <= p ? TipGiftType::Cash : TipGiftType::None;
    if (TipGiftInfo* gift = FirstOfType(wanted)) {
        firstGift = false;
        Offer(gift);
    }
}

void TipGift::RandomGold() {
    // Dividing by -0.02 takes off 50 s per unit: a profit of 0.4 gives 180 - 20 = 160 s. The wait
    // is recomputed when a chest falls due, so new research shortens the wait after that.
    goldTime = static_cast<float>(baseGoldTime + UpgradeMgr::Instance().GetProfit(ProfitType::GoldProduct) / -0.02);
    if (TipGiftInfo* chest = FirstOfType(TipGiftType::GoldProduct)) Offer(chest);
}

void TipGift::ChangeShowCount(int count) {
    TipGroup::ChangeShowCount(count);
    // Offer reaches this override too, so the second gift zeroes both timers and a full wait
    // follows once one is recycled.
    if (curShowCount >= maxShowCount) {
        curTime = 0;
        curGoldTime = 0;
    }
}

// ---- guides ----

void TipGuide::InitDic() {
    infoList.clear();
    for (const auto& [key, record] : RefTipGuide::cacheMap)
        infoList.push_back(std::make_unique<TipGuideInfo>(this, &record));
}

void TipGuide::m_Update(float dt) {
    if (curShowCount >= maxShowCount) return;
    for (auto& tip : infoList) tip->m_Update(dt);
    curRandomTime += dt;
    if (curRandomTime < randomTime) return;
    // Restarts even when no guide qualifies; the next try is then another randomTime away.
    curRandomTime = 0;
    std::vector<TipGuideInfo*> candidates;
    for (auto& tip : infoList) {
        auto* guide = static_cast<TipGuideInfo*>(tip.get());
        if (guide->canUse && guide->CheckCanUse()) candidates.push_back(guide);
    }
    if (candidates.empty()) return;
    // Use counts the tip and posts ShowTip itself; going through Offer as well would count it
    // twice.
    candidates[static_cast<std::size_t>(ToolMgr::Instance().Range(0, static_cast<int>(candidates.size())))]->Use();
}

// ---- news ----

void TipNews::Init() {
    maxShowCount = 1;
    TipGroup::Init();
}

void TipNews::InitDic() {
    infoList.clear();
    for (const auto& [key, record] : RefTipNews::cacheMap) infoList.push_back(std::make_unique<TipNewsInfo>(this, &record));
}

void TipNews::m_Update(float dt) {
    // While a gift or guide is on screen, curTime pauses and keeps its value.
    if (!TipMgr::Instance().CanShowNews() || curShowCount >= maxShowCount) return;
    curTime += dt;
    if (curTime >= spawnTime) {
        curTime = 0;
        RandomTip();
    }
}
