#pragma once
// A pop-up gift. Table "refdata/tipgift", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefTipGift : public RefRecord<RefTipGift> {
public:
    static constexpr const char* kClassName = "RefTipGift";

    int Index = 0;                // key: tip ID
    ::TipGiftType TipGiftType{};  // Cash: a random cash gift; GoldProduct: a treasure chest
    std::string Desc;             // text

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
