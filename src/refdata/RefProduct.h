#pragma once
// Production speed of a floor by level. Table "refdata/product", keyed by Lv.
#include <string>

#include "refdata/RefRecord.h"

class RefProduct : public RefRecord<RefProduct> {
public:
    static constexpr const char* kClassName = "RefProduct";

    int Lv = 0;       // key: floor level
    float Speed = 0;  // production speed at that level

    std::string GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
