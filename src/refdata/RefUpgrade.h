#pragma once
// A research item. Table "refdata/upgrade", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefUpgrade : public RefRecord<RefUpgrade> {
public:
    static constexpr const char* kClassName = "RefUpgrade";

    int Index = 0;                // key: research ID (also part of its save key)
    int WorldID = 0;              // the world (RefWorld key) it belongs to, or 0 for every world
    ::UpgradeType UpgradeType{};  // Common or Epic; selects the price formula
    std::string Name;             // title
    std::string Icon;             // sprite name
    std::string Desc;             // description
    int BaseCost = 0;             // base price
    float Profit = 0;             // bonus per level (0.05 = 5 %; minutes for AutoCollectTime, BoostTime)
    ::ProfitType ProfitType{};    // what the research raises
    int Max = 0;                  // highest level
    float GrindRate = 0;          // price growth weight

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
