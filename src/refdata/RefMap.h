#pragma once
// One factory building. Table "refdata/map", keyed by Index.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefMap : public RefRecord<RefMap> {
public:
    static constexpr const char* kClassName = "RefMap";

    int Index = 0;                // key: the factory ID
    std::string MapName;          // scene template of the factory
    bool ShowZoo = false;         // carried with the record; the game does not read it
    ::FactoryType FactoryType{};  // kind of building; also picks icons and reward texts

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
