#pragma once
// One world: a run of consecutive factories. Table "refdata/world", keyed by Index.
#include <string>

#include "refdata/RefRecord.h"

class RefWorld : public RefRecord<RefWorld> {
public:
    static constexpr const char* kClassName = "RefWorld";

    int Index = 0;          // key: the world ID used everywhere (100 for the first world, then consecutive)
    int WorldID = 0;        // only keys the factory manager's own world dictionary
    std::string WorldName;  // the world's name (the column is headed MapName)
    int StartFactory = 0;   // first factory of the world
    int EndFactory = 0;     // last factory of the world, inclusive

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
