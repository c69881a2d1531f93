#pragma once
// Suffixes of the short number text. Table "refdata/units", keyed by UnitsID.
#include <string>
#include <vector>

#include "refdata/RefRecord.h"

class RefUnits : public RefRecord<RefUnits> {
public:
    static constexpr const char* kClassName = "RefUnits";

    int UnitsID = 0;   // key from 0: 0 thousands, 1 millions, …; the highest key is never shown
    std::string Part;  // the suffix written after the number

    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const TableRow& _value, int _line) override;

    // Each record's Part, indexed by key, for the number text (a key missing from 0 to
    // count - 1 gives an empty suffix).
    static std::vector<std::string> Suffixes();
};
