#pragma once
// One storey of a factory tower. Table "refdata/floor", keyed by FloorID.
#include <string>

#include "core/GameEnums.h"
#include "refdata/RefRecord.h"

class RefFloor : public RefRecord<RefFloor> {
public:
    static constexpr const char* kClassName = "RefFloor";

    int FloorID = 0;              // key: from 1, ten per factory in order; FloorID % 10 = floor (0 = tenth)
    int Factory = 0;              // the factory the floor belongs to (RefMap key)
    int GrindRate = 0;            // cost weight of the floor
    float UnlockTime = 0;         // countdown minutes; read as an int, so a fraction reads as 0
    ::FactoryType FactoryType{};  // kind of building
    int ProductID = 0;            // product counted by achievements
    ::ProductType ProductType{};  // kind of customer served
    int TipModel = 0;             // carried with the record; the game does not read it

    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const TableRow& _value, int _line) override;
};
