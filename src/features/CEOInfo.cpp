/*
 * Keeps one CEO's level, sells its upgrades for diamonds and words its skills for display. The
 * level is read from the store when the object is built and written back at every change. Cost and
 * skill figures are worked out from it on each call, so they follow an upgrade by themselves.
 */
#include "features/CEOInfo.h"

#include <sstream>

#include <fmt/format.h>

#include "core/LocalSave.h"
#include "core/SaveKeys.h"
#include "core/SaveLimits.h"
#include "core/Send.h"
#include "economy/CurrencyMgr.h"
#include "refdata/RefCEO.h"
#include "refdata/RefCEOSkill.h"

CEOInfo::CEOInfo(const RefCEO* record) : refCEO(record) {
    m_lv = LocalSave::GetSchemaInt(SaveKeys::CEOLv(refCEO->Index));
    std::stringstream in(refCEO->Skills);
    for (std::string piece; std::getline(in, piece, ',');) {
        try {
            std::size_t used = 0;
            // std::stoi skips leading blanks, so "3, 5" works as well as "3,5". It throws on text
            // without a number or beyond int, which the catch below turns into a skipped piece.
            int id = std::stoi(piece, &used);
            if (const RefCEOSkill* skill = RefCEOSkill::cacheMap.Find(id)) skillList.push_back(skill);
        } catch (const std::exception&) {
            // Not an id: skipped, as an id without a record is.
        }
    }
}

void CEOInfo::SetLv(int value) {
    m_lv = value;
    LocalSave::SetInt(SaveKeys::CEOLv(refCEO->Index), value);
}

// The price rises by 2 a level and equals the record's Cost at level 1: a Cost of 10 asks 10 there
// and 14 at level 3.
double CEOInfo::GetCost() const { return static_cast<double>(refCEO->Cost + 2 * m_lv - 2); }

bool CEOInfo::CanUpgrade() const { return GetCost() <= CurrencyMgr::Instance().Diamond(); }

void CEOInfo::Upgrade(bool free) {
    if (!CanUpgrade() && !free) return;
    // Paid before the level rises, since GetCost reads m_lv and would charge 2 more afterwards. A
    // free upgrade skips both the check and the payment.
    if (!free) CurrencyMgr::Instance().SetDiamond(CurrencyMgr::Instance().Diamond() - GetCost());
    SetLv(m_lv + 1);
    Send::Instance().SendMsg<SendType::CEOUpgrade>();
}

const std::string& CEOInfo::GetName() const { return refCEO->Name; }
const std::string& CEOInfo::GetCEOIcon() const { return refCEO->Icon; }

std::string CEOInfo::SkillValueText(const RefCEOSkill& skill, int level) {
    float value = skill.Add * static_cast<float>(level);
    // AwayTime shows its plain value, the other skills a percentage: an Add of 0.5 at level 3
    // reads "+150", or "+1.5" for AwayTime. Negative values bring their own minus sign.
    if (skill.CEOSkillType != CEOSkillType::AwayTime) value *= 100;
    if (value == 0) value = 0;  // a cut of a CEO not hired yet reads +0, not +-0
    return fmt::format("{}{}", value >= 0 ? "+" : "", value);
}

std::string CEOInfo::GetSkillText() const {
    std::string out;
    for (const RefCEOSkill* skill : skillList) {
        std::string line = skill->Desc;
        // Only the first {0} is filled in; a description without one is shown as it stands.
        if (auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, SkillValueText(*skill, m_lv));
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}

std::string CEOInfo::GetSkillUpgradeText() const {
    if (IsMax()) return GetSkillText();
    std::string out;
    for (const RefCEOSkill* skill : skillList) {
        std::string line = skill->Desc;
        if (auto at = line.find("{0}"); at != std::string::npos) {
            // The unit after the value ("%", " min") goes with both figures.
            std::string unit = line.substr(at + 3);
            // "Income {0}%" with an Add of 0.5 at level 1 becomes "Income +50% → +100%". The unit
            // has to be copied out beforehand, because line is overwritten here.
            line = line.substr(0, at) + SkillValueText(*skill, m_lv) + unit + " \u2192 " +
                   SkillValueText(*skill, m_lv + 1) + unit;
        }
        if (!out.empty()) out += '\n';
        out += line;
    }
    return out;
}
