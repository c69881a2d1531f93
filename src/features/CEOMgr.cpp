/*
 * Builds one CEOInfo per RefCEO record, picks the locked CEO a hire unlocks and keeps the skill
 * totals the economy looks up. A hire raises the chosen CEO through Upgrade; the CEOUpgrade
 * message then rebuilds additionDic, so GetTypeAddition only reads sums made earlier. Init has to
 * fill infoList first, as both the limit on the saved hire count and the first totals come from
 * it.
 */
#include "features/CEOMgr.h"

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/Send.h"
#include "core/ToolMgr.h"
#include "economy/CurrencyMgr.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"

void CEOMgr::Init() {
    infoList.clear();
    for (const auto& [key, record] : RefCEO::cacheMap) infoList.push_back(std::make_unique<CEOInfo>(&record));
    // Each paid hire takes a CEO still to hire, so there are never more than CEOs.
    m_hireCount = LocalSave::GetIntIn(SaveKeys::HireCEOCount, 0, 0, static_cast<int>(infoList.size()));
    RefreshAddition();
    subs_ += Send::Instance().Subscribe<SendType::CEOUpgrade>(this, &CEOMgr::CEOUpgrade);
}

void CEOMgr::Clear() { subs_.Reset(); }

void CEOMgr::SetHireCount(int value) {
    m_hireCount = value;
    LocalSave::SetInt(SaveKeys::HireCEOCount, value);
}

bool CEOMgr::CanHire(int buidingID) const {
    double price = 20.0 * (buidingID != 0 ? buidingID : m_hireCount);
    return price <= CurrencyMgr::Instance().Diamond();
}

CEOInfo* CEOMgr::RandomHire(bool fix) {
    if (!CanHire(0) && !fix) return nullptr;
    std::vector<CEOInfo*> candidates;
    int total = 0;
    for (auto& info : infoList)
        if (info->Lv() < 1) {
            candidates.push_back(info.get());
            total += info->refCEO->Probability;
        }
    if (candidates.empty()) return nullptr;
    if (!fix) {
        // The price uses the count before it rises: with 3 earlier hires, 60 diamonds go and the
        // count becomes 4.
        CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - 20.0 * m_hireCount);
        SetHireCount(m_hireCount + 1);
    }
    CEOInfo* chosen = candidates.back();
    // A paid hire has already raised the count, so the very first one arrives here with 1.
    if (m_hireCount == 1) {
        chosen = candidates.front();
    } else {
        // Weights 5, 3 and 2 make a total of 10; a draw of 6 passes 5 and stops at the second CEO,
        // where the running sum is 8.
        int r = ToolMgr::Instance().RangeWithMax(1, total);
        int running = 0;
        for (CEOInfo* c : candidates) {
            running += c->refCEO->Probability;
            if (running >= r) {
                chosen = c;
                break;
            }
        }
    }
    chosen->Upgrade(true);
    return chosen;
}

bool CEOMgr::HasCEOLock() const {
    for (auto& info : infoList)
        if (info->Lv() < 1) return true;
    return false;
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
    auto it = additionDic.find(type);
    return it == additionDic.end() ? 0.f : it->second;
}

void CEOMgr::RefreshAddition() {
    // The loop below adds onto the old values, so without this reset each refresh would count
    // every level again.
    for (auto& [type, total] : additionDic) total = 0;
    for (auto& info : infoList)
        for (const RefCEOSkill* skill : info->skillList)
            additionDic[skill->CEOSkillType] += skill->Add * static_cast<float>(info->Lv());
}
