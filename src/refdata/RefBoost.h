#pragma once
// A kind of boost in the inventory. Table "refdata/boost", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefBoost : public RefRecord<RefBoost> {
public:
    static constexpr const char* kClassName = "RefBoost";

    int Index = 0;            // key: boost ID
    ::BoostType BoostType{};  // multiplier kind
    float Multiple = 0;       // coin multiplier
    int Time = 0;             // seconds of boost added per boost used
    std::string IconStr;      // sprite name

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
