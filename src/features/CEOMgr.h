#pragma once
// The CEOs, the number of paid hires and the summed skill of every skill type. The
// economy reads the totals; the CEO windows hire and level.
#include <map>
#include <memory>
#include <vector>

#include "core/GameEnums.h"
#include "core/SendType.h"
#include "core/Singleton.h"
#include "engine/base/Subscription.h"
#include "features/CEOInfo.h"

class CEOMgr : public Singleton<CEOMgr> {
public:
    void Init();
    void Clear();

    int HireCount() const { return m_hireCount; }
    void SetHireCount(int value);
    const std::vector<std::unique_ptr<CEOInfo>>& InfoList() const { return infoList; }

    // The next random hire costs 20 diamonds per earlier hire (the first is free).
    bool CanHire(int buidingID) const;
    double HirePrice() const { return 20.0 * m_hireCount; }
    // Hires a still-locked CEO: the first hire takes the first in the table, later ones
    // draw by weight. Returns the CEO hired, or nothing.
    CEOInfo* RandomHire(bool fix);
    bool HasCEOLock() const;
    float GetTypeAddition(CEOSkillType type) const;
    void RefreshAddition();

    void CEOUpgrade(const NoArgs&) { RefreshAddition(); }

private:
    friend class Singleton<CEOMgr>;
    CEOMgr() = default;
    int m_hireCount = 0;
    std::vector<std::unique_ptr<CEOInfo>> infoList;
    std::map<CEOSkillType, float> additionDic;
    engine::Subscriptions subs_;  // what it listens to for the whole run
};
