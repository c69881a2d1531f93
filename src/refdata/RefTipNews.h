#pragma once
// A pop-up news item. Table "refdata/tipnews", keyed by Index.
#include <string>

#include "refdata/RefRecord.h"

class RefTipNews : public RefRecord<RefTipNews> {
public:
    static constexpr const char* kClassName = "RefTipNews";

    int Index = 0;      // key: tip ID
    std::string Title;  // headline
    std::string Desc;   // text

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
