#include "economy/ProductInfo.h"

#include <algorithm>

#include "core/Send.h"
#include "economy/FloorInfo.h"
#include "refdata/RefFloor.h"

void ProductInfo::SetData(FloorInfo* _floorInfo) {
    floorInfo = _floorInfo;
    curTime = Progress = MoveProgress = PoopProgress = poopTimer = 0;
    poopCount = 0;
    productMoveTime = floorInfo->ProductMoveTime;
    ProductType = floorInfo->refFloor->ProductType;
    State = ItemState::InUse;
    moveTime = 0.9f;
    poopTime = (productMoveTime - 0.9f) / static_cast<float>(floorInfo->PoopCount);
}

void ProductInfo::Update(float dt, float speedMul) {
    if (State == ItemState::None || !floorInfo) return;
    float step = dt * speedMul;
    curTime += step;
    Progress = curTime / productMoveTime;
    MoveProgress = curTime / moveTime;
    if (MoveProgress >= 1) {
        poopTimer += step;
        PoopProgress = poopTimer / poopTime;
        if (PoopProgress >= 1) {
            // The part of the frame past the finished service starts the next one, so a
            // visit holds all its services whatever the frame length; a frame longer than
            // a whole service still completes only one.
            poopTimer = std::min(poopTimer - poopTime, poopTime * 0.999f);
            ++poopCount;
            PoopProgress = 0;
            floorInfo->AddCoin();
        }
    }
    if (Progress >= 1) {
        curTime = 0;
        // A service nearly done when the visit ends still counts.
        if (PoopProgress > 0.9f) floorInfo->AddCoin();
        Send::Instance().SendMsg<SendType::ProductMoveComplete>({floorInfo->RefFloorID(), SID, this});
        ClearData();
    }
}

void ProductInfo::ClearData() {
    if (floorInfo) floorInfo->RemoveProductInfo(this);
    floorInfo = nullptr;
    State = ItemState::None;
}
