/*
 * Runs one customer figure as a small state machine. SetMoveData has to come first, because it
 * stores the route points that the other methods measure from. StartMove or SetPreWait then puts
 * the figure in the queue, SetData binds it to a ProductInfo, and Complete sends it out. In
 * Update, ToWait and Leave advance curDis by time and speed, while Enter and Poop read their
 * progress from ProductInfo.
 */
#include "scene/ProductView.h"

#include <string>

#include "core/LookRandom.h"
#include "core/Send.h"
#include "economy/FloorInfo.h"
#include "economy/ProductInfo.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "refdata/RefFloor.h"
#include "scene/ChildLookup.h"
#include "scene/ControlLookup.h"
#include "scene/FloorView.h"

namespace {

constexpr const char* HEAD_PATH = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 Head/HEAD_CONTAINER";

// A missing point counts as the world origin, so a distance can come out as zero; path lengths are
// tested before they divide.
engine::Vec3 Pos(const engine::SceneObject* o) { return o ? o->WorldPosition() : engine::Vec3{}; }
float Dist(const engine::SceneObject* a, const engine::SceneObject* b) { return (Pos(a) - Pos(b)).Length(); }

}  // namespace

// The lists hold bare pointers into go's hierarchy, so the object has to outlive this view.
ProductView::ProductView(engine::SceneObject* go) : ItemGO(go), Trans(go) {
    if (!go) return;
    anim = go->GetComponent<engine::Animator>();
    if (!anim) anim = go->GetComponentInChildren<engine::Animator>();
    imgFill = panel::Control<engine::Image>(go, "PercentRoot/percent", {}, {});
    if (auto* heads = panel::Child(go, HEAD_PATH, {}))
        for (auto& c : heads->Children()) skinList.push_back(c.get());
    engine::SceneObject* emoji = panel::Child(go, "emoji", {});
    psPoopList = ComponentsNamed<engine::ParticleEffect>(emoji, "poop");
    psWaitList = ComponentsNamed<engine::ParticleEffect>(emoji, "wait");
}

void ProductView::SetTrigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

void ProductView::Place(engine::Vec3 world) {
    if (Trans) Trans->SetWorldPosition(world);
}

void ProductView::Face(float yaw) {
    if (Trans) Trans->SetWorldEulerAngles({0, yaw, 0});
}

int ProductView::FloorID() const {
    return FloorView && FloorView->FloorInfo ? FloorView->FloorInfo->RefFloorID() : 0;
}

void ProductView::ShowFill(bool show) {
    if (imgFill && imgFill->gameObject() && imgFill->gameObject()->Parent())
        imgFill->gameObject()->Parent()->SetActive(show);
}

void ProductView::SetMoveData(::FloorView* view, int id, engine::SceneObject* start, engine::SceneObject* wait,
                              engine::SceneObject* toToilet, engine::SceneObject* toilet, engine::SceneObject* leave,
                              engine::SceneObject* exitToilet) {
    if (ItemGO) ItemGO->SetActive(true);
    FloorView = view;
    queueId = id;
    startPoint = start;
    waitPoint = wait;
    toToiletPoint = toToilet;
    toiletPoint = toilet;
    leavePoint = leave;
    exitToiletPoint = exitToilet;
    pathLength = Dist(waitPoint, startPoint);
    // Sized so that the way from waitPoint to toiletPoint would take baseMoveTime: 1.8 units over
    // 0.9 s gives 2 units a second, before speedMul.
    moveSpeed = Dist(waitPoint, toiletPoint) / baseMoveTime;
    ShowFill(false);
    RandomSkin();
}

void ProductView::StartMove() {
    curDis = 0;
    customerState = CustomerState::ToWait;
    std::size_t queued = FloorView ? FloorView->productToWaitList.size() + FloorView->productWaitList.size() : 1;
    // Every further customer in the count moves the stopping place back by interval: a count of 1
    // gives 0, a count of 3 gives 1.5 * (1 - 3) = -3, three units short of waitPoint.
    offset = interval * (1.f - static_cast<float>(queued));
    Place(Pos(startPoint));
    Face(90);
    SetTrigger("walk");
}

void ProductView::SetData(::ProductInfo* productInfo) {
    ProductInfo = productInfo;
    State = ItemState::InUse;
    if (ItemGO) ItemGO->SetActive(true);
    poopCount = 0;
    float toToilet = Dist(toiletPoint, waitPoint);
    // The share of the walk at which toToiletPoint lies, for Update to compare with MoveProgress:
    // 3 of 4 units gives 0.75.
    toToiletPercent = toToilet > 0 ? Dist(toToiletPoint, waitPoint) / toToilet : 0;
    if (ProductInfo->MoveProgress < 1) {
        actPhase = 0;
        customerState = CustomerState::Enter;
        ShowFill(false);
        Send::Instance().SendMsg<SendType::ChangeDoorState>({FloorID(), true});
        SetTrigger("walk");
    } else {
        // The model is already past the walk, so the figure goes straight to its seat, and
        // actPhase 1 marks the entry as done.
        customerState = CustomerState::Poop;
        if (toiletPoint) {
            Place(Pos(toiletPoint));
            if (Trans) Trans->SetWorldEulerAngles(toiletPoint->WorldEulerAngles());
        }
        actPhase = 1;
        ShowFill(true);
        SetTrigger("poop");
    }
    float poopTime = ProductInfo->poopTime;
    if (poopTime > 0) {
        // Seconds before the end become shares of progress: a poopTime of 5 gives 0.8 for
        // washProgress and 0.98 for poopProgress. A time of zero keeps the earlier values.
        washProgress = (poopTime - 1.f) / poopTime;
        poopProgress = (poopTime - 0.1f) / poopTime;
    }
    // emojiId may have been drawn from psPoopList, whose length can differ, hence the range test.
    if (emojiId >= 0 && emojiId < static_cast<int>(psWaitList.size())) psWaitList[emojiId]->Stop();
}

void ProductView::Update(float speedMul) {
    const float dt = engine::Time::DeltaTime();
    ShowEmoji();
    switch (customerState) {
        case CustomerState::ToWait: {
            if (curDis < pathLength + offset) {
                curDis += dt * moveSpeed * speedMul;
                float t = pathLength > 0 ? curDis / pathLength : 1.f;
                Place(Pos(startPoint) + (Pos(waitPoint) - Pos(startPoint)) * t);
                Face(90);
            } else {
                SetTrigger("hold");
                customerState = CustomerState::Wait;
                // Only a figure that has come the whole way to waitPoint, with the waiting list
                // empty, reports to the floor; one that halts further back holds until
                // RefreshQueue moves it up.
                if (FloorView && FloorView->productWaitList.empty() && curDis >= pathLength)
                    FloorView->EnterComplete(this);
            }
            break;
        }
        case CustomerState::Enter: {
            if (!ProductInfo) break;
            float m = ProductInfo->MoveProgress, p = toToiletPercent;
            if (m < p) {
                Place(Pos(waitPoint) + (Pos(toToiletPoint) - Pos(waitPoint)) * (m / p));
                Face(90);
            } else if (m < 1) {
                // The second leg rescaled to 0..1, turning as it goes: p 0.75 and m 0.875 give t
                // 0.5 and a yaw of 180.
                float t = p < 1 ? (m - p) / (1 - p) : 1.f;
                Place(Pos(toToiletPoint) + (Pos(toiletPoint) - Pos(toToiletPoint)) * t);
                Face(90 + 180 * t);
                // actPhase lets the trigger and the door message go out once instead of on every
                // frame of this leg.
                if (actPhase == 0) {
                    SetTrigger("poop");
                    actPhase = 1;
                    Send::Instance().SendMsg<SendType::ChangeDoorState>({FloorID(), false});
                }
            } else {
                customerState = CustomerState::Poop;
                Face(270);
                ShowFill(true);
            }
            break;
        }
        case CustomerState::Poop: {
            if (!ProductInfo) break;
            float progress = ProductInfo->PoopProgress;
            if (imgFill) imgFill->fillAmount = progress;
            // After a trigger the figure's own count is one ahead, so nothing fires again until
            // the model's count catches up. With 3 cycles, counts 0 and 1 play poop1 at
            // poopProgress and count 2 plays wash at washProgress.
            if (progress >= washProgress && poopCount == ProductInfo->poopCount) {
                int cycles = FloorView && FloorView->FloorInfo ? FloorView->FloorInfo->PoopCount : 1;
                if (poopCount == cycles - 1) {
                    SetTrigger("wash");
                    ++poopCount;
                } else if (progress >= poopProgress) {
                    SetTrigger("poop1");
                    ++poopCount;
                }
            }
            break;
        }
        case CustomerState::Leave: {
            if (curDis >= pathLength) {
                Leave();
                break;
            }
            curDis += dt * moveSpeed * speedMul;
            float r = pathLength > 0 ? curDis / pathLength : 1.f, q = exitToiletPercent;
            if (r < q)
                Place(Pos(toiletPoint) + (Pos(exitToiletPoint) - Pos(toiletPoint)) * (r / q));
            else
                Place(Pos(exitToiletPoint) + (Pos(leavePoint) - Pos(exitToiletPoint)) * (q < 1 ? (r - q) / (1 - q) : 1.f));
            break;
        }
        default:
            break;
    }
}

// curDis is kept, so the figure walks on from where it stands; for id 0 the goal is waitPoint
// itself.
void ProductView::RefreshQueue(int id) {
    customerState = CustomerState::ToWait;
    offset = -interval * static_cast<float>(id);
    SetTrigger("walk");
}

// Puts the figure in its place without a walk: id 2 stands 2 * 1.5 = 3 units short of waitPoint.
// Id 0 stays in ToWait because that branch of Update is the one that calls EnterComplete, and with
// curDis already at pathLength the next Update reaches it.
void ProductView::SetPreWait(int id) {
    customerState = id != 0 ? CustomerState::Wait : CustomerState::ToWait;
    offset = -interval * static_cast<float>(id);
    curDis = pathLength - interval * static_cast<float>(id);
    float t = pathLength > 0 ? curDis / pathLength : 1.f;
    Place(Pos(startPoint) + (Pos(waitPoint) - Pos(startPoint)) * t);
    Face(90);
    SetTrigger("hold");
}

// The way out reuses moveSpeed, curDis and pathLength, so the figure needs SetMoveData again
// before it next queues.
void ProductView::Complete() {
    customerState = CustomerState::Leave;
    moveSpeed = Dist(waitPoint, toiletPoint) / 0.9f;
    curDis = 0;
    float inside = Dist(toiletPoint, exitToiletPoint);
    pathLength = inside + Dist(exitToiletPoint, leavePoint);
    // With 2 units inside and 6 beyond, this is 0.25: the first quarter of the way leads to
    // exitToiletPoint, the rest to leavePoint.
    exitToiletPercent = pathLength > 0 ? inside / pathLength : 0;
    SetTrigger("walk");
    ShowFill(false);
    Send::Instance().SendMsg<SendType::ChangeDoorState>({FloorID(), true});
    Send::Instance().SendMsg<SendType::ShowFlyMoney>({Pos(Trans) + engine::Vec3{0, 3, 0}});
}

void ProductView::Leave() {
    if (ItemGO) ItemGO->SetActive(false);
    if (FloorView) FloorView->RecycleCustomer(this);
    customerState = CustomerState::None;
}

// Unlike Leave, this does not hand the figure back to the floor.
void ProductView::ClearData() {
    if (ItemGO) ItemGO->SetActive(false);
    customerState = CustomerState::None;
}

void ProductView::RandomSkin() {
    if (skinList.empty()) return;
    std::size_t pick = LookRandom::Below(static_cast<std::uint32_t>(skinList.size()));
    for (std::size_t i = 0; i < skinList.size(); ++i) skinList[i]->SetActive(i == pick);
}

// The timer restarts before the draw, so a turn lost to a draw of 0.1 or less, or to a state
// without emotes, costs another full interval. The index is kept so that SetData can stop a
// waiting emote.
void ProductView::ShowEmoji() {
    if (showEmojiTimer < showEmojiInterval) {
        showEmojiTimer += engine::Time::DeltaTime();
        return;
    }
    showEmojiTimer = 0;
    if (LookRandom::Value() * 10.f <= 1.f) return;
    const std::vector<engine::ParticleEffect*>* list = nullptr;
    if (customerState == CustomerState::Wait) list = &psWaitList;
    else if (customerState == CustomerState::Poop) list = &psPoopList;
    if (!list || list->empty()) return;
    emojiId = static_cast<int>(LookRandom::Below(static_cast<std::uint32_t>(list->size())));
    (*list)[emojiId]->Play();
}
