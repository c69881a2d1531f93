/*
 * Copies the wheel's segments from the table, sums up their weights and draws a segment by running
 * total.
 */
#include "features/SpinMgr.h"

#include "core/ToolMgr.h"
#include "refdata/RefSpin.h"

void SpinMgr::Init() {
    infoList.clear();
    totalProbability = 0;
    for (const auto& [key, record] : RefSpin::cacheMap) {
        infoList.push_back(std::make_unique<SpinInfo>(&record));
        totalProbability += record.Probability;
    }
}

int SpinMgr::GetSpinIndex() const {
    int r = ToolMgr::Instance().RangeWithMax(1, totalProbability);
    int sum = 0;
    int index = 0;
    // Weights 10, 30 and 60 total 100; a draw of 35 passes the first sum, 10, and stops at the
    // second, 40.
    for (auto& info : infoList) {
        index = info->refSpin->Index;
        sum += info->refSpin->Probability;
        if (sum >= r) break;
    }
    return index;
}

SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (auto& info : infoList)
        if (info->refSpin->Index == index) return info.get();
    return nullptr;
}
