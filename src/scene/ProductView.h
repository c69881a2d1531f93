#pragma once
// One animated customer. Queue walkers move on their own (walk to a place in the queue,
// wait); once bound to a customer of the simulation the figure follows the model's
// progress: in through the door, seated while served (a progress bar over the head),
// then out and away. The simulation decides when; the figure only follows. Also used,
// unbound, for the passers-by of the office.
#include <vector>

#include "core/GameEnums.h"
#include "engine/base/Math.h"
#include "scene/CustomerState.h"

namespace engine {
class SceneObject;
class Animator;
class Image;
class ParticleEffect;
}  // namespace engine
class FloorView;
class ProductInfo;

class ProductView {
public:
    explicit ProductView(engine::SceneObject* go);

    engine::SceneObject* ItemGO = nullptr;
    engine::SceneObject* Trans = nullptr;
    engine::Animator* anim = nullptr;
    engine::Image* imgFill = nullptr;
    std::vector<engine::SceneObject*> skinList;
    std::vector<engine::ParticleEffect*> psPoopList, psWaitList;

    ::ProductInfo* ProductInfo = nullptr;
    ItemState State = ItemState::None;
    ::FloorView* FloorView = nullptr;
    CustomerState customerState = CustomerState::None;

    engine::SceneObject* startPoint = nullptr;
    engine::SceneObject* waitPoint = nullptr;
    engine::SceneObject* toToiletPoint = nullptr;
    engine::SceneObject* toiletPoint = nullptr;
    engine::SceneObject* exitToiletPoint = nullptr;
    engine::SceneObject* leavePoint = nullptr;

    float toToiletPercent = 0;
    float exitToiletPercent = 0;
    int poopCount = 0;
    int actPhase = 0;
    float moveSpeed = 0;
    float curDis = 0;
    float pathLength = 0;
    float offset = 0;
    float interval = 1.5f;
    float baseMoveTime = 0.9f;
    float washProgress = 0.8f;
    float poopProgress = 0.8f;
    float showEmojiInterval = 5;
    float showEmojiTimer = 0;
    int emojiId = 0;
    int queueId = 0;

    void SetMoveData(::FloorView* view, int queueId, engine::SceneObject* startPoint, engine::SceneObject* waitPoint,
                     engine::SceneObject* toToiletPoint, engine::SceneObject* toiletPoint,
                     engine::SceneObject* leavePoint, engine::SceneObject* exitToiletPoint);
    void StartMove();
    void SetData(::ProductInfo* productInfo);
    void Update(float speedMul);
    void RefreshQueue(int id);
    void SetPreWait(int id);
    void Complete();
    void Leave();
    void ClearData();
    void RandomSkin();
    // The holder of the progress bar (the bar's parent).
    void ShowFill(bool show);

private:
    void ShowEmoji();
    void SetTrigger(const char* name);
    void Place(engine::Vec3 world);
    void Face(float yaw);
    int FloorID() const;
};
