/*
 * Creates one UpgradeInfo per upgrade record, then sums, lists or counts them by comparing each
 * record's WorldID with the current world. all_ owns the items and upgradeDic points to the same
 * objects by type, so the two must be emptied and refilled together. Init has to run after the
 * upgrade table is loaded, because it walks the records once and the items keep pointers to them.
 */
#include "features/UpgradeMgr.h"

#include "economy/FactoryMgr.h"
#include "refdata/RefUpgrade.h"

void UpgradeMgr::Init() {
    all_.clear();
    upgradeDic.clear();
    for (const auto& [key, record] : RefUpgrade::cacheMap) {
        all_.push_back(std::make_unique<UpgradeInfo>(&record));
        // The raw pointer stays valid while all_ grows, since the vector moves the unique_ptr and
        // not the item.
        upgradeDic[record.UpgradeType].push_back(all_.back().get());
    }
}

float UpgradeMgr::GetProfit(ProfitType type) const {
    int world = FactoryMgr::Instance().CurWorldID();
    float sum = 0;
    for (const auto& u : all_) {
        const RefUpgrade& r = *u->refUpgrade;
        if ((r.WorldID == world || r.WorldID == 0) && r.ProfitType == type) sum += r.Profit * static_cast<float>(u->Lv());
    }
    return sum;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
    auto it = upgradeDic.find(type);
    if (it == upgradeDic.end()) return {};
    if (type == UpgradeType::Epic) return it->second;
    int world = FactoryMgr::Instance().CurWorldID();
    std::vector<UpgradeInfo*> out;
    for (UpgradeInfo* u : it->second) {
        int w = u->refUpgrade->WorldID;
        // In world 101 this lists items of 101 and 102, but not of 100 or 103.
        if (w == world || (w > world && w <= 102)) out.push_back(u);
    }
    return out;
}

int UpgradeMgr::GetCanUpgradeCount() const {
    int world = FactoryMgr::Instance().CurWorldID();
    int n = 0;
    for (const auto& u : all_) {
        int w = u->refUpgrade->WorldID;
        if ((w == world || w == 0) && u->CanUpgrade()) ++n;
    }
    return n;
}

void UpgradeMgr::ResetAll() {
    for (auto& u : all_) u->ResetAll();
}
