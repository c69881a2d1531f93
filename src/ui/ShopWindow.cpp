/*
 * Builds the shop's two card groups, keeps them current through messages and stacks them in the
 * scrolling content. InitCtrl finds the controls, InitMsg subscribes, and each opening rewinds the
 * scroll and refills the groups. RefreshGroups is the full path: it refills the cards first and
 * lays out afterwards, because positions and the content height come from the refilled groups.
 * Changes that cannot alter the number of cards take a shorter path without layout.
 */
#include "ui/ShopWindow.h"

#include "core/Send.h"
#include "core/TypeName.h"
#include "core/Util.h"
#include "engine/ui/GridLayoutGroup.h"
#include "features/ShopMgr.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"
#include "ui/WindowMgr.h"

namespace {
constexpr float BOTTOM_SPACE = 40;  // so that the last cards do not touch the edge
}

void ShopWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    engine::SceneObject* groups = panel::Child(o, "Root/Scroll/groups", {});
    groupParent = engine::RectTransform::Of(groups);
    static const panel::Controls<ShopWindow> controls = {
        {"Root/Scroll", &ShopWindow::scroll},
    };
    panel::FindControls(*this, o, controls, WindowName());
    // A group missing from the layout leaves its pointer null, and later uses test for that, so
    // the window works with either group alone.
    if (engine::SceneObject* g = panel::Child(o, "Root/Scroll/groups/TimeWarp", {}))
        timeWarpGroup = std::make_unique<TimeWarpGroup>(g);
    if (engine::SceneObject* g = panel::Child(o, "Root/Scroll/groups/Boost", {}))
        boostGroup = std::make_unique<BoostGroup>(g);
    InitSources();
}

void ShopWindow::OnPreOpen() {
    // Stopped before the position is reset, so that movement left from the last visit does not
    // carry the list away from the top.
    if (scroll) scroll->StopMovement();
    if (groupParent) groupParent->SetAnchoredPosition({0, 0});
    RefreshGroups();
}

void ShopWindow::OnOpen() { Send::Instance().SendMsg<SendType::ShowTopClose>({TypeName<ShopWindow>()}); }

void ShopWindow::InitMsg() {
    Send& send = Send::Instance();
    subs_ += send.Subscribe<SendType::UseItemChange>(this, &ShopWindow::OnUseItemChange);
    subs_ += send.Subscribe<SendType::UnLockItemSuccess>(this, &ShopWindow::OnUnLockItemSuccess);
    // This handler refills only the time warps and skips the layout: the boost changes their
    // figures, not how many cards there are. A diamond change is lighter still and only shows the
    // prices again.
    subs_ += send.Subscribe<SendType::SpeedBoostOpen>(this, &ShopWindow::OnSpeedBoostOpen);
    subs_ += send.Subscribe<SendType::DiamondChange>(this, &ShopWindow::OnDiamondChange);
    BindSources();
}

void ShopWindow::RefreshGroups() {
    if (timeWarpGroup) timeWarpGroup->RefreshList();
    if (boostGroup) boostGroup->RefreshList();
    LayoutGroups();
}

void ShopWindow::RefreshPrices() {
    for (ShopGroupView* group : {static_cast<ShopGroupView*>(timeWarpGroup.get()), static_cast<ShopGroupView*>(boostGroup.get())})
        if (group)
            for (auto& view : group->viewList) view->ShowPrice();
}

void ShopWindow::InitSources() {
    static const panel::Controls<ShopWindow> controls = {
        {"Root/Scroll/groups/Sources", &ShopWindow::sources},
        {"Root/Scroll/groups/Sources/btnMission", &ShopWindow::btnMissionSource},
        {"Root/Scroll/groups/Sources/btnAchievement", &ShopWindow::btnAchievementSource},
        {"Root/Scroll/groups/Sources/btnSpin", &ShopWindow::btnSpinSource},
    };
    panel::FindControls(*this, gameObject(), controls, {});
}

void ShopWindow::BindSources() {
    // The inner lambda keeps the bare pointer until the click, so pass only strings that live as
    // long as the program, such as literals.
    auto open = [](const char* window) { return [window] { WindowMgr::Instance().OpenWindow(window); }; };
    subs_ += BindClick(btnMissionSource, open("MissionWindow"));
    subs_ += BindClick(btnAchievementSource, open("AchievementWindow"));
    subs_ += BindClick(btnSpinSource, open("SpinWindow"));
}

void ShopWindow::LayoutGroups() {
    // y counts downwards from the top of the content and is negated for positions. Groups 500 and
    // 300 high go to 0 and -500 and leave y at 800.
    float y = 0;
    for (ShopGroupView* group : {static_cast<ShopGroupView*>(timeWarpGroup.get()), static_cast<ShopGroupView*>(boostGroup.get())}) {
        if (!group) continue;
        if (auto* rt = engine::RectTransform::Of(group->root)) {
            rt->SetAnchoredPosition({rt->AnchoredPosition().x, -y});
            float h = group->Height();
            rt->SetHeight(h);
            y += h;
        }
    }
    // This has to follow the loop, since it reads the position just given to the time warp group.
    // When the card fits there it adds no height; otherwise it goes below the groups and y grows
    // by its height.
    if (!PlaceSourcesBesideTimeWarps())
        if (auto* rt = engine::RectTransform::Of(sources)) {
            rt->SetAnchoredPosition({0, -y});
            y += rt->Size().y;
        }
    if (groupParent) groupParent->SetHeight(y + BOTTOM_SPACE);
}

bool ShopWindow::PlaceSourcesBesideTimeWarps() {
    // The time warps' last row usually leaves cells free: the sources card fills two of
    // them, so it shows on opening without pushing the boosts further down.
    auto* rt = engine::RectTransform::Of(sources);
    if (!rt || !timeWarpGroup || !timeWarpGroup->itemTemplate) return false;
    engine::SceneObject* plane = timeWarpGroup->itemTemplate->Parent();
    const auto* grid = plane->GetComponent<engine::GridLayoutGroup>();
    auto* groupRect = engine::RectTransform::Of(timeWarpGroup->root);
    auto* planeRect = engine::RectTransform::Of(plane);
    // With fewer than 3 columns a started row never has two free cells.
    if (!grid || !groupRect || !planeRect || grid->constraintCount < 3) return false;
    const int columns = grid->constraintCount;
    const int cards = static_cast<int>(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp).size());
    // 7 cards in 3 columns leave 3 - 1 = 2 cells free. A full last row, or no cards at all, gives
    // 0, so the row below is never worked out from zero cards.
    const int free = cards % columns == 0 ? 0 : columns - cards % columns;
    if (free < 2) return false;
    const float cellW = grid->cellSize.x + grid->spacing.x, cellH = grid->cellSize.y + grid->spacing.y;
    // Rows count from 0: 7 cards in 3 columns end in row 6 / 3 = 2. There x becomes cellW * (2 - 1
    // - 0.5), half a cell right of the centre, midway between the last two columns.
    const int row = (cards - 1) / columns;
    // Cells are centred in the row: the last two cells' centre, from the row's centre.
    const float x = cellW * (static_cast<float>(columns - 1) - static_cast<float>(columns - 1) / 2.f - 0.5f);
    const float top = groupRect->AnchoredPosition().y + planeRect->AnchoredPosition().y - cellH * static_cast<float>(row);
    rt->SetAnchoredPosition({x, top});
    return true;
}
