/*
 * Reads the suffix rows and lays them out by key.
 */
#include "refdata/RefUnits.h"

void RefUnits::LoadByLine(const TableRow& _value, int _line) {
    RefBase::LoadByLine(_value, _line);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

std::vector<std::string> RefUnits::Suffixes() {
    std::vector<std::string> suffixes(cacheMap.size());
    // With records keyed 0, 1 and 5, slot 2 stays empty and key 5 is dropped.
    for (const auto& [key, record] : cacheMap)
        if (key >= 0 && static_cast<std::size_t>(key) < suffixes.size())
            suffixes[static_cast<std::size_t>(key)] = record.Part;
    return suffixes;
}
