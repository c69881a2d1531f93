#pragma once
// A segment of the spin wheel. Table "refdata/spin", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefSpin : public RefRecord<RefSpin> {
public:
    static constexpr const char* kClassName = "RefSpin";

    int Index = 0;              // key: segment ID
    ::RewardType RewardType{};  // Coin or Diamond
    int Value = 0;              // seconds of income for Coin, diamonds for Diamond
    int Probability = 0;        // weight

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
