#pragma once
// The three mission slots as cards. Collecting a card pays its diamonds (they fly into
// the diamond balance), slides the card out and, once it is out, rebuilds the list, so the
// slot's new mission slides in; list rebuilds wait for the slide-out (inAnim).
#include <memory>
#include <vector>

#include "core/SendType.h"
#include "engine/controls/Button.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/MissionView.h"

class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    bool inAnim = false;
    engine::Button* btnClose = nullptr;
    engine::SceneObject* itemTemplate = nullptr;
    std::vector<std::unique_ptr<MissionView>> viewList;

    void RefreshList();
    // The end of a slide-out.
    void CheckAnim();

    void OnMissionValueChange(const NoArgs&) { RefreshList(); }
    void OnMissionComplete(const MissionCompleteArgs& args);

protected:
    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void InitMsg() override;

private:
};
