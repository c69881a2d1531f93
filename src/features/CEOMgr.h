#pragma once
// CEOs: the summed skill addition of each skill type over the hired CEOs.
#include "core/GameEnums.h"
#include "core/Singleton.h"

class CEOMgr : public Singleton<CEOMgr> {
public:
    void Init() {}
    // Summed addition of a skill type (0 when no CEO has it).
    float GetTypeAddition(CEOSkillType /*type*/) const { return 0.f; }

private:
    friend class Singleton<CEOMgr>;
    CEOMgr() = default;
};
