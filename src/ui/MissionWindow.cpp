/*
 * Keeps one card per mission slot and refills the cards before opening and on value changes. A
 * completed mission sets inAnim, which blocks refills until the card's slide-out ends in
 * CheckAnim; that clears the flag and refills from the current list.
 */
#include "ui/MissionWindow.h"

#include "core/Send.h"
#include "core/Util.h"
#include "features/MissionMgr.h"
#include "scene/Controls.h"
#include "ui/ButtonBindings.h"

void MissionWindow::InitCtrl() {
    engine::SceneObject* o = gameObject();
    static const panel::Controls<MissionWindow> controls = {
        {"Root/BG/btnClose", &MissionWindow::btnClose},
        {"Root/BG/missions/mission", &MissionWindow::itemTemplate},
    };
    panel::FindControls(*this, o, controls, WindowName());
    Util::SetExpandActive(itemTemplate, false);
}

void MissionWindow::InitMsg() {
    static const panel::Clicks<MissionWindow> clicks = {
        {&MissionWindow::btnClose, &MissionWindow::CloseWindow},
    };
    panel::BindClicks(*this, clicks, subs_);
    Send& send = Send::Instance();
    subs_ += send.Subscribe<SendType::MissionValueChange>(this, &MissionWindow::OnMissionValueChange);
    subs_ += send.Subscribe<SendType::MissionComplete>(this, &MissionWindow::OnMissionComplete);
}

void MissionWindow::RefreshList() {
    // A call during the slide-out is dropped, not queued. Nothing is lost, since CheckAnim reads
    // the list afresh.
    if (inAnim || !itemTemplate) return;
    const auto& slots = MissionMgr::Instance().CurMissionList();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i >= viewList.size()) {
            engine::SceneObject* copy = engine::Instantiate(*itemTemplate, itemTemplate->Parent());
            viewList.push_back(std::make_unique<MissionView>(copy, this));
        }
        viewList[i]->SetData(slots[i].get());
    }
    // With 2 slots and 3 cards, card 2 is hidden and kept for reuse.
    for (std::size_t i = slots.size(); i < viewList.size(); ++i) viewList[i]->ClearData();
}

void MissionWindow::OnMissionComplete(const MissionCompleteArgs& args) {
    // Set before the cards start moving, so a value change cannot refill them in mid-slide.
    inAnim = true;
    for (auto& view : viewList) view->CheckComplete(args.missionIndex);
}

void MissionWindow::CheckAnim() {
    inAnim = false;
    RefreshList();
}
