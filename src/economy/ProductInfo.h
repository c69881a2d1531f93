#pragma once
// One customer: walks in, is served PoopCount times and leaves. Two timers turn the
// scaled frame time into the walk-in, service and whole-visit progress the views read.
// Customer objects are pooled by their factory and reused.
#include <string>

#include "core/GameEnums.h"

class FloorInfo;

class ProductInfo {
public:
    explicit ProductInfo(std::string _sid) : SID(std::move(_sid)) {}

    const std::string SID;
    ItemState State = ItemState::None;
    FloorInfo* floorInfo = nullptr;
    float Progress = 0;
    float MoveProgress = 0;
    float PoopProgress = 0;
    ::ProductType ProductType{};
    float moveTime = 0.9f;
    float poopTime = 0;
    int poopCount = 0;

    void SetData(FloorInfo* _floorInfo);
    // Advances the visit by a frame of `dt` seconds, running `speedMul` times as fast.
    void Update(float dt, float speedMul);
    void ClearData();
    bool IsComplete() const { return Progress >= 1; }

private:
    float curTime = 0;
    float productMoveTime = 0;
    float poopTimer = 0;
};
