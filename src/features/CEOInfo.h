#pragma once
// One CEO: hired once (level 1), then levelled with diamonds up to 5. Each of its skills
// adds its amount per level to one economy value. The level is stored as "CEOLv_<index>".
#include <string>
#include <vector>

class RefCEO;
class RefCEOSkill;

class CEOInfo {
public:
    explicit CEOInfo(const RefCEO* record);

    const RefCEO* refCEO;
    std::vector<const RefCEOSkill*> skillList;

    int Lv() const { return m_lv; }
    void SetLv(int value);
    double GetCost() const;  // diamonds for the next level
    bool CanUpgrade() const;
    bool IsMax() const { return m_lv > 4; }
    // Pays (unless free), raises the level and announces it.
    void Upgrade(bool free);
    const std::string& GetName() const;
    const std::string& GetCEOIcon() const;
    // The skill lines shown for this CEO ("Profits {0}" with "+10"), joined by new lines.
    std::string GetSkillText() const;
    // The same lines with each total now and after the next level ("Profits +21% → +28%"),
    // so a player sees what a level-up buys before paying for it.
    std::string GetSkillUpgradeText() const;

private:
    static std::string SkillValueText(const RefCEOSkill& skill, int level);
    int m_lv = 0;
};
