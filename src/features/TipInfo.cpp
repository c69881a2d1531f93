/*
 * Holds the state of single tips: when one may be offered, its icon and the size of a gift's
 * reward. A guide cycles through countdown, usable and on screen, told apart by canUse and curTime
 * together. Recycling a tip lowers the owning group's count, which makes room for another.
 */
#include "features/TipInfo.h"

#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/FactoryMgr.h"
#include "features/TipGroup.h"
#include "features/UpgradeMgr.h"
#include "refdata/RefMap.h"
#include "refdata/RefTipGift.h"
#include "refdata/RefTipGuide.h"

void TipGiftInfo::Recycle() {
    canUse = true;
    tipGift->ChangeShowCount(-1);
}

std::string TipGiftInfo::GetIconStr(bool /*isBtnIcon*/, int factoryID) const {
    if (refTipGift->TipGiftType == TipGiftType::GoldProduct)
        if (const RefMap* map = RefMap::GetRef(factoryID)) {
            int type = static_cast<int>(map->FactoryType);
            if (type >= 1 && type <= 3) return "Upgrade_Treasure";
        }
    return "chest_16";
}

double TipGiftInfo::GetRewardCount() const {
    // Drawn anew on each call, so a caller that shows the amount and then pays it has to keep one
    // result. With an income of 100, k = 20 and a FreeCashMul of 1, a chest gives 100 * 20 * 3 =
    // 6000.
    int k = ToolMgr::Instance().Range(10, 30);
    double m = refTipGift->TipGiftType == TipGiftType::GoldProduct ? 3.0 : static_cast<double>(0.3f);
    const FactoryMgr& factories = FactoryMgr::Instance();
    return factories.FactorysPerSecondIncome * k * m * factories.FreeCashMul();
}

TipGuideInfo::TipGuideInfo(TipGuide* group, const RefTipGuide* record)
    : TipInfo(TipType::Guide), tipGuide(group), refTipGuide(record), curTime(record->Time) {
    canUse = false;
}

void TipGuideInfo::Use() {
    canUse = false;
    tipGuide->ChangeShowCount(1);
    Send::Instance().SendMsg<SendType::ShowTip>({this});
}

void TipGuideInfo::Recycle() {
    // Starts the countdown again while canUse stays false, so the guide is held back until Time
    // has passed.
    curTime = refTipGuide->Time;
    tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::m_Update(float dt) {
    // A countdown of 0 while not usable means the guide is on screen: it waits for
    // Recycle to start the countdown again.
    if (canUse || curTime <= 0) return;
    curTime -= dt;
    if (curTime <= 0) {
        canUse = true;
        curTime = 0;
    }
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int /*factoryID*/) const {
    return isBtnIcon ? "tip!03" : refTipGuide->IconStr;
}

bool TipGuideInfo::CheckCanUse() const {
    switch (refTipGuide->TipGuideType) {
        case TipGuideType::Upgrade: {
            FactoryMgr& fm = FactoryMgr::Instance();
            // Looks at the current factory alone; if it is not in the list, the guide is not
            // offered.
            for (auto& f : fm.Factories())
                if (f->FactoryID == fm.CurFactoryID()) return f->GetCanUpgradeCount() > 0;
            return false;
        }
        case TipGuideType::Research: return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
        case TipGuideType::Farm: return false;
        default: return true;
    }
}

// canUse stays false after Use, which keeps RandomTip from picking the same headline again.
void TipNewsInfo::Recycle() { tipNews->ChangeShowCount(-1); }
