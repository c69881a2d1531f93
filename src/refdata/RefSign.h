#pragma once
// A daily sign-in reward (the table is not loaded: this stays empty). Table "refdata/sign", keyed by Day.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefSign : public RefRecord<RefSign> {
public:
    static constexpr const char* kClassName = "RefSign";

    int Day = 0;                // key: day number
    ::RewardType RewardType{};  // reward kind
    int RewardNum = 0;          // amount

    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
