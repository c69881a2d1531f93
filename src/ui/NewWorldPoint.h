#pragma once
// One progress point of the new-world window: a copy of the point template whose "yes"
// child is the check mark of a completed building.
#include "engine/scene/SceneObject.h"

class NewWorldPoint {
public:
    explicit NewWorldPoint(engine::SceneObject* itemGO);

    engine::SceneObject* ItemGO() const { return itemGO_; }
    engine::SceneObject* imgYes = nullptr;

    // The check mark exactly when achieved; then the point shows.
    void Show(bool achieve);
    void Clear();

private:
    engine::SceneObject* itemGO_;
};
