#pragma once
// A shop item. Table "refdata/shop", keyed by ItemId.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefShop : public RefRecord<RefShop> {
public:
    static constexpr const char* kClassName = "RefShop";

    int ItemId = 0;             // key: item ID
    ::UnLockType UnLockType{};  // how the item is obtained
    ::ItemType ItemType{};      // time warp or boost
    int Param = 0;              // price or threshold, by UnLockType
    int Value = 0;              // seconds of income for a time warp, the RefBoost key for a boost
    std::string Desc;           // label or format text

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
